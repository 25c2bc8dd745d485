// PlayerNetwork: the set-up of the owner's and the remote copies, the per-frame work and the small
// effect calls that the owner sends and the other copies replay.
#include "player/PlayerNetwork.h"

#include <algorithm>

#include "ai/Spawner.h"
#include "core/save/SaveManager.h"
#include "core/settings/GameSettings.h"
#include "core/sound/SoundController.h"
#include "economy/QuestController.h"
#include "match/Nuvio_Control.h"
#include "match/PlayerNetworkInfo.h"
#include "match/RakipSkinChange.h"
#include "match/RoomController.h"
#include "platform/engine/Engine.h"
#include "platform/net/Net.h"
#include "platform/net/NetView.h"
#include "player/ComboManager.h"
#include "player/FPSController.h"
#include "player/FPSMouseLook.h"
#include "player/FPSWeapon.h"
#include "player/SoldierAnimation.h"

using net::Net;

// OwnerSetup raises it with the result of MainCamera, so listeners must accept a null camera.
thread_local engine::Event<engine::Camera*> PlayerNetwork::OnPlayerSpawn;

namespace {

// An unset or destroyed object is skipped, which is why callers pass optional objects unchecked.
void Show(const engine::Ref<engine::GameObject>& go, bool show) {
  if (engine::GameObject* g = go.get()) g->SetActive(show);
}

}  // namespace

// The strings are the names that travel between clients: each must match the one given to RPC by
// the sending method, or the call finds no receiver.
void PlayerNetwork::AddRpcs(net::RpcTable& t) {
  t.Add("FireRemoteRPC", &PlayerNetwork::FireRemoteRPC);
  t.Add("DoReloadRemote", &PlayerNetwork::DoReloadRemote);
  t.Add("RecoveryParticleRPC", &PlayerNetwork::RecoveryParticleRPC);
  t.Add("PoolSpawnRPC", &PlayerNetwork::PoolSpawnRPC);
  t.Add("DamageRemote", &PlayerNetwork::DamageRemote);
  t.Add("DamageRemoteFromAI", &PlayerNetwork::DamageRemoteFromAI);
  t.Add("KillPlayer", &PlayerNetwork::KillPlayer);
  t.Add("KillPlayerYeni", &PlayerNetwork::KillPlayerYeni);
  t.Add("AddKillAI_Remote", &PlayerNetwork::AddKillAI_Remote);
  t.Add("KilledFromAI", &PlayerNetwork::KilledFromAI);
}

// ---- set-up ------------------------------------------------------------------------------------------

