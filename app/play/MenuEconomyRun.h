// The menu's economy as a player meets it, headless: the pilot collects the rank prize, tries an
// upgrade of the armour and one of the equipped primary (printing the roll, the level and the price),
// opens a gold skin case, shows the win box (collecting it when a won match has made it ready), watches
// the free-cash panel's first timed video, and
// follows the free spin's countdown on the world clock, spinning the wheel when it is ready.
//
// Callers may rely on: Countdown() steps at most `limitSeconds` of game time waiting for the world clock
// and prints the countdown as restored ("01:00:00" on a first visit); Run() prints one "menu: ..." line
// per step and spins when the spin is ready; a missing piece of the menu prints that it is missing.
#pragma once

#include "platform/engine/Engine.h"

class MenuEconomyRun {
 public:
  explicit MenuEconomyRun(engine::Engine& game) : game_(game) {}

  void Countdown(float limitSeconds = 10.f);
  void Run();

  static constexpr float kStep = 1.f / 60.f;

 private:
  void Seconds(float s);
  bool Press(const char* path);
  void RankPrize();
  void Upgrades();
  void GoldCase();
  void WinBox();
  void TimedCashVideo(float limitSeconds);
  void Spin();
  engine::Engine& game_;
};
