// RoomController: creation, the five set-up steps, the master heartbeat and take-over, the per-frame
// duties, room membership, the leave road and the bots' stop and play.
#include "match/RoomController.h"

#include <algorithm>

#include "ai/Enemy_Master.h"
#include "ai/Enemy_Reset.h"
#include "core/save/SaveManager.h"
#include "core/settings/GameSettings.h"
#include "core/settings/OptionsSettings.h"
#include "core/singletons/LastWoken.h"
#include "match/MultiplayerChat.h"
#include "match/Networked_Spawner.h"
#include "match/Nuvio_Control.h"
#include "match/Scoreboard.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/net/Net.h"
#include "platform/net/NetView.h"
#include "player/BuyMenu.h"
#include "player/FPSMouseLook.h"
#include "player/PlayerNetwork.h"

using net::Net;

RoomController* RoomController::Static() {
  return LastWoken<RoomController>::Get();
}

// Each string is the name a caller passes to RPC, as the heartbeat does with "SendMasterState", so
// a renamed handler must keep its string in step with its senders.
void RoomController::AddRpcs(net::RpcTable& t) {
  t.Add("SendMasterState", &RoomController::SendMasterState);
  t.Add("PostActivityRemote", &RoomController::PostActivityRemote);
  t.Add("PostActivityRemote_Nation", &RoomController::PostActivityRemote_Nation);
  t.Add("AddAIKillToPlayerInfo", &RoomController::AddAIKillToPlayerInfo);
  t.Add("UpdateStrikeToPlayerInfo", &RoomController::UpdateStrikeToPlayerInfo);
  t.Add("AddAIStrikeToPlayerInfo", &RoomController::AddAIStrikeToPlayerInfo);
  t.Add("AddAIDeathPlayerInfo", &RoomController::AddAIDeathPlayerInfo);
}

// A value of another type reads like a missing one, so callers cover both cases with a single
// default.
std::optional<std::int32_t> RoomController::RoomInt(const std::string& key) {
  const net::Value* v = Net::RoomProperty(key);
  if (!v) return std::nullopt;
  if (const std::int32_t* i = v->Get<std::int32_t>()) return *i;
  return std::nullopt;
}

std::optional<float> RoomController::RoomFloat(const std::string& key) {
  const net::Value* v = Net::RoomProperty(key);
  float f = 0.f;
  if (!v || !v->AsFloat(f)) return std::nullopt;
  return f;
}

std::optional<std::int32_t> RoomController::PlayerInt(const net::Player& p, const std::string& key) {
  const net::Value* v = p.Get(key);
  if (!v) return std::nullopt;
  if (const std::int32_t* i = v->Get<std::int32_t>()) return *i;
  return std::nullopt;
}

// ---- creation and set-up -------------------------------------------------------------------------------

void RoomController::Awake() {
  // Registering here, before Start, lets other objects find the controller through Static() while
  // set-up is still running; doneSetup tells them whether the room values have been read.
  LastWoken<RoomController>::Set(this);
  singleMode = SaveManager::GetInt("SingleMode", 0) == 1;
  showScoreBoard = true;
}

void RoomController::Start() {
  StartRoutine(Setup());
}

// The order matters: step 0 collects the components, step 2 settles the round's status, step 3
// copies that status, and only step 4 lets Update and the routines work.
engine::Routine RoomController::Setup() {
  SetupStep0();
  co_await engine::EndOfFrame();
  SetupStep1();
  co_await engine::EndOfFrame();
  SetupStep2();
  co_await engine::EndOfFrame();
  SetupStep3();
  co_await engine::EndOfFrame();
  SetupStep4();
}

