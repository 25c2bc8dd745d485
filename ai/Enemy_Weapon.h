// The record of one weapon model an online bot can carry: a plain data holder with no behaviour. The
// bot identity copies it into the bot's attack and sound components when it arms the bot.
#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

class Enemy_Weapon : public engine::Component {
 public:
  engine::Ref<engine::GameObject> muzzleFlash;  // the model's muzzle-flash mesh object; none by default
  std::string fireSound;                        // clip name; empty by default
  int damage = 0;
  int bulletClip = 0;
  float attackRate = 0.1f;  // seconds between shots
};
