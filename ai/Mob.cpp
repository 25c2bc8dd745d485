/*
 * Gives an online bot its identity on each client and moves its thinking to whichever client is
 * master. The id arrives by a buffered remote call; IdentityFetch then uses it to read the room's
 * records into the identity card, and SetNameFlag and GetWeaponIndex turn the card into a label, a
 * flag and a weapon. The delays in the fetch give the id time to arrive, and fetched_ with
 * fetchedId_ reveal when it came too late. OnMasterClientSwitched repeats the master's part of
 * Start, then fetches and sends again.
 */
#include "ai/Mob.h"

#include <string>

#include "ai/Enemy_Attack.h"
#include "ai/Enemy_DestinationReached.h"
#include "ai/Enemy_Detection.h"
#include "ai/Enemy_Dismemberment.h"
#include "ai/Enemy_Health.h"
#include "ai/Enemy_Master.h"
#include "ai/Enemy_NavPause.h"
#include "ai/Enemy_NavPursue.h"
#include "ai/Enemy_NavWander.h"
#include "ai/Enemy_Reset.h"
#include "ai/Enemy_Sounds.h"
#include "ai/Enemy_Weapon.h"
#include "core/settings/GameSettings.h"
#include "match/AIPlayerIDBase.h"
#include "match/MatchRoomKeys.h"
#include "match/Networked_Spawner.h"
#include "match/PlayerNetworkInfo.h"
#include "match/RoomController.h"
#include "platform/engine/Engine.h"
#include "platform/net/Net.h"
#include "platform/ui/ColorMarkup.h"

using net::Net;

namespace {
void Enable(engine::Component* c) {
  if (c) c->setEnabled(true);
}
}  // namespace

void Mob::CacheSiblings() {
  // A component the bot lacks leaves a null reference, which is why later uses test each one
  // first.
  enemyMaster = GetComponent<Enemy_Master>();
  enemyHealth = GetComponent<Enemy_Health>();
  enemyAttack = GetComponent<Enemy_Attack>();
  enemyNavWander = GetComponent<Enemy_NavWander>();
  enemyDestinationReached = GetComponent<Enemy_DestinationReached>();
  enemyNavPursue = GetComponent<Enemy_NavPursue>();
  enemyDetection = GetComponent<Enemy_Detection>();
  enemyNavPause = GetComponent<Enemy_NavPause>();
  enemyReset = GetComponent<Enemy_Reset>();
  enemySound = GetComponent<Enemy_Sounds>();
  navMashAgent = GetComponent<nav::NavMeshAgent>();
  dismemberment = GetComponent<Enemy_Dismemberment>();
  myAnimator = GetComponent<anim::Animator>();
  playerNetworkInfo = GetComponent<PlayerNetworkInfo>();
}

void Mob::OnEnable() {
  CacheSiblings();
  if (Enemy_Master* hub = enemyMaster.get()) {
    hub->EventEnemyDie.Subscribe(this, &Mob::HideLabel);
    hub->EventEnemyReset.Subscribe(this, &Mob::OnReset);
  }
}

void Mob::OnDisable() {
  if (Enemy_Master* hub = enemyMaster.get()) {
    hub->EventEnemyDie.Unsubscribe(this, &Mob::HideLabel);
    hub->EventEnemyReset.Unsubscribe(this, &Mob::OnReset);
  }
}

void Mob::Start() {
  // The master does not fetch here; its copy runs IdentityFetch when OnMasterClientSwitched finds
  // it holding the role.
  if (Net::IsMasterClient()) {
    Enable(enemyNavPause.get());
    Enable(enemyNavWander.get());
    Enable(enemyDetection.get());
    Enable(enemyDestinationReached.get());
    Enable(enemyNavPursue.get());
  } else {
    StartRoutine(IdentityFetch());
  }
  if (RoomController* rc = RoomController::Static()) rc->RefreshPlayerList_AI();
}