void PlayerNetwork::Start() {
  if (FPSController* move = GetComponent<FPSController>()) {
    originWalkSpeed = move->walkSpeed;
    originRunSpeed = move->runSpeed;
  }
  // The fallback name is built before GetString is called, so a random number is drawn even when a
  // saved name exists.
  ghostRakip0Isim =
      SaveManager::GetString("rakip0", "Player " + std::to_string(engine::Random::Range(0, 100000)));
  mapIndex = engine::SceneManager::GetActiveScene().buildIndex;
  ghostMode = SaveManager::GetInt("ghostMode", 0) != 0;
  net::NetView* v = view();
  if (v) v->setSynchronization(net::ViewSync::Unreliable);

  localMouseLook = GetComponent<FPSMouseLook>();
  fpsController = GetComponent<FPSController>();
  if (FPSController* move = fpsController.get()) move->pn = this;
  if (PlayerWeapons* weapons = playerWeapons.get()) {
    // The links are filled in before QuickSetup, so it already finds the soldier, its body and its
    // movement in place.
    weapons->playerNetwork = this;
    weapons->soldierAnimation = soldierAnimation;
    weapons->fpsController = fpsController;
    weapons->QuickSetup(isMine());
  }

  // Without a view the owner is a default Player, and the name, team and actor number below come
  // from that.
  const net::Player owner = v ? v->owner() : net::Player();
  gameObject().setName(owner.nickname());
  thisT = &transform();
  playerKilled = false;
  singleMode = SaveManager::GetInt("SingleMode", 0) == 1;
  gameObject().setLayer(singleMode ? kCampaignLayer : kLayer);

  // Both branches run before playerTeam and playerID are read from the owner, so code called from
  // them must not depend on either. thisT, singleMode and the layer are already set.
  if (isMine()) {
    OwnerSetup();
  } else {
    RemoteSetup();
  }

  // A missing "Team" property gives 0, which ChooseLook treats like team 2.
  playerTeam = PropInt(owner, "Team").value_or(0);
  playerID = owner.actorNumber();
  PlayerNetworkInfo* card = _playerNetworkInfo.get();
  if (card) card->playerID = playerID;

  nationFight = SaveManager::GetInt("NationMatch", 0) == 1;
  // In a nation match both countries come from this device's saved values and not from the owner's
  // properties, and the info card's country and name are not written here.
  if (nationFight) {
    ulkeInt = SaveManager::GetInt("UlkeInt", 0);
    rakipUlkeInt = SaveManager::GetInt("GelenUlke", 0);
    SetDostDusmanIsim();
    nationFightSkinUpdate = true;
  } else {
    ulkeInt = PropInt(owner, "UlkeInt").value_or(0);
    if (card) {
      card->countryID = ulkeInt;
      card->playerName = owner.nickname();
    }
    FlagUpdate();
  }

  StartRoutine(KursunIslemez());
  // Has to follow the reading of playerTeam and playerID, since the look is picked from both.
  ChooseLook();
  StartRoutine(DostDusmanIsimUpdate());
  if (Spawner* ghost = Spawner::Static()) ghost->TeamNewUpdate();
}

void PlayerNetwork::OwnerSetup() {
  StartRoutine(WeaponSetupControl());

  playerArmor = SaveManager::GetInt("ArmorValue", 150);
  // The starting values are published as player properties and also kept in currentHP and
  // currentArmor, so both begin equal. "Strike" goes back to 0 with them.
  net::Properties props;
  props["PlayerArmor"] = static_cast<std::int32_t>(playerArmor);
  props["PlayerHP"] = static_cast<std::int32_t>(hpOnStart);
  props["Strike"] = std::int32_t{0};
  Net::LocalPlayer().SetProperties(props);
  currentHP = hpOnStart;
  currentArmor = playerArmor;

  if (RakipSkinChange* skins = rakipSkinChangeScript.get()) skins->setEnabled(true);
  Nuvio_Control* hud = Nuvio_Control::Static();
  if (hud) {
    Show(hud->PanelTDM, false);
    Show(hud->scoreboardPanelFFA, false);
    Show(hud->inGamePanel, true);
    Show(hud->canvasObje, true);
  }
  if (SoundController* sounds = SoundController::Static()) sounds->PlayStart();

  Show(firstPersonView, true);
  // The owner sees the first-person view, so its own third-person body is switched off;
  // RemoteSetup does the reverse.
  if (SoldierAnimation* body = soldierAnimation.get()) body->gameObject().SetActive(false);
  if (PlayerWeapons* weapons = playerWeapons.get()) {
    if (engine::GameObject* cam = weapons->playerCamera.get())
      cameraMouseLook = cam->GetComponent<FPSMouseLook>();
  }
  Show(nameLabelTransform, false);
  // LadderScript reacts only to colliders with this tag, so the owner could not climb without it.
  gameObject().setTag("Player");

  if (hud) {
    if (!hud->tutorActive) Show(hud->healthButtonGO, true);
    hud->sonucAnnouncerAktif = true;
  }
  if (QuestController* quests = QuestController::instance()) quests->QuestTypeReset();
  if (hud) {
    hud->SkillUpdate();
    hud->UlkeIsimUpdate();
  }
  GameSettings::mobileFiring = false;

  // MainCamera may replace mainCameraT, so the target bars take their camera only after this call.
  engine::Camera* cam = MainCamera();
  if (!OnPlayerSpawn.empty()) OnPlayerSpawn.Invoke(cam);
  if (hud) {
    hud->targetBarFollower.worldCamera = mainCameraT;
    Show(hud->killCamGO, false);
    Show(hud->playerHealthArmorGO, true);
    hud->KanEffectKapat();
  }
}

