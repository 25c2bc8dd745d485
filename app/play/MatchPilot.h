// The match mode's pilot at the HUD: it presses the HUD's buttons as a player would and says the run's
// chat line, printing each press ("pilot: presses Scoreboard").
//
// Callers may rely on: nothing is pressed before the first spawn. Then, once: a note when the fire
// button is hidden ("FireOption" 0: the guns fire by themselves), and on the time in play since that
// spawn (rounds that play, not their results) the scoreboard opened at 2 s and closed at 4 s, reload at
// 6 s, weapon change at 7 s and jump at 8 s, each once its button is up ("pilot: the button ... cannot
// be pressed" when a press is refused). The
// chat line (--chat) is typed and sent through the chat button, the input and its send button while the
// chat button is up, once another player of the room has a side, or from 3 s after the spawn offline
// ("pilot: says "..."").
#pragma once

#include <string>

class Nuvio_Control;
class RoomController;

class MatchPilot {
 public:
  MatchPilot(std::string chat, bool online) : chat_(std::move(chat)), online_(online) {}
  void Frame(RoomController& rc);

 private:
  bool Press(const Nuvio_Control& hud, const char* path, const char* what);
  bool OtherPlayerHasSide() const;
  void Say(const Nuvio_Control& hud);

  std::string chat_;
  bool online_;
  bool spawned_ = false;
  double playTime_ = 0;  // game seconds of play since the first spawn
  int step_ = 0;
  bool said_ = false;
};