engine::Routine Mob::IdentityFetch() {
  co_await engine::WaitSeconds(kFetchDelay);
  PlayerNetworkInfo* card = playerNetworkInfo.get();
  RoomController* rc = RoomController::Static();
  if (card && rc) {
    // Read after the delay, so an id that arrives during the wait is the one used.
    const int id = card->playerID;
    // Set only once the records are being read: an id that arrives earlier needs no second fetch,
    // because this one will pick it up.
    fetched_ = true;
    fetchedId_ = id;
    card->playerName = rc->GetAIName(id).value_or("");
    card->countryID = rc->GetAICountryID(id);
    card->killCount = rc->GetAIKillCount(id);
    card->deathCount = rc->GetAIDeathCount(id);
  }
  // The two calls below run even when the card or the controller was missing above; each makes its
  // own checks.
  co_await engine::WaitSeconds(kFlagDelay);
  SetNameFlag();
  GetWeaponIndex();
}

void Mob::SendInfoToOthers(int playerID) {
  RPC("Remote_SendInfoToOthers", net::RpcTarget::AllBuffered, static_cast<std::int32_t>(playerID));
}

void Mob::Remote_SendInfoToOthers(std::int32_t playerID, const net::RpcInfo& info) {
  // The upper bound is excluded: with six slots, base + 5 passes and base + 6 is refused.
  const bool botId = playerID >= AIPlayerIDBase && playerID < AIPlayerIDBase + MatchRoomKeys::kBotSlots;
  if (!info.senderWasMaster || !botId) {
    engine::Debug::LogWarning("Mob: \"Remote_SendInfoToOthers\"(" + std::to_string(playerID) + ") on " +
                              gameObject().name() + " from actor " +
                              std::to_string(info.sender.actorNumber()) +
                              " ignored: " + (botId ? "the sender is not the master" : "not a bot's id"));
    return;
  }
  PlayerNetworkInfo* card = playerNetworkInfo.get();
  if (!card) return;
  card->playerID = playerID;
  // The records were read for another id (the buffered call came late): read them again.
  if (fetched_ && fetchedId_ != playerID && gameObject().activeInHierarchy()) StartRoutine(IdentityFetch());
}

bool Mob::TeamMate() const {
  const PlayerNetworkInfo* card = playerNetworkInfo.get();
  // Without a card the bot is no team-mate, so its label stays hidden.
  return card && card->teamID == GameSettings::ourTeam;
}

void Mob::ShowLabel(bool show) {
  if (engine::GameObject* label = nameLabelTransform.get()) label->SetActive(show);
}

void Mob::HideLabel() {
  ShowLabel(false);
}

void Mob::OnReset() {
  if (Enemy_Attack* attack = enemyAttack.get()) attack->waitForAttack = engine::Random::Range(0.5f, 1.f);
  if (TeamMate()) ShowLabel(true);
}

void Mob::SetNameFlag() {
  // Leaves before the flag code, so a bot of another team keeps whatever flag material it had.
  if (!TeamMate()) return ShowLabel(false);
  const PlayerNetworkInfo* card = playerNetworkInfo.get();
  if (ui::Label* label = nameLabel.get(); label && card) {
    // Escaped so that markup characters inside a name are shown as text and not interpreted.
    label->setText(ui::ColorMarkup::Escape(card->playerName));
    label->setColor(kFriendLabel);
  }
  ShowLabel(true);
  // The flag is decoration: a missing list or an index it does not hold leaves the template's.
  if (!card) return;
  // Ids start at AIPlayerIDBase, so base + 2 uses material 2.
  const int slot = card->playerID - AIPlayerIDBase;
  ui::MeshRenderer* flag = playerFlagMeshRenderer.get();
  if (!flag || slot < 0 || slot >= static_cast<int>(dostFlagMaterial.size())) return;
  if (card->countryID < 0 || card->countryID >= static_cast<int>(bayrakTextures.size())) return;
  const std::shared_ptr<ui::Material>& material = dostFlagMaterial[static_cast<std::size_t>(slot)];
  if (!material) return;
  // The texture is written into a shared material, which changes every renderer that uses it; one
  // material per slot keeps two bots from overwriting each other's flag.
  material->mainTexture = bayrakTextures[static_cast<std::size_t>(card->countryID)];
  flag->setSharedMaterial(material);
}

