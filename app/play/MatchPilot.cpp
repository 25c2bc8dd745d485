/*
 * Plays a fixed schedule of button presses and one chat line against the HUD. MatchPilot::Frame
 * waits for the HUD and a soldier, adds up the time in play, and takes at most one step of kSteps
 * per frame through Press; Say goes through the same Press for its buttons.
 */
#include "app/play/MatchPilot.h"

#include <cstdio>

#include "match/Nuvio_Control.h"
#include "match/RoomController.h"
#include "platform/engine/Engine.h"
#include "platform/net/Net.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "player/PlayerNetwork.h"

using net::Net;

namespace {

struct Step {
  double at;  // seconds after the first spawn
  const char* path;
  const char* what;
};

constexpr const char* kChatPath = "InGame/Buttons/Chat";

// Paths from the HUD's root, and from its touch canvas for the touch buttons.
const Step kSteps[] = {
    {2.0, "InGame/Buttons/Scoreboard", "Scoreboard"},
    {4.0, "TDM/Scoreboard/Back/Close", "Close"},
    {6.0, "Canvas:ReloadButton", "Reload"},
    {7.0, "Canvas:WeaponButton", "Weapon"},
    {8.0, "Canvas:JumpButton", "Jump"},
};

// "Canvas:JumpButton" is looked up as "JumpButton" under canvasObje; a path without the prefix
// starts at the HUD's root. Null when the canvas is missing.
engine::Transform* FindIn(const Nuvio_Control& hud, const std::string& path) {
  constexpr const char* kCanvas = "Canvas:";
  if (path.rfind(kCanvas, 0) == 0) {
    engine::GameObject* canvas = hud.canvasObje.get();
    return canvas ? canvas->transform().Find(path.substr(std::char_traits<char>::length(kCanvas))) : nullptr;
  }
  return hud.gameObject().transform().Find(path);
}

}  // namespace

bool MatchPilot::Press(const Nuvio_Control& hud, const char* path, const char* what) {
  engine::Transform* t = FindIn(hud, path);
  ui::Button* button = t ? t->gameObject().GetComponent<ui::Button>() : nullptr;
  std::printf("pilot: presses %s\n", what);
  if (!button || !button->Press()) {
    std::printf("pilot: the button %s cannot be pressed\n", what);
    return false;
  }
  return true;
}

// A player whose "Team" is missing, is not a 32-bit integer or is neither 1 nor 2 does not count
// as having a side.
bool MatchPilot::OtherPlayerHasSide() const {
  for (const net::Player& p : Net::OtherPlayers()) {
    const net::Value* v = p.Get("Team");
    const std::int32_t* team = v ? v->Get<std::int32_t>() : nullptr;
    if (team && (*team == 1 || *team == 2)) return true;
  }
  return false;
}

void MatchPilot::Say(const Nuvio_Control& hud) {
  // Set before the attempt, so a refused press or input is not tried again on the next frame.
  said_ = true;
  std::printf("pilot: says \"%s\"\n", chat_.c_str());
  if (!Press(hud, kChatPath, "Chat")) return;
  ui::InputField* input = hud.uiInputChat.get();
  if (!input || !input->Type(chat_)) {
    std::printf("pilot: the chat input takes no text\n");
    return;
  }
  Press(hud, "InGame/Chat/Input/Send", "Send");
}

void MatchPilot::Frame(RoomController& rc) {
  const Nuvio_Control* hud = Nuvio_Control::Static();
  const PlayerNetwork* soldier = rc.ourPlayer.get();
  if (!hud || !soldier || !soldier->thisT) return;
  if (!spawned_) {
    spawned_ = true;
    const engine::GameObject* fire = hud->fireButtonGO.get();
    if (fire && !fire->activeSelf() && hud->autoFire)
      std::printf("pilot: \"FireOption\" 0: the fire button is hidden and the guns fire by themselves\n");
  }
  // Leaving before the time is added freezes the schedule during a result.
  if (rc.currentGameStatus != 0) return;
  // The schedule runs on the time in play; a step whose button is not up yet (a panel over it) waits.
  playTime_ += engine::Time::deltaTime();
  const double since = playTime_;
  // Steps keep their order, and a late one delays the rest: if Close is pressed only at 9 s,
  // Reload, Weapon and Jump are already due and follow on the next frames, one each, as their
  // buttons are up.
  if (step_ < static_cast<int>(std::size(kSteps)) && since >= kSteps[step_].at) {
    const engine::Transform* button = FindIn(*hud, kSteps[step_].path);
    if (button && button->gameObject().activeInHierarchy()) {
      Press(*hud, kSteps[step_].path, kSteps[step_].what);
      // Moves on even when the press was refused; only a button that is not up holds the schedule.
      ++step_;
    }
  }
  // The chat button is up with the in-game HUD and the round's buttons (shown by the HUD's next pass
  // after a result).
  const engine::Transform* chat = FindIn(*hud, kChatPath);
  const bool up = chat && chat->gameObject().activeInHierarchy();
  if (!chat_.empty() && !said_ && up && (online_ ? OtherPlayerHasSide() : since >= 3.0)) Say(*hud);
}
