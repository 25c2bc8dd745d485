// RoomController: the round clock in the fixed step, the result decision, the phase resets, the "RT"
// push and what every client does when the room's properties change.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "ai/Spawner.h"
#include "core/settings/GameSettings.h"
#include "match/MatchRoomKeys.h"
#include "match/Nuvio_Control.h"
#include "match/PlayerNetworkInfo.h"
#include "match/RoomController.h"
#include "platform/engine/Engine.h"
#include "platform/net/Net.h"
#include "player/PlayerNetwork.h"

using net::Net;

namespace {

// Whole seconds, rounded up, kept where an int holds them whatever the room's round length says.
int CeilSeconds(float timeLeft) {
  // The clamp has to come before the cast, because converting a float that int cannot hold is
  // undefined. Rounding up means 0.2 seconds left still reads as 1.
  return static_cast<int>(std::clamp(std::ceil(timeLeft), -1.0e9f, 1.0e9f));
}

// A number as the clock's "00" format writes it: at least two digits, a minus before them.
std::string TwoDigits(int v) {
  std::string digits = std::to_string(std::abs(v));
  if (digits.size() < 2) digits.insert(0, "0");
  // The sign goes on after the padding, so -5 becomes "-05" and not "0-5".
  return v < 0 ? "-" + digits : digits;
}

// Cuts toward zero, so 12.9 becomes 12 where CeilSeconds would give 13. The bounds keep the cast
// within 32 bits.
std::int32_t TruncatedSeconds(float timeLeft) {
  return static_cast<std::int32_t>(std::clamp(std::trunc(timeLeft), -2.0e9f, 2.0e9f));
}

}  // namespace

// Elapsed time is rounded to tenths before it is subtracted. With a phase of 300 and 12.34 seconds
// gone, 123.4 rounds to 123 and the result is 287.7. It goes negative once the phase is over,
// which the callers' "below 0.1" tests rely on.
float RoomController::PhaseTimeLeft(float phaseLength, double networkTime, float reference) {
  const float elapsed = static_cast<float>(networkTime) - reference;
  // The default rounding mode sends exact halves to the even neighbour.
  const float tenths = std::nearbyint(elapsed * 10.f);
  return phaseLength - tenths / 10.f;
}

// 65.2 seconds round up to 66 and read "01:06". Minutes wrap at 60, so a full 3600 seconds reads
// "00:00".
std::string RoomController::ClockText(float timeLeft) {
  const int s = CeilSeconds(timeLeft);
  return TwoDigits((s / 60) % 60) + ":" + TwoDigits(s % 60);
}

// ---- the fixed step --------------------------------------------------------------------------------------

void RoomController::FixedUpdate() {
  if (!doneSetup) return;
  // Runs ahead of the status branch, so feed lines age and expire during the result screen as well
  // as during play.
  AdvanceLineTimers(engine::Time::fixedDeltaTime());
  if (currentGameStatus != 0) {
    ResultPhaseStep();
  } else {
    PlayingPhaseStep();
  }
}

void RoomController::ResultPhaseStep() {
  // Tests currentRoundTime as the previous step left it, since the clock is only recomputed
  // further down. Moving this call below that line would change the step on which it fires.
  MVP_Control();
  showBuyMenu = showOptions = false;
  // Flipped on every step: each enabling of the scoreboard refreshes the HUD's tables a second later.
  showScoreBoard = !showScoreBoard;
  // The result phase counts from the same referenceTime field as the round. ResetGameStatus moves
  // that field at each phase change, so only the length differs here.
  currentRoundTime = PhaseTimeLeft(kResultSeconds, Net::Time(), referenceTime);
  roundTimeString = "00:00";
  Nuvio_Control* hud = Nuvio_Control::Static();
  if (hud) {
    hud->SpawnButtonlariniKapat();
  } else {
    engine::Debug::LogError("HATA OLDU");
  }
  // The clock stays under 0.2 for several steps, and the flag keeps the skip to a single pass
  // until ResetGameStatus clears it. The limit lies above the 0.1 at which the master starts the
  // next round, so the HUD is told first.
  if (currentRoundTime < 0.2f && !resetledi) {
    resetledi = true;
    if (hud) hud->SkipScoreBoard();
    // The moment the result screen goes is when a collection stall shows least; this runtime has no
    // collector to ask.
  }
  // Only the master ends the phase. The others learn of it through OnRoomPropertiesChanged. The
  // empty player means the new round starts with no winner.
  if (Net::IsMasterClient() && currentRoundTime < 0.1f) ResetGameStatus(0, net::Player());
}

