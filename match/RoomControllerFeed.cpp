// RoomController: the kill feed: its lines, the calls that send them, their colours and lifetime, and
// the team-mate names of the nation feed.
#include "core/save/SaveManager.h"
#include "core/settings/GameSettings.h"
#include "match/PeerText.h"
#include "match/RoomController.h"
#include "platform/engine/Random.h"
#include "platform/net/Net.h"
#include "platform/ui/ColorMarkup.h"

using net::Net;

namespace {

// A text another player wrote, made safe to show: cut to the feed's length, markup shown literally.
std::string Shown(const std::string& text) {
  return PeerText::Name(text);
}

// Relative colours: the receiver's own team in the own-team colour, the other team in the enemy's.
const std::string& RelativeColor(int ref) {
  // The two colours mean own and enemy here, not A and B: for a player on team 2, reference 2
  // gives teamAColor and reference 1 gives teamBColor. Any other reference falls back to the HUD
  // colour.
  if (ref == 1 || ref == 2)
    return ref == GameSettings::ourTeam ? GameSettings::teamAColor : GameSettings::teamBColor;
  return GameSettings::HUDColor;
}

// Absolute colours of the nation feed: the same on every client.
const std::string& TeamColor(int ref) {
  if (ref == 1) return GameSettings::teamAColor;
  if (ref == 2) return GameSettings::teamBColor;
  return GameSettings::HUDColor;
}

// Maps anything but teams 1 and 2 to 0, so a spectator's join line gets the HUD colour.
std::int32_t JoinColorRef(int team) {
  return team == 1 || team == 2 ? team : 0;
}

}  // namespace

// ---- lines -------------------------------------------------------------------------------------------

void RoomController::PostActivityRemote(const std::string& leftText, std::int32_t middleText,
                                        const std::string& rightText, std::int32_t leftColorRef,
                                        std::int32_t rightColorRef, std::int32_t strike) {
  // Both texts come from another client and are cleaned here, because PostActivityLine shows what
  // it is given. A new caller of that method has to do the same with names.
  PostActivityLine(Shown(leftText), middleText, Shown(rightText), leftColorRef, rightColorRef, strike);
}

void RoomController::PostActivityLine(std::string leftText, int middleText, std::string rightText,
                                      int leftColorRef, int rightColorRef, int strike) {
  // Has to come before the colours are chosen: it also updates GameSettings::ourTeam, which
  // RelativeColor compares against.
  RefreshPlayerList_AI();  // names, teams and counts fresh for the redraw
  AddLine(ActionReport(std::move(leftText), middleText, std::move(rightText), RelativeColor(leftColorRef),
                       RelativeColor(rightColorRef), kFeedLineSeconds, strike));
}

// Only the name goes through Shown. The rest is appended untouched, so it must be this client's
// own text and may carry markup.
void RoomController::PostLocalLine(const std::string& name, const std::string& rest) {
  PostActivityLine("", -1, Shown(name) + rest, 0, 0, 0);
}

// The newest line goes last and the oldest leaves from the front. One removal is enough, since
// each call adds one line. actionReportsPosted counts every line ever added and does not fall when
// lines go.
void RoomController::AddLine(ActionReport line) {
  actionReports.push_back(std::move(line));
  ++actionReportsPosted;
  if (static_cast<int>(actionReports.size()) > GameSettings::actionReportsLimit)
    actionReports.erase(actionReports.begin());
  GameSettings::updateActionReports = true;
}

// A line is removed on the step after its timer runs out: at 0.02 left and a step of 0.02 it drops
// to 0, and the next step erases it. Erasing yields the following entry, so the iterator advances
// only in the other branch.
void RoomController::AdvanceLineTimers(float dt) {
  for (auto it = actionReports.begin(); it != actionReports.end();) {
    if (it->timer > 0.f) {
      it->timer -= dt;
      ++it;
    } else {
      it = actionReports.erase(it);
      GameSettings::updateActionReports = true;
    }
  }
}

