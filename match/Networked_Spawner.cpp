/*
 * Fills a room with bots on the master and collects the existing ones on other clients. SpawnMobs
 * starts a routine that picks one of these two paths; the master's path calls CreateMod for each
 * slot with pauses between, and CreateMod draws an identity through IsimVer before it creates the
 * object. Slots 0 to 2 belong to team 1 and slots 3 to 5 to team 2.
 */
#include "match/Networked_Spawner.h"

#include "ai/Enemy_Reset.h"
#include "ai/Mob.h"
#include "core/save/SaveManager.h"
#include "core/singletons/LastWoken.h"
#include "match/AIPlayerIDBase.h"
#include "match/PlayerNetworkInfo.h"
#include "match/RoomController.h"
#include "platform/engine/Engine.h"
#include "platform/net/Net.h"

using net::Net;

Networked_Spawner* Networked_Spawner::Static() {
  return LastWoken<Networked_Spawner>::Get();
}

void Networked_Spawner::Awake() {
  LastWoken<Networked_Spawner>::Set(this);
}

void Networked_Spawner::SpawnMobs(int masterTeamID) {
  engine::Debug::Log("SpawnMobs");
  StartRoutine(Spawn(masterTeamID));
}

engine::Routine Networked_Spawner::Spawn(int masterTeamID) {
  RoomController* rc = RoomController::Static();
  if (rc) isRespawnable = rc->IsRespanwable();
  if (!Net::IsMasterClient() || !isRespawnable) {
    co_await FindMobs();
    co_return;
  }
  // Comes before the first wait, so the room is marked as filled while the bots are still being
  // created.
  rc->AIRespawn();
  // The enemy team first, the teams taking turns.
  static constexpr int kAfterTeamB[kSlots] = {0, 3, 1, 4, 2, 5};
  // Slot 3 comes first, a team 2 bot facing a master of another team; after that the teams
  // alternate.
  static constexpr int kAfterOther[kSlots] = {3, 0, 4, 1, 5, 2};
  const int* order = masterTeamID == 2 ? kAfterTeamB : kAfterOther;
  co_await engine::WaitSeconds(masterTeamID == 2 ? engine::Random::Range(3.f, 4.f)
                                                 : engine::Random::Range(1.f, 2.f));
  for (int i = 0; i < kSlots; ++i) {
    if (i > 0) co_await engine::WaitSeconds(engine::Random::Range(1.f, 2.f));
    const int slot = order[i];
    CreateMod(slot < 3 ? 1 : 2, slot);
  }
}

// Mobs are taken in the order the scene search returns them, so on this path an index in
// playersCurrent is not a bot's slot number. Entries beyond the mobs found keep their old value.
engine::Routine Networked_Spawner::FindMobs() {
  co_await engine::NextFrame();
  mobs.clear();
  for (Mob* mob : engine().FindObjectsOfType<Mob>()) mobs.emplace_back(mob);
  for (std::size_t i = 0; i < mobs.size() && i < playersCurrent.size(); ++i)
    playersCurrent[i] = &mobs[i]->gameObject();
  for (int i = 0; i < 5; ++i) {
    co_await engine::WaitSeconds(0.2f);
    if (RoomController* rc = RoomController::Static()) rc->ShowScoreboard();
  }
}

// Slot 4 reads "rakipName4" and "rakipUlke4". The slot is used as an index without a test here;
// CreateMod checks its range before calling.
void Networked_Spawner::IsimVer(int playerID, int teamID) {
  const std::string slot = std::to_string(playerID);
  // The default is drawn whether or not a name is saved, as the lookup takes it.
  const std::string fallback = "Player " + std::to_string(engine::Random::Range(0, 100000));
  olusanNames[static_cast<std::size_t>(playerID)] = SaveManager::GetString("rakipName" + slot, fallback);
  countryID[static_cast<std::size_t>(playerID)] = SaveManager::GetInt("rakipUlke" + slot, 0);
  const int weapon = engine::Random::Range(0, 10);
  if (RoomController* rc = RoomController::Static()) {
    rc->AddBotsInfoToRoom(AIPlayerIDBase + playerID, olusanNames[static_cast<std::size_t>(playerID)],
                          countryID[static_cast<std::size_t>(playerID)], teamID, weapon);
  }
}

void Networked_Spawner::CreateMod(int teamID, int playerID) {
  // Checked for each bot, because the room may have been left during the pauses between them.
  if (!Net::IsConnected() || !Net::InRoom() || Net::State() == net::ConnectionState::Disconnecting) return;
  if (playerID < 0 || playerID >= kSlots) return;
  const auto slot = static_cast<std::size_t>(playerID);
  // Both lists are emptied for each bot, so after the call only this slot holds an identity.
  olusanNames = std::vector<std::string>(kSlots);
  countryID = std::vector<int>(kSlots, 0);
  // The room's record is written before the object exists, and it stays written if a later step
  // returns early.
  IsimVer(playerID, teamID);
  RoomController* rc = RoomController::Static();
  if (!rc) return;
  const RoomController::Objects& points = teamID == 1 ? rc->teamASpawnPoints : rc->teamBSpawnPoints;
  if (points.empty()) return;
  const engine::GameObject* point =
      points[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(points.size())))].get();
  if (!point) return;
  engine::GameObject* bot = Net::InstantiateRoomObject(teamID == 1 ? kTemplateA : kTemplateB,
                                                       point->transform().position(), engine::IdentityQuat());
  playersCurrent[slot] = bot;
  if (!bot) return;
  auto* card = bot->GetComponent<PlayerNetworkInfo>();
  auto* mob = bot->GetComponent<Mob>();
  auto* reset = bot->GetComponent<Enemy_Reset>();
  if (!card || !mob || !reset) return;
  // The name is set before SendInfoToOthers, and the bot is armed last, once its identity and
  // collider tags are in place.
  card->playerName = olusanNames[slot];
  mob->SendInfoToOthers(AIPlayerIDBase + playerID);
  card->countryID = countryID[slot];
  reset->SetColliderTags();
  mob->SetNameFlag();
  mob->GetWeaponIndex();
}

void Networked_Spawner::MasterDegisti() {
  // A new master creates nothing: the bots belong to the room and its thinking moves with them.
}