void RoomController::PlayingPhaseStep() {
  currentRoundTime = PhaseTimeLeft(roundDuration, Net::Time(), referenceTime);
  const int s = CeilSeconds(currentRoundTime);
  seconds = static_cast<float>(s % 60);
  minutes = static_cast<float>((s / 60) % 60);
  roundTimeString = ClockText(currentRoundTime);
  // Everything above is display state that each client works out for itself; everything below
  // writes to the room and is left to the master.
  if (!Net::IsMasterClient()) return;
  const double now = Net::Time();
  // Without a network time or a reference the clock means nothing: with reference 0, network time
  // 5000 and a 300 second round it would read -4700 and end the round at once.
  if (currentRoundTime < 0.1f && now > 0 && referenceTime > 0.f) {
    ResetGameStatus(DecideResult(), net::Player());
    return;
  }
  // A reference under one second counts as missing. It is stored locally as well as sent, so the
  // following steps see a usable value and do not send it again while the room update is on its
  // way.
  if (referenceTime < 1.f) {
    referenceTime = static_cast<float>(now);
    net::Properties props;
    props["ReferenceTime"] = referenceTime;
    props["RT"] = kPhaseStartRT;
    Net::SetRoomProperties(props);
    engine::Debug::Log("Reference time missing, setting it again");
  }
}

// Returns the status to publish: 1 when team A wins, 2 when team B wins, 3 when neither does.
// Modes other than TDM end in 3. It never returns 0, which would mean that play goes on.
int RoomController::DecideResult() {
  if (currentGameMode == "TDM") {
    // Every map scene carries the spawner; without one the match is simply not a ghost-mode match.
    const Spawner* ghost = Spawner::Static();
    if (ghost && ghost->ghostMode) {
      // The counts replace the team scores here. With ghostKill 3 and ghostDeath 5 the result is 1
      // if ghostTeamID is non-zero and 2 if it is zero; swapping the two counts swaps the results.
      const int k = ghost->ghostKill, d = ghost->ghostDeath;
      const bool playerOnA = ghost->ghostTeamID != 0;
      if (k == d) return 3;
      if (k < d) return playerOnA ? 1 : 2;
      return playerOnA ? 2 : 1;
    }
    if (teamAScore > teamBScore) return 1;
    if (teamAScore < teamBScore) return 2;
    return 3;
  }
  if (currentGameMode == "FFA") RefreshPlayerList_AI();
  return 3;
}

// Restarts the clock locally at once and publishes the new phase in one property write, so status,
// reference time and scores travel together. currentGameStatus is not touched here: the calling
// client also changes phase only when OnRoomPropertiesChanged reads the status back.
void RoomController::ResetGameStatus(int statusIndex, const net::Player& wp) {
  referenceTime = static_cast<float>(Net::Time());
  if (Net::InRoom()) {
    net::Properties props;
    props["ReferenceTime"] = referenceTime;
    props["RT"] = kPhaseStartRT;
    props["GameStatus"] = static_cast<std::int32_t>(statusIndex);
    // Only a new round clears the scores. A result status leaves them in the room, where
    // GetTeamScores still needs them for the result screen.
    if (statusIndex == 0) {
      props["TeamAScore"] = std::int32_t{0};
      props["TeamBScore"] = std::int32_t{0};
      for (int slot = 0; slot < MatchRoomKeys::kBotSlots; ++slot) {
        props[MatchRoomKeys::BotKey("AIKillCount", slot)] = std::int32_t{0};
        props[MatchRoomKeys::BotKey("AIDeathCount", slot)] = std::int32_t{0};
      }
    }
    // An empty player is written as a null value, which replaces the previous winner instead of
    // leaving that name in the room.
    props["WinningPlayer"] = wp ? net::Value(wp.ref()) : net::Value();
    Net::SetRoomProperties(props);
  }
  resetledi = false;
}

// Each run waits, pushes once and starts its successor, so the chain ends when the component is
// disabled. Every client that runs it keeps it going and the master test comes after the wait, so
// a client that becomes master later starts pushing without further setup.
engine::Routine RoomController::RoundTimeUpdate() {
  co_await engine::WaitSeconds(5.f);
  if (Net::IsConnected() && Net::InRoom() && Net::IsMasterClient()) {
    net::Properties props;
    props["RT"] = TruncatedSeconds(currentRoundTime);
    Net::SetRoomProperties(props);
  }
  if (isActiveAndEnabled()) StartRoutine(RoundTimeUpdate());
}

// ---- scores ------------------------------------------------------------------------------------------

void RoomController::GetTeamScores() {
  if (!Net::IsConnected() || !Net::InRoom()) return;
  // A score the room does not hold leaves the last known one in place.
  if (const auto a = RoomInt("TeamAScore")) teamAScore = *a;
  if (const auto b = RoomInt("TeamBScore")) teamBScore = *b;
}

// Counts up from the room's value and not from teamAScore or teamBScore, which may lag behind. A
// missing score counts as 0, and a team other than 1 or 2 is ignored.
void RoomController::AddTeamScoreAI(int teamID) {
  if (!Net::InRoom() || !Net::IsMasterClient()) return;
  const char* key = teamID == 1 ? "TeamAScore" : teamID == 2 ? "TeamBScore" : nullptr;
  if (!key) return;
  net::Properties props;
  props[key] = static_cast<std::int32_t>(RoomInt(key).value_or(0) + 1);
  Net::SetRoomProperties(props);
}