// The call carries actor numbers, and each client looks up the names itself, so the same kill can
// read differently on two screens. The two text members are overwritten by every call.
void RoomController::PostActivityRemote_Nation(std::int32_t killerID, std::int32_t middleText,
                                               std::int32_t killedID, std::int32_t leftColorRef,
                                               std::int32_t rightColorRef) {
  leftText_nation = NationName(killerID);
  rightText_nation = NationName(killedID);
  AddLine(ActionReport(leftText_nation, middleText, rightText_nation, TeamColor(leftColorRef),
                       TeamColor(rightColorRef), kFeedLineSeconds, 0));
}

std::string RoomController::NationName(int actor) const {
  const net::Player local = Net::LocalPlayer();
  // Checked before the team-mate names, so a local player with actor number 2 sees their own
  // nickname and not the name stored in slot 2.
  if (actor == local.actorNumber()) return Shown(local.nickname());
  // Four team-mate names cover actors 0 to 3; anyone else shows under the room's nickname.
  if (actor >= 0 && actor < static_cast<int>(dostIsimler.size())) return Shown(dostIsimler[actor]);
  return Shown(Net::FindPlayer(actor).nickname());
}

// The fallback is drawn once, before the loop, so all slots without a saved name share it: with
// two of them empty, both might read "Player 4821".
void RoomController::FillDostIsimler() {
  const std::string fallback = "Player " + std::to_string(engine::Random::Range(1000, 9000));
  for (std::size_t n = 0; n < dostIsimler.size(); ++n)
    dostIsimler[n] = SaveManager::GetString("dost" + std::to_string(n), fallback);
}

// ---- senders -------------------------------------------------------------------------------------------

void RoomController::ReportKill(const std::string& killedName, int weaponID, int killedTeam,
                                int /*strikeCount*/) {
  const net::Player local = Net::LocalPlayer();
  RPC("PostActivityRemote", net::RpcTarget::All, local.nickname(), static_cast<std::int32_t>(weaponID),
      killedName, static_cast<std::int32_t>(ourTeam), static_cast<std::int32_t>(killedTeam),
      PlayerInt(local, "Strike").value_or(0));
}

void RoomController::ReportKill_Nation(int killedID, int weaponID, int killedTeam) {
  RPC("PostActivityRemote_Nation", net::RpcTarget::All, Net::LocalPlayer().actorNumber(),
      static_cast<std::int32_t>(weaponID), static_cast<std::int32_t>(killedID),
      static_cast<std::int32_t>(ourTeam), static_cast<std::int32_t>(killedTeam));
}

// Takes nothing from the local player, unlike ReportKill: killer name, team and streak all come
// from the caller, so one client can report a kill for someone else.
void RoomController::GhostReportKill(const std::string& killerName, const std::string& killedNameGhost,
                                     int weaponIDGhost, int killedTeamGhost, int ourTeamGhost, int strike) {
  RPC("PostActivityRemote", net::RpcTarget::All, killerName, static_cast<std::int32_t>(weaponIDGhost),
      killedNameGhost, static_cast<std::int32_t>(ourTeamGhost), static_cast<std::int32_t>(killedTeamGhost),
      static_cast<std::int32_t>(strike));
}

// An empty left text and a middle value of -1 leave only the right side to read. Receivers pass
// the whole "name joined" text through Shown, so its length limit covers the suffix too.
void RoomController::JoinedTeam(int team) {
  RPC("PostActivityRemote", net::RpcTarget::All, std::string(), std::int32_t{-1},
      Net::LocalPlayer().nickname() + " joined", std::int32_t{0}, JoinColorRef(team), std::int32_t{0});
}

// Same line for a bot, whose name has to be passed in because it has no nickname on the network.
void RoomController::JoinedTeamAI(int team, const std::string& name) {
  RPC("PostActivityRemote", net::RpcTarget::All, std::string(), std::int32_t{-1}, name + " joined",
      std::int32_t{0}, JoinColorRef(team), std::int32_t{0});
}