void PlayerNetwork::RemoteSetup() {
  // Switching the components off ends their own frame updates, but direct calls still work:
  // RemoteFrame goes on using playerWeapons to fire and to switch guns.
  for (engine::Component* c : std::initializer_list<engine::Component*>{
           localMouseLook.get(), fpsController.get(), comboManagerScript.get(), rakipSkinChangeScript.get(),
           playerWeapons.get()}) {
    if (c) c->setEnabled(false);
  }
  Show(firstPersonView, false);
  if (SoldierAnimation* body = soldierAnimation.get()) {
    // The body is made active and given its links before Setup runs, so Setup can use them.
    if (!body->gameObject().activeSelf()) body->gameObject().SetActive(true);
    body->playerWeapons = playerWeapons;
    body->playerNetwork = this;
    body->Setup();
  }
  StartRoutine(SetBoxesAfterSetup());
  if (RoomController* rc = GameSettings::rc.get()) rc->otherPlayers.emplace_back(this);
  Show(hitBoxForAI, false);
}

void PlayerNetwork::ChooseLook() {
  // Only the first look of team A is hidden here. When that one is also the choice, the Show
  // further down turns it back on.
  if (!teamALookGO.empty()) Show(teamALookGO[0], false);
  PlayerNetworkInfo* card = _playerNetworkInfo.get();
  if (card) card->teamID = playerTeam == 1 ? 1 : 2;
  const Objects& looks = playerTeam == 1 ? teamALookGO : teamBLookGO;
  // An empty list must leave here, as the remainder below would divide by zero. With three looks,
  // actor 4 gets index 1 and actor 6 gets index 0.
  if (looks.empty()) return;
  // Actor numbers are positive, so the index is within the three looks.
  const auto& look = looks[static_cast<std::size_t>(playerID) % looks.size()];
  Show(look, true);
  soldierBody0 = look;
}

engine::Routine PlayerNetwork::WeaponSetupControl() {
  // Six steps through the slots (the loadout wraps values above 3 to 1), so every gun is taken out once
  // and the soldier ends on its primary.
  for (int i = 0; i < 6; ++i) {
    // The first step is taken without a wait, so the six steps spread over about 0.25 s. The
    // counter is a static of GameSettings, not of this soldier, and only the owner's set-up starts
    // this routine.
    if (i > 0) co_await engine::WaitSeconds(0.05f);
    GameSettings::switchWeaponIndex += 1;
  }
}

engine::Routine PlayerNetwork::SetBoxesAfterSetup() {
  co_await engine::WaitSeconds(0.5f);
  SetBoxes();
}

engine::Routine PlayerNetwork::KursunIslemez() {
  // Not built yet: spawn protection comes with the respawn of a reused soldier.
  co_return;
}

// Keeps the cached camera while it is active and otherwise adopts the engine's current main
// camera. If there is none, the cache stays as it was and the caller gets null.
engine::Camera* PlayerNetwork::MainCamera() {
  engine::Camera* cam = mainCamera.get();
  if (!cam || !cam->isActiveAndEnabled()) {
    if (engine::Camera* current = engine::Camera::main()) {
      mainCamera = current;
      mainCameraT = &current->gameObject();
      cam = current;
    }
  }
  return cam && cam->isActiveAndEnabled() ? cam : nullptr;
}

// ---- per frame ---------------------------------------------------------------------------------------

void PlayerNetwork::Update() {
  int state = 0;
  if (isMine()) {
    if (FPSController* move = fpsController.get()) state = move->movementState;
  } else {
    RemoteFrame();
    if (SoldierAnimation* body = soldierAnimation.get()) state = body->movementState;
  }
  receivedMovementState = state;
  if (playerKilled) {
    if (audio::AudioSource* steps = walkingAudio.get(); steps && steps->isPlaying()) steps->Stop();
  } else if (state != movementStateLocal) {
    movementStateLocal = state;
    RestartFootsteps();
  }
}