void RoomController::MVP_Control() {
  if (currentRoundTime >= 0.1f || Net::Time() <= 0 || referenceTime <= 0.f) return;
  GetTeamScores();
  Nuvio_Control* hud = Nuvio_Control::Static();
  if (!hud) return;
  if (teamAScore > teamBScore) hud->MVP(1);
  // A tie matches neither test, so the HUD is not called.
  if (teamAScore < teamBScore) hud->MVP(2);
}

// Clears the counts on this client's identity cards only. The room's bot records are cleared in
// ResetGameStatus and the players' own properties in ResetPlayersKillsDeaths.
void RoomController::ResetKillDeathsFromScript() {
  for (const auto& entry : playersAI) {
    engine::GameObject* go = entry.get();
    if (PlayerNetworkInfo* card = go ? go->GetComponent<PlayerNetworkInfo>() : nullptr) {
      card->killCount = 0;
      card->deathCount = 0;
    }
  }
}

// Waits frame by frame until the player list has an entry, then writes the same zeros to every
// player in it.
engine::Routine RoomController::ResetPlayersKillsDeaths() {
  while (Net::PlayerList().empty()) co_await engine::NextFrame();
  net::Properties zero;
  zero["Kills"] = std::int32_t{0};
  zero["Deaths"] = std::int32_t{0};
  for (const net::Player& p : Net::PlayerList()) p.SetProperties(zero);
}

// ---- room properties -----------------------------------------------------------------------------------

void RoomController::RestoreWelcomeCamera() {
  engine::GameObject* cam = welcomeCameraTransform.get();
  if (!cam) return;
  cam->transform().SetPositionAndRotation(defaultCamPos, defaultCamRot);
  cam->SetActive(true);
  if (engine::Camera* c = welcomeCamera.get()) c->setEnabled(true);
}

// Ignores which keys changed and rereads the whole state from the room. Apart from the winner, a
// missing property keeps its old local value, so a partial room state does not wipe the match.
// Comparing current with previous status then makes the phase work run once, however many notices
// arrive.
void RoomController::OnRoomPropertiesChanged(const net::PropertyChange& /*change*/) {
  if (!Net::InRoom()) return;
  GetTeamScores();
  if (const auto ref = RoomFloat("ReferenceTime")) referenceTime = *ref;
  // A status outside the four the match knows is not taken.
  if (const auto status = RoomInt("GameStatus"); status && *status >= 0 && *status <= 3)
    currentGameStatus = *status;
  if (const net::Value* mode = Net::RoomProperty("GameMode"); mode && mode->Is<std::string>())
    currentGameMode = *mode->Get<std::string>();
  if (const auto limit = RoomInt("KillLimit")) currentKillLimit = *limit;
  // Cleared first, so that a null or absent property leaves no winner from an earlier round
  // behind.
  winningPlayer = net::Player();
  if (const net::Value* wp = Net::RoomProperty("WinningPlayer"); wp && wp->Is<net::PlayerRef>())
    winningPlayer = Net::FindPlayer(wp->Get<net::PlayerRef>()->actor);

  // Must stay ahead of the branches below: both bring previousGameStatus level with the current
  // status, after which this test could not pass and the winner would go unpaid.
  if (currentGameStatus != previousGameStatus && winningPlayer && winningPlayer.isLocal())
    StartRoutine(WinnerCash());
  if (currentGameStatus != 0) {
    StopRoutine(respawnCountdown);
    if (previousGameStatus != currentGameStatus) {  // the first notice of this result
      RefreshPlayerList_AI();
      BotStop();
      // Hides the weapons for the result screen; SpawnPlayer switches them on again.
      if (PlayerNetwork* soldier = ourPlayer.get()) {
        if (PlayerWeapons* weapons = soldier->playerWeapons.get()) weapons->gameObject().SetActive(false);
      }
      showScoreBoard = false;
      RestoreWelcomeCamera();
      previousGameStatus = currentGameStatus;
    }
  } else if (previousGameStatus != 0) {  // the first notice of a new round
    if (Net::IsMasterClient()) {
      // A reset still waiting for the player list is stopped first, so it cannot wake later and
      // zero kills already made in the new round.
      StopRoutine(resetKillsRoutine_);
      resetKillsRoutine_ = StartRoutine(ResetPlayersKillsDeaths());
      if (Spawner* ghost = Spawner::Static()) ghost->Resetle();
    }
    ResetKillDeathsFromScript();
    if (const auto team = PlayerInt(Net::LocalPlayer(), "Team")) {
      ourTeam = *team;
      GameSettings::ourTeam = *team;
    }
    previousGameStatus = 0;
  }
}
