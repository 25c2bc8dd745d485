// An AI fighter's attack: melee hits and aimed shots at soldiers of the other team.
//
// Callers may rely on: AttackDamage is the damage of one hit (100 unless the fighter's weapon or
// difficulty sets another); the kill camera shows it for a bot that killed the local soldier.
#pragma once

#include "platform/engine/Component.h"

class Enemy_Attack : public engine::Component {
 public:
  int AttackDamage = 100;
};
