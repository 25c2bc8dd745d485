// The identity card on every soldier and bot object of a match (every object tagged "Player" carries
// one): team, name, player id, the round's kills and deaths, country, kill streak and a bot's weapon.
// No behaviour: the soldier and the bot spawner fill it, the match controller's count calls update it
// on every client, the roster and the scoreboard read it.
#pragma once

#include <string>

#include "platform/engine/Component.h"

class PlayerNetworkInfo : public engine::Component {
 public:
  int teamID = 0;  // 0 none or spectator, 1 team A, 2 team B
  std::string playerName;
  int playerID = 0;  // a human's actor number; a bot's AIPlayerIDBase + slot
  int killCount = 0;
  int deathCount = 0;
  int countryID = 0;    // country (flag) index
  int strike = 0;       // current kill streak
  int weaponIndex = 0;  // a bot's weapon model, 0 to 9
};
