// The legacy web database's leaderboard screen: the row widgets the client fills.
//
// Callers may rely on: Static() is the screen created last on this client (set at creation), nullptr
// once it is gone.
#pragma once

#include <vector>

#include "match/PlayerInfo.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

class VornakLeaderboard : public engine::Component {
 public:
  static VornakLeaderboard* Static();

  std::vector<engine::Ref<PlayerInfo>> playerInfos;

  void Awake() override;
};
