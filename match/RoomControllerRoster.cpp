// RoomController: the roster of soldiers and bots, the bots' records in room properties, and the calls
// that copy count changes into every client's identity cards.
#include <algorithm>
#include <cstdint>
#include <utility>

#include "core/settings/GameSettings.h"
#include "match/AIPlayerIDBase.h"
#include "match/MatchRoomKeys.h"
#include "match/PlayerNetworkInfo.h"
#include "match/RoomController.h"
#include "platform/engine/Engine.h"
#include "platform/net/Net.h"
#include "player/PlayerNetwork.h"

using net::Net;

namespace {

// A count sent on for a bot or a human: the next value of `count`, kept where an int holds it.
std::int32_t Next(int count) {
  // Saturates instead of wrapping: 4 gives 5, but INT32_MAX stays as it is.
  return count < INT32_MAX ? count + 1 : count;
}

// Gate for the bot getters. While it is false they return their last stored answer, so a
// disconnect does not turn shown names and counts into blanks.
bool Readable() {
  return Net::IsConnected() && Net::InRoom() && Net::State() != net::ConnectionState::Disconnecting;
}

// A human's own client may send its kill count and streak; everything else comes from the master.
bool MaySend(std::int32_t playerID, const net::RpcInfo& info, bool ownerMay) {
  // With ownerMay set, actor 3 may send for player 3 but not for player 4. Ids from AIPlayerIDBase
  // upward belong to bots and are accepted from the master alone.
  return info.senderWasMaster ||
         (ownerMay && playerID < AIPlayerIDBase && info.sender.actorNumber() == playerID);
}

void RefuseCall(const char* call, std::int32_t playerID, const net::RpcInfo& info) {
  engine::Debug::LogWarning(std::string("RoomController: ") + call + " for " + std::to_string(playerID) +
                            " from actor " + std::to_string(info.sender.actorNumber()) +
                            " ignored: the sender may not change that count");
}

}  // namespace

// ---- the roster -------------------------------------------------------------------------------------------

void RoomController::RefreshPlayerList_AI() {
  // Rebuilds every list from the tagged objects in the scene, so players who have joined or left
  // since the last call are picked up only here.
  playersAI.clear();
  for (engine::GameObject* go : engine().FindGameObjectsWithTag("Player")) playersAI.emplace_back(go);
  teamAPlayersAll.clear();
  teamBPlayersAll.clear();
  spectatorNames.clear();
  std::vector<std::pair<int, engine::GameObject*>> teamA, teamB;  // kills, entry
  for (const auto& entry : playersAI) {
    engine::GameObject* go = entry.get();
    const PlayerNetworkInfo* card = go ? go->GetComponent<PlayerNetworkInfo>() : nullptr;
    // An object without a card stays in playersAI but enters no team list, so code that walks
    // playersAI has to check for the card again.
    if (!card) continue;
    if (card->teamID == 1) {
      teamA.emplace_back(card->killCount, go);
    } else if (card->teamID == 2) {
      teamB.emplace_back(card->killCount, go);
    } else {
      if (!spectatorNames.empty()) spectatorNames += ", ";
      spectatorNames += card->playerName;
    }
  }
  // Used with a stable sort, so equal kills keep their roster order and rows do not swap places
  // between refreshes: kills of 3, 5, 3 become 5, then the first 3, then the second.
  const auto mostKillsFirst = [](const auto& a, const auto& b) { return a.first > b.first; };
  std::stable_sort(teamA.begin(), teamA.end(), mostKillsFirst);
  std::stable_sort(teamB.begin(), teamB.end(), mostKillsFirst);
  for (const auto& e : teamA) teamAPlayersAll.emplace_back(e.second);
  for (const auto& e : teamB) teamBPlayersAll.emplace_back(e.second);

  const auto team = PlayerInt(Net::LocalPlayer(), "Team");
  // Before the local player has a "Team" property the lists are already up to date, and the known
  // team is left alone.
  if (!team) return;
  // Remembered before it is overwritten. This method runs for every feed line, and the comparison
  // keeps the pass over all soldiers to real changes to team 1 or 2.
  const int before = GameSettings::ourTeam;
  ourTeam = *team;
  GameSettings::ourTeam = *team;
  if ((*team == 1 || *team == 2) && *team != before) {
    for (PlayerNetwork* soldier : engine().FindObjectsOfType<PlayerNetwork>()) soldier->SetBoxes();
  }
}