void RoomController::SetupStep0() {
  nationFight = SaveManager::GetInt("NationMatch", 0) == 1;
  // Resume first, then take id 100: what the service held during the load is delivered from the next
  // frame on, when calls to the controller find its view.
  Net::SetDispatchPaused(false);
  if (net::NetView* v = view(); v && v->viewId() != kViewId) v->SetViewId(kViewId);
  GameSettings::rc = this;
  GameSettings::menuOpened = true;
  leavingRoom = false;
  showScoreBoard = true;
  eneteredBuySpot = showBuyMenu = showOptions = false;
  timeToPurchase = 0;
  redScreenFade = hitTopFade = hitBottomFade = hitLeftFade = hitRightFade = 0.f;
  totalCash = 0;
  networkedSpawner = GetComponent<Networked_Spawner>();
  mc = GetComponent<MultiplayerChat>();
  os = GetComponent<OptionsSettings>();
  sb = GetComponent<Scoreboard>();
  bm = GetComponent<BuyMenu>();
  audioSource = GetComponent<audio::AudioSource>();
  // These components get their way back to the controller here. Each one is optional: a template
  // without it leaves an empty reference, which Update tests before use.
  if (OptionsSettings* o = os.get()) o->rc = this;
  if (Scoreboard* s = sb.get()) s->rc = this;
  if (engine::Camera* cam = welcomeCamera.get()) {
    cameraMouseLook = cam->GetComponent<FPSMouseLook>();
    if (FPSMouseLook* look = cameraMouseLook.get()) look->AssignTarget(nullptr);
  }
}

void RoomController::SetupStep1() {
  if (Net::InRoom()) {
    // All the starting values go out in one write. Team 0 stands for none or spectator, as on the
    // identity card.
    net::Properties props;
    props["Kills"] = std::int32_t{0};
    props["Deaths"] = std::int32_t{0};
    props["Ping"] = static_cast<std::int32_t>(Net::GetPing());
    props["Team"] = std::int32_t{0};
    props["PlayerHP"] = std::int32_t{-1};
    props["PlayerArmor"] = std::int32_t{-1};
    Net::LocalPlayer().SetProperties(props);
  }
  RefreshPlayerList_AI();
  if (engine::Camera* cam = welcomeCamera.get()) welcomeCameraTransform = &cam->gameObject();
  if (engine::GameObject* camObject = welcomeCameraTransform.get()) {
    // The pose must be read before anything moves the welcome camera, because it is the one the
    // camera is later put back to.
    defaultCamPos = camObject->transform().position();
    defaultCamRot = camObject->transform().rotation();
  }
  timeleft = updateInterval;
}

void RoomController::SetupStep2() {
  // A client that became master while loading finds the round running: it reads it like any other.
  const bool freshRoom = !Net::RoomProperty("ReferenceTime");
  if (Net::InRoom() && Net::IsMasterClient() && freshRoom) {
    currentGameStatus = 0;
    // The time is narrowed to a float here and the same float goes into the room, so the master
    // and the other clients measure the round from one identical start.
    referenceTime = static_cast<float>(Net::Time());
    net::Properties props;
    props["ReferenceTime"] = referenceTime;
    props["RT"] = kPhaseStartRT;
    props["GameStatus"] = std::int32_t{0};
    props["TeamAScore"] = std::int32_t{0};
    props["TeamBScore"] = std::int32_t{0};
    props["AIspawn"] = std::int32_t{0};
    Net::SetRoomProperties(props);
    // The master keeps the values it has just chosen; the reads below serve clients that find a
    // round already running.
    return;
  }
  // Without a usable "ReferenceTime" the round counts as starting now, which gives an elapsed time
  // near zero instead of a huge one.
  referenceTime = RoomFloat("ReferenceTime").value_or(static_cast<float>(Net::Time()));
  const std::optional<std::int32_t> status = RoomInt("GameStatus");
  // A missing status, or one outside 0 to 3 such as 7, becomes 0, the playing phase.
  currentGameStatus = status && *status >= 0 && *status <= 3 ? *status : 0;
}

void RoomController::SetupStep3() {
  if (Net::InRoom()) {
    if (const net::Value* mode = Net::RoomProperty("GameMode"); mode && mode->Is<std::string>())
      currentGameMode = *mode->Get<std::string>();
    if (const auto round = RoomFloat("RoundDuration")) roundDuration = *round;
  }
  GetTeamScores();
  // Both fields start equal, so a status found on joining, say 2, is recorded as already known and
  // not as a new change.
  previousGameStatus = currentGameStatus;
  currentKillLimit = RoomInt("KillLimit").value_or(-1);
  winningPlayer = net::Player();
  // The room holds only a reference with the winner's actor number, so the player is looked up by
  // it. With no such property winningPlayer stays the empty player set above.
  if (const net::Value* wp = Net::RoomProperty("WinningPlayer"); wp && wp->Is<net::PlayerRef>())
    winningPlayer = Net::FindPlayer(wp->Get<net::PlayerRef>()->actor);
  GameSettings::currentGameMode = currentGameMode;
}

