// Whole match clients (tests/match/MatchWorld.h) in which the room's bots play: helpers that call the
// bot spawner as the team choice will, find a client's copies of the bots by slot, and read what the
// feed and the bots' records show.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ai/Enemy_Attack.h"
#include "ai/Enemy_Health.h"
#include "ai/Enemy_Master.h"
#include "ai/Enemy_Reset.h"
#include "ai/Mob.h"
#include "match/AIPlayerIDBase.h"
#include "match/Networked_Spawner.h"
#include "platform/ui/ColorMarkup.h"
#include "tests/match/MatchWorld.h"

namespace bottest {

using engine::Engine;
using matchtest::MatchWorld;
using matchtest::RoomRequest;
using net::Net;

inline RoomRequest Harbor(float round = 300.f) {
  return {.room = "R", .map = "Harbor", .mode = "TDM", .roundDuration = round};
}

class BotWorld : public MatchWorld {
 public:
  int Client(const std::string& name, const RoomRequest& r = Harbor(),
             const std::function<void()>& save = {}) {
    const int c = AddClient(name, save);
    JoinAndSetUp(c, r);
    return c;
  }

  // The team choice's call of the bot spawner.
  void SpawnMobs(int client, int team) {
    WithRc(client, [&](RoomController& rc) {
      ASSERT_TRUE(rc.networkedSpawner);
      rc.networkedSpawner->SpawnMobs(team);
    });
  }

  // The current client's copy of the bot of `slot`; nullptr when it has none (yet).
  static Enemy_Master* Bot(int slot) {
    for (Mob* mob : Engine::Current().FindObjectsOfType<Mob>(true)) {
      const auto* card = mob->GetComponent<PlayerNetworkInfo>();
      if (card && card->playerID == AIPlayerIDBase + slot) return mob->GetComponent<Enemy_Master>();
    }
    return nullptr;
  }
  static int BotCount() { return static_cast<int>(Engine::Current().FindObjectsOfType<Mob>(true).size()); }

  // The feed's lines as a player reads them: "killer [icon] victim" or the whole notice.
  static std::vector<std::string> Feed(const RoomController& rc) {
    std::vector<std::string> out;
    for (const auto& l : rc.actionReports) {
      const std::string left = ui::ColorMarkup::Strip(l.leftText),
                        right = ui::ColorMarkup::Strip(l.rightText);
      out.push_back(l.middleText < 0 ? left + right
                                     : left + " [" + std::to_string(l.middleText) + "] " + right);
    }
    return out;
  }
};

}  // namespace bottest
