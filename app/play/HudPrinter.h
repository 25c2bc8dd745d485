// The match mode's view of the HUD: prints what a player reads on it, from its own widgets.
//
// Callers may rely on: nothing is printed before the HUD's hand-over. Once a second (game time) one
// status line, "hud: <clock>  A <a> : B <b>  health <hp>  armour <armour>  ammo <magazine / reserve>
// cash <cash>  panel <in-game | scoreboard | result victory | ... | none>" ("-" for an empty label), and
// while a scoreboard or result panel is up its filled rows ("hud row: A0 ann 2/1"). As they appear: new
// kill-feed lines ("hud feed: ann [5] bob (streak 2)"), chat lines ("hud chat: bob: hi"), quest
// progress ("hud quest 0: KILL 2/10"), banners and badges ("hud banner: DOUBLE KILL ! 2",
// "hud banner: victory", "hud badge: MVP team A") and the low-health alarm ("hud alarm: low health" /
// "hud alarm: off"). Texts are printed without their colour markup.
#pragma once

#include <set>
#include <string>
#include <vector>

class Nuvio_Control;

class HudPrinter {
 public:
  void Frame();

 private:
  void Status(const Nuvio_Control& hud);
  void Rows(const Nuvio_Control& hud);
  void Feed(const Nuvio_Control& hud);
  void Chat(const Nuvio_Control& hud);
  void Quests(const Nuvio_Control& hud);
  void Banners(const Nuvio_Control& hud);
  // Prints `prefix` + each entry of `now` that was not in `before`; then before = now.
  static void PrintNew(const char* prefix, const std::vector<std::string>& now,
                       std::multiset<std::string>& before);

  int second_ = -1;
  std::multiset<std::string> feed_, chat_;
  std::vector<std::string> quests_;
  std::vector<bool> shown_;
};
