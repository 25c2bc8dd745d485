// One timed video offer of the menu's free-reward panels: its button starts a rewarded video paying
// cash (isGold), gold (isDiamond) or the free prize box (neither), after which the offer is locked for
// msToWait milliseconds of the device's local clock; the start's time survives restarts in
// "LastVideoSaveGold" / "LastVideoSaveDiamond" / "LastVideoSaveBox" + id (ticks of 100 ns as decimal
// text). Offers chain (sonrakiTimedVideo): only an offer in line (siradaki) can be enabled.
//
// Callers may rely on:
// - A saved value that is no unsigned decimal number (or is missing) reads as 0: never watched.
// - The lock counts on the device's clock by design: a clock set back before the saved start makes
//   the offer ready at once (its reward still needs a watched video).
// - Every 0.1 s while the object is active: without a ready video the button is disabled and the
//   label keeps its text; a ready offer shows "WATCH!" and is enabled only in line; a locked one shows
//   its time left as "h:mm:ss" ("1:02:05").
// - WatchVideo locks the offer at the press, whatever the video then does.
#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

class TimedVideo : public engine::Component {
  ENGINE_NAMED_METHODS(TimedVideo, engine::Component) { t.Add("WatchVideo", &TimedVideo::WatchVideo); }

 public:
  float msToWait = 5000.f;
  engine::Ref<ui::Label> videoTimer;
  engine::Ref<ui::Button> videoButton;
  std::uint64_t lastVideoOpen = 0;
  int id = 0;
  bool siradaki = false;
  engine::Ref<TimedVideo> sonrakiTimedVideo;
  bool isGold = false;
  bool isDiamond = false;
  bool isBox = false;

  void WatchVideo();
  bool IsChestReady();
  // Seconds left on the lock (below 0: ready).
  float Remaining() const;
  std::string SaveKey() const;
  // "h:mm:ss" of a time left in seconds.
  static std::string Countdown(float seconds);
  // A saved text as ticks: 0 unless it is an unsigned decimal number.
  static std::uint64_t ReadTicks(const std::string& text);

  void Start() override;
  void OnEnable() override;

 private:
  void SetButton(bool on);
  engine::Routine Loop();
};