void PlayerNetwork::RemoteFrame() {
  InterpolatePosition();
  // Covers a share of the remaining distance each frame: at 0.02 s and a smoother of 10 that is a
  // fifth. The clamp makes a long frame land on the target instead of overshooting it.
  smoothAimPos =
      engine::Lerp(smoothAimPos, aimPos, engine::Clamp01(engine::Time::deltaTime() * positionSmoother));
  // An aim point of exactly zero counts as no aim, so the soldier keeps its rotation.
  if (aimPos != engine::Vec3(0.f) && thisT) {
    const engine::Vec3 root = thisT->position();
    // The target is taken at the root's own height, so the body only turns and never tilts; the
    // camera looks at the real point and carries the up and down aim.
    thisT->LookAt(engine::Vec3(smoothAimPos.x, root.y, smoothAimPos.z));
    if (PlayerWeapons* weapons = playerWeapons.get()) {
      if (engine::GameObject* cam = weapons->playerCamera.get()) cam->transform().LookAt(smoothAimPos);
    }
  }
  PlayerWeapons* weapons = playerWeapons.get();
  if (isFiringRemote && weapons) weapons->FireRemote();
  // previousWeaponIndex is updated only when the loadout exists, so a change that arrives earlier
  // stays pending. The index is stored before SwitchWeaponRemote, which takes no argument.
  if (currentWeaponIndex != previousWeaponIndex && weapons) {
    previousWeaponIndex = currentWeaponIndex;
    weapons->globalWeaponIndex = currentWeaponIndex;
    weapons->SwitchWeaponRemote();
  }
  NameTagFrame();
}

// ---- effect calls ------------------------------------------------------------------------------------

bool PlayerNetwork::FromOwner(const net::RpcInfo& info, const char* call) const {
  const net::NetView* v = view();
  if (v && !v->isRoomView() && info.sender.actorNumber() == v->ownerActor()) return true;
  engine::Debug::LogWarning(std::string("PlayerNetwork: \"") + call + "\" on " + gameObject().name() +
                            " from actor " + std::to_string(info.sender.actorNumber()) +
                            " ignored: only the soldier's owner sends it");
  return false;
}

void PlayerNetwork::FireSingleRemote() {
  // Sent to the others only, so the sender's own copy does not replay a shot it has already shown.
  RPC("FireRemoteRPC", net::RpcTarget::Others);
}

void PlayerNetwork::FireRemoteRPC(const net::RpcInfo& info) {
  if (!FromOwner(info, "FireRemoteRPC")) return;
  if (PlayerWeapons* weapons = playerWeapons.get()) weapons->FireRemote();
}

// Called by the first-person gun's Reload after any extra delay, so the other copies start their
// reload along with the owner's clip and not when the magazine runs empty.
void PlayerNetwork::DoReload() {
  RPC("DoReloadRemote", net::RpcTarget::Others);
}

void PlayerNetwork::DoReloadRemote(const net::RpcInfo& info) {
  if (!FromOwner(info, "DoReloadRemote")) return;
  PlayerWeapons* weapons = playerWeapons.get();
  // The selected gun only shows and sounds the reload. It neither moves rounds nor calls DoReload,
  // so nothing is sent back.
  if (FPSWeapon* gun = weapons ? weapons->currentSelectedWeapon.get() : nullptr) gun->ReloadNetworkSync();
}

void PlayerNetwork::RecoveryParticleRemote() {
  RPC("RecoveryParticleRPC", net::RpcTarget::Others);
}

void PlayerNetwork::RecoveryParticleRPC(const net::RpcInfo& info) {
  if (!FromOwner(info, "RecoveryParticleRPC")) return;
  Show(recoveryGO, true);
  if (audio::ParticleSystem* effect = recoveryParticle.get()) {
    // Stopping and clearing first makes a second recovery during a running effect start from the
    // beginning, with no particles left over from the first.
    effect->Stop();
    effect->Clear();
    effect->Play();
  }
}
