// The menu scene's progression and adverts as a player meets them, headless: once the menu runs it
// prints the quest screen (each slot's description, progress or "complete", its "+N GOLDS" reward, the
// badge), the level badge and the statistics panel, then the arsenal's video-button labels; then it
// waits for the rewarded-video facade to offer a video, presses the arsenal's cash-video button, and
// prints the advert's answer and the cash it paid.
//
// Callers may rely on: Show() runs one frame (in which the menu's components start) and prints; CashVideo()
// steps at most `limitSeconds` of game time and answers whether the video paid (false, printed, when no video
// came or nothing was paid).
#pragma once

#include "platform/engine/Engine.h"

class MenuRun {
 public:
  explicit MenuRun(engine::Engine& game) : game_(game) {}

  void Show();
  bool CashVideo(float limitSeconds = 30.f);

  static constexpr float kStep = 1.f / 60.f;

 private:
  void PrintVideoLabels(const char* when);
  engine::Engine& game_;
};