// Searches the roster as of the last refresh, so a soldier who appeared since then is not found.
// It returns every card with the id, since nothing here makes ids unique. The pointers are plain,
// so use them at once and do not store them.
std::vector<PlayerNetworkInfo*> RoomController::CardsOf(int playerID) const {
  std::vector<PlayerNetworkInfo*> out;
  for (auto it = playersAI.rbegin(); it != playersAI.rend(); ++it) {
    engine::GameObject* go = it->get();
    PlayerNetworkInfo* card = go ? go->GetComponent<PlayerNetworkInfo>() : nullptr;
    if (card && card->playerID == playerID) out.push_back(card);
  }
  return out;
}

// ---- bot records -------------------------------------------------------------------------------------

std::optional<std::string> RoomController::BotRecordKey(const std::string& family, int playerID) {
  // Only the six bot slots have records; any other id would name a key no match room keeps.
  if (playerID < AIPlayerIDBase || playerID - AIPlayerIDBase >= MatchRoomKeys::kBotSlots) return std::nullopt;
  return MatchRoomKeys::BotKey(family, playerID - AIPlayerIDBase);
}

void RoomController::AddBotsInfoToRoom(int playerID, const std::string& playerName, int countryID, int teamID,
                                       int weaponIndex) {
  if (Net::InRoom() && Net::IsMasterClient()) {
    // Whether a key exists depends on the id alone, not on the family, so this one test covers all
    // five dereferences below.
    if (BotRecordKey("AIName", playerID)) {
      net::Properties props;
      props[*BotRecordKey("AIName", playerID)] = playerName;
      props[*BotRecordKey("AICountry", playerID)] = static_cast<std::int32_t>(countryID);
      props[*BotRecordKey("AIWeapon", playerID)] = static_cast<std::int32_t>(weaponIndex);
      props[*BotRecordKey("AIKillCount", playerID)] = std::int32_t{0};
      props[*BotRecordKey("AIDeathCount", playerID)] = std::int32_t{0};
      Net::SetRoomProperties(props);
    } else {
      engine::Debug::LogError("RoomController.AddBotsInfoToRoom: " + std::to_string(playerID) +
                              " is not the id of a bot slot");
    }
  }
  JoinedTeamAI(teamID, playerName);
}

// Takes the count before the kill and adds the one itself: 4 is stored in the room and sent to the
// cards as 5. Passing an already raised count would add the kill twice.
void RoomController::AddAIKill(int playerID, int killCount) {
  if (!Net::InRoom() || !Net::IsMasterClient()) return;
  const auto key = BotRecordKey("AIKillCount", playerID);
  if (!key) return;
  net::Properties props;
  props[*key] = Next(killCount);
  Net::SetRoomProperties(props);
  if (view())
    RPC("AddAIKillToPlayerInfo", net::RpcTarget::All, static_cast<std::int32_t>(playerID), Next(killCount));
}

// Sends the count as given, without adding one, over the same remote call the bots use. Receivers
// accept it only from the master or from the player the id belongs to.
void RoomController::AddKillForPlayer(int playerID, int killCount) {
  RPC("AddAIKillToPlayerInfo", net::RpcTarget::All, static_cast<std::int32_t>(playerID),
      static_cast<std::int32_t>(killCount));
}

void RoomController::UpdateStrikeForPlayer(int playerID, int strikeCount) {
  RPC("UpdateStrikeToPlayerInfo", net::RpcTarget::All, static_cast<std::int32_t>(playerID),
      static_cast<std::int32_t>(strikeCount));
}

// Like AddAIKill, this expects the old value and adds one, while UpdateStrikeForPlayer passes on
// the final one.
void RoomController::UpdateStrikeForAI(int playerID, int strikeCount) {
  if (!Net::InRoom() || !Net::IsMasterClient()) return;
  const auto key = BotRecordKey("AIStrikeCount", playerID);
  if (!key) return;
  net::Properties props;
  props[*key] = Next(strikeCount);
  Net::SetRoomProperties(props);
  RPC("AddAIStrikeToPlayerInfo", net::RpcTarget::All, static_cast<std::int32_t>(playerID), Next(strikeCount));
}

// Here the count is the new total and is stored unchanged, unlike in AddAIKill.
void RoomController::AddAIDeath(int playerID, int deathCount) {
  if (!Net::InRoom() || !Net::IsMasterClient()) return;
  const auto deaths = BotRecordKey("AIDeathCount", playerID);
  if (!deaths) return;
  net::Properties props;
  props[*deaths] = static_cast<std::int32_t>(deathCount);
  // A death ends the streak. The key needs no test of its own because the id has just passed for
  // "AIDeathCount".
  props[*BotRecordKey("AIStrikeCount", playerID)] = std::int32_t{0};
  Net::SetRoomProperties(props);
  // No separate streak call follows, since the receiving method zeroes the streak along with
  // setting the deaths.
  RPC("AddAIDeathPlayerInfo", net::RpcTarget::All, static_cast<std::int32_t>(playerID),
      static_cast<std::int32_t>(deathCount));
}

