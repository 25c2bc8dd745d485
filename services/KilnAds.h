// The rewarded-video facade: one method per use of a rewarded video, each granting its reward only
// when the video reports it, and the readiness flag every video button tests before it offers one.
//
// Callers may rely on:
// - Static() is the live facade or nullptr; a video button offers its video only while Static() is
//   set and its gostermeyeHazir is true, and otherwise shows its no-video screen.
// - A video entry never grants a reward by itself: the reward operation of the screen that asked runs
//   only when the video reports its reward.
#pragma once

#include "platform/engine/Component.h"

class KilnAds : public engine::Component {
 public:
  static KilnAds* Static();

  // A rewarded video is ready and the wait since the last one has passed.
  bool gostermeyeHazir = false;

  // The arsenal's rent video; its reward is SilahSecim::Rent.
  void VideoReklami_Rent();
  // The cash videos: 100, 200, 400, 800 cash for ids 0 to 3 (the arsenal asks id 0).
  void ShowForGold(int gelenID);
};