void RoomController::SetupStep4() {
  FillDostIsimler();
  // Set only after the earlier steps have filled the fields that Update and the routines below
  // depend on.
  doneSetup = true;
  StartRoutine(SendMasterState_Routine());
  StartRoutine(CheckMasterIsAFK());
  StartRoutine(RoundTimeUpdate());
}

// ---- heartbeat and take-over ---------------------------------------------------------------------------

engine::Routine RoomController::SendMasterState_Routine() {
  co_await engine::WaitSeconds(2.f);
  // The role is tested after each wait, not once at the start, so the heartbeat passes to a new
  // master without any routine being restarted.
  if (Net::InRoom() && Net::IsMasterClient()) RPC("SendMasterState", net::RpcTarget::All);
  // Once the controller is disabled at this point the chain ends, and enabling it again does not
  // revive it, since only set-up starts the first copy.
  if (isActiveAndEnabled()) StartRoutine(SendMasterState_Routine());
}

void RoomController::SendMasterState(const net::RpcInfo& info) {
  // Anyone can send the call; only the server's stamp says it came from the master.
  if (!info.senderWasMaster || Net::IsMasterClient()) return;
  masterAFKtimeout = 3.f;
  lastMasterStateTime = info.sentTime;
}

// One pass finds both the lowest number above the master's and the lowest of all. With actors 5, 1
// and 4, master 3 gives 4, while master 5 has nobody above it and gives 1. Zero marks "none yet",
// which relies on actor numbers being positive, and an empty list returns it.
std::int32_t RoomController::SuccessorOf(std::int32_t master, const std::vector<std::int32_t>& actors) {
  std::int32_t next = 0, lowest = 0;
  for (const std::int32_t a : actors) {
    if (lowest == 0 || a < lowest) lowest = a;
    if (a > master && (next == 0 || a < next)) next = a;
  }
  return next != 0 ? next : lowest;
}

engine::Routine RoomController::CheckMasterIsAFK() {
  co_await engine::WaitSeconds(1.f);
  if (Net::InRoom() && !Net::IsMasterClient()) {
    // From 3 the count runs 2, 1, 0, -1, and only a value below 0 passes the test, hence the
    // fourth silent check. A request does not refill the count; an accepted heartbeat does.
    masterAFKtimeout -= 1.f;
    const std::vector<net::Player> players = Net::PlayerList();
    if (masterAFKtimeout < 0.f && players.size() > 1) {
      std::vector<std::int32_t> actors;
      for (const net::Player& p : players) actors.push_back(p.actorNumber());
      const net::Player local = Net::LocalPlayer();
      // The room service grants the role to the successor of a silent master; a refusal leaves
      // everything as it was and the next check asks again.
      if (SuccessorOf(Net::MasterClient().actorNumber(), actors) == local.actorNumber())
        Net::SetMasterClient(local);
    }
  }
  if (isActiveAndEnabled()) StartRoutine(CheckMasterIsAFK());
}

// ---- per frame ------------------------------------------------------------------------------------------