std::optional<std::string> RoomController::GetAIName(int playerID) {
  if (!Readable()) return aiName;
  const auto key = BotRecordKey("AIName", playerID);
  const net::Value* v = key ? Net::RoomProperty(*key) : nullptr;
  // A missing or null record gives no name at all, while a record of some other type than text
  // gives "Unknown".
  if (!v || v->isNull()) {
    aiName = std::nullopt;
  } else if (const std::string* name = v->Get<std::string>()) {
    aiName = *name;
  } else {
    aiName = "Unknown";
  }
  return aiName;
}

namespace {
// An invalid id, a missing property and a value that is not a 32-bit integer all read as 0, so a
// caller cannot tell them from a real 0.
int BotInt(const std::optional<std::string>& key) {
  const net::Value* v = key ? Net::RoomProperty(*key) : nullptr;
  const std::int32_t* i = v ? v->Get<std::int32_t>() : nullptr;
  return i ? *i : 0;
}
}  // namespace

int RoomController::GetAICountryID(int playerID) {
  // The member doubles as the fallback: it is refreshed while the room can be read and returned
  // unchanged otherwise. The three getters below work the same way.
  if (Readable()) aiCountryID = BotInt(BotRecordKey("AICountry", playerID));
  return aiCountryID;
}

int RoomController::GetAIKillCount(int playerID) {
  if (Readable()) aiKillCount = BotInt(BotRecordKey("AIKillCount", playerID));
  return aiKillCount;
}

int RoomController::GetAIDeathCount(int playerID) {
  if (Readable()) aiDeathCount = BotInt(BotRecordKey("AIDeathCount", playerID));
  return aiDeathCount;
}

int RoomController::GetAIWeaponIndex(int playerID) {
  if (Readable()) aiWeaponIndex = BotInt(BotRecordKey("AIWeapon", playerID));
  return aiWeaponIndex;
}

void RoomController::AIRespawn() {
  if (!Net::InRoom() || !Net::IsMasterClient()) return;
  net::Properties props;
  props["AIspawn"] = std::int32_t{1};
  Net::SetRoomProperties(props);
}

// True only if the property exists and differs from 1, the value AIRespawn writes. A room without
// it answers false.
bool RoomController::IsRespanwable() const {
  const auto spawned = RoomInt("AIspawn");
  return spawned && *spawned != 1;
}

// ---- count copies ------------------------------------------------------------------------------------

void RoomController::AddAIKillToPlayerInfo(std::int32_t playerID, std::int32_t killCount,
                                           const net::RpcInfo& info) {
  // A refused call is logged and changes no card. The flag lets a human's own client through as
  // well as the master.
  if (!MaySend(playerID, info, true)) return RefuseCall("AddAIKillToPlayerInfo", playerID, info);
  // Sets a total instead of adding to one, so receiving the same call twice does no harm.
  for (PlayerNetworkInfo* card : CardsOf(playerID)) card->killCount = killCount;
}

void RoomController::UpdateStrikeToPlayerInfo(std::int32_t playerID, std::int32_t strikeCount,
                                              const net::RpcInfo& info) {
  if (!MaySend(playerID, info, true)) return RefuseCall("UpdateStrikeToPlayerInfo", playerID, info);
  for (PlayerNetworkInfo* card : CardsOf(playerID)) card->strike = strikeCount;
}

void RoomController::AddAIStrikeToPlayerInfo(std::int32_t playerID, std::int32_t strikeCount,
                                             const net::RpcInfo& info) {
  // The flag is false here, so only the master gets through, even when a human sends for their own
  // id.
  if (!MaySend(playerID, info, false)) return RefuseCall("AddAIStrikeToPlayerInfo", playerID, info);
  for (PlayerNetworkInfo* card : CardsOf(playerID)) card->strike = strikeCount;
}

void RoomController::AddAIDeathPlayerInfo(std::int32_t playerID, std::int32_t deathCount,
                                          const net::RpcInfo& info) {
  if (!MaySend(playerID, info, false)) return RefuseCall("AddAIDeathPlayerInfo", playerID, info);
  for (PlayerNetworkInfo* card : CardsOf(playerID)) {
    card->deathCount = deathCount;
    // Matches the zero AddAIDeath writes to the room, so cards and record agree after a death.
    card->strike = 0;
  }
}