void Mob::GetWeaponIndex() {
  PlayerNetworkInfo* card = playerNetworkInfo.get();
  RoomController* rc = RoomController::Static();
  if (!card || !rc) return;
  const int index = rc->GetAIWeaponIndex(card->playerID);
  if (index < 0 || index >= static_cast<int>(weapons.size())) {
    engine::Debug::LogWarning("Mob: " + gameObject().name() + " has no weapon model " +
                              std::to_string(index));
    return;
  }
  // Stored before the model is looked at, so the card holds the index even when that entry of
  // weapons is empty.
  card->weaponIndex = index;
  engine::GameObject* model = weapons[static_cast<std::size_t>(index)].get();
  if (!model) return;
  model->SetActive(true);
  selectedWeapon = model;
  const Enemy_Weapon* record = model->GetComponent<Enemy_Weapon>();
  // A model without a record is still shown and selected, but attack and sounds keep their earlier
  // figures.
  if (!record) return;
  if (Enemy_Attack* attack = enemyAttack.get()) {
    attack->bulletMuzzle = record->muzzleFlash;
    attack->AttackDamage = record->damage;
    attack->bulletClip = record->bulletClip;
    attack->attackRate = record->attackRate;
  }
  if (Enemy_Sounds* sounds = enemySound.get()) sounds->attack = record->fireSound;
}

void Mob::LateUpdate() {
  if (!TeamMate()) return;
  engine::GameObject* cam = mainCameraT.get();
  // The camera is looked up again only when the cached one is gone or inactive. The frame that
  // does so leaves the label unturned; the next one turns it.
  if (mainCamera && cam && cam->activeInHierarchy()) {
    if (engine::GameObject* label = nameLabelTransform.get())
      label->transform().LookAt(cam->transform().position());
    return;
  }
  mainCamera = engine::Camera::main();
  mainCameraT = mainCamera ? &mainCamera->gameObject() : nullptr;
}

void Mob::OnMasterClientSwitched(const net::Player&) {
  if (!Net::IsMasterClient()) {
    // One brain per bot: a client that lost the role stops walking its copy; the pose stream leads it.
    if (nav::NavMeshAgent* agent = navMashAgent.get(); agent && agent->isActiveAndEnabled())
      agent->ResetPath();
    // Cleared along with the path, so the hub does not go on reporting a route that this client no
    // longer walks.
    if (Enemy_Master* hub = enemyMaster.get()) hub->isOnRoute = false;
    return;
  }
  // From here on this client holds the role. Each Enable skips a missing component, so the same
  // steps suit bots with different parts.
  Enable(enemyNavPause.get());
  Enable(enemyNavWander.get());
  Enable(enemyDetection.get());
  Enable(enemyDestinationReached.get());
  Enable(enemyNavPursue.get());
  Enable(enemyAttack.get());
  Enable(myAnimator.get());
  if (Enemy_Dismemberment* limbs = dismemberment.get()) limbs->MemberObject();
  Enable(navMashAgent.get());
  if (RoomController* rc = RoomController::Static()) {
    if (Networked_Spawner* spawner = rc->networkedSpawner.get()) spawner->MasterDegisti();
  }
  // An inactive bot starts no fetch, but its id and collider tags are still sent below.
  if (gameObject().activeInHierarchy()) StartRoutine(IdentityFetch());
  // Sent again under the new master, and buffered so that later joiners get the id as well; the
  // handler accepts it because the sender now holds the role.
  if (const PlayerNetworkInfo* card = playerNetworkInfo.get()) SendInfoToOthers(card->playerID);
  if (Enemy_Reset* reset = enemyReset.get()) reset->SetColliderTags();
}