void RoomController::Update() {
  if (!doneSetup) return;
  if (input::Input::GetKeyDown(input::KeyCode::Tab)) {
    showBuyMenu = showOptions = false;
    showScoreBoard = !showScoreBoard;
    if (showScoreBoard) RefreshPlayerList_AI();
  }
  // The flags decide which windows are on, and this is repeated every frame, so enabling a window
  // component directly lasts only until the next Update.
  if (OptionsSettings* o = os.get()) o->setEnabled(showOptions);
  if (Scoreboard* s = sb.get()) s->setEnabled(showScoreBoard);
  if (BuyMenu* b = bm.get()) b->setEnabled(showBuyMenu);
  // The windows were already switched above, so a change made by this key reaches them on the next
  // frame, while menuOpened below takes it in at once.
  if (input::Input::GetKeyDown(GameSettings::playerKeys[GameSettings::kBuyMenuKeyIndex])) OpenBuyMenu();
  GameSettings::menuOpened = showScoreBoard || showBuyMenu || showOptions;
  if (!ourPlayer) eneteredBuySpot = false;

  const float dt = engine::Time::deltaTime();
  // A paused game has a frame time of 0, which would divide by zero below.
  if (dt > 0.f) {
    timeleft -= dt;
    // Frame time is scaled by the game's speed, so dividing the scale by it gives the real rate:
    // at half speed a 0.02 s frame reports 0.01, and 0.5 / 0.01 is 50 frames per second. The shown
    // figure is the mean of these rates over the interval.
    accum += engine::Time::timeScale() / dt;
    ++frames;
    if (timeleft <= 0.f) {
      GameSettings::currentFPS = accum / static_cast<float>(frames);
      accum = 0.f;
      frames = 0;
      timeleft = updateInterval;
    }
  }
  // The spread closes a share of its gap to 5 each frame: at 0.02 s the share is 0.21, so 10
  // becomes 8.95. The clamp keeps a long frame from overshooting 5.
  distance += (5.f - distance) * std::clamp(dt * 10.5f, 0.f, 1.f);
}

void RoomController::ShowScoreboard() {
  showScoreBoard = !showScoreBoard;
  showBuyMenu = showOptions = false;
  // The roster is rebuilt only on opening, so the table starts from current entries.
  if (showScoreBoard) RefreshPlayerList_AI();
}

void RoomController::OpenBuyMenu() {
  // The purchase time limits only a client that has a soldier; without one the menu is not held to
  // it.
  if (ourPlayer && timeToPurchase <= 0) return;
  showBuyMenu = !showBuyMenu;
  showScoreBoard = showOptions = false;
  if (BuyMenu* b = bm.get()) b->buySection = BuyMenu::BuySection::Primary;
}

// ---- bots -----------------------------------------------------------------------------------------------

void RoomController::BotStop() {
  StopBots(true);
}

void RoomController::BotPlay() {
  StopBots(false);
}

void RoomController::StopBots(bool stop) {
  for (const auto& entry : playersAI) {
    engine::GameObject* go = entry.get();
    // The roster also holds human soldiers and may hold destroyed objects; neither yields an
    // Enemy_Master, so both are skipped.
    Enemy_Master* hub = go ? go->GetComponent<Enemy_Master>() : nullptr;
    if (!hub) continue;
    hub->stopAI = stop;
    if (Enemy_Reset* reset = go->GetComponent<Enemy_Reset>()) reset->CallEnemyReset();
  }
}

// ---- room membership and the leave road ---------------------------------------------------------------

void RoomController::OnPlayerEnteredRoom(const net::Player& player) {
  PostLocalLine(player.nickname(), " joined room");
}

void RoomController::OnPlayerLeftRoom(const net::Player& player) {
  RefreshPlayerList_AI();
  PostLocalLine(player.nickname(), " left room");
}

void RoomController::OnLeftRoom() {
  if (Nuvio_Control* hud = Nuvio_Control::Static()) {
    if (engine::GameObject* panel = hud->lostConnectionGO.get()) panel->SetActive(true);
  }
  StartRoutine(LoadMenuAfterLeaving());
}

engine::Routine RoomController::LoadMenuAfterLeaving() {
  // The wait runs as a routine of this controller, so the controller must stay alive for that
  // second or the menu scene is not loaded.
  co_await engine::WaitSeconds(1.f);
  engine::SceneManager::LoadScene(1);
}

void RoomController::OnPlayerPropertiesChanged(const net::Player& /*target*/,
                                               const net::PropertyChange& /*change*/) {
  // Whoever's properties changed, the local player's own values are read again, so the target
  // needs no test. Without "PlayerHP" both fields keep their values, and without "PlayerArmor"
  // only the armour does.
  const net::Player local = Net::LocalPlayer();
  const auto hp = PlayerInt(local, "PlayerHP");
  if (!hp) return;
  currentHP = *hp;
  currentArmor = PlayerInt(local, "PlayerArmor").value_or(currentArmor);
}
