// The record of one weapon model an online bot can carry: a plain data holder with no behaviour. The
// bot identity copies it into the bot's attack and sound components when it arms the bot.
#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/ui/MeshRenderer.h"

class Enemy_Weapon : public engine::Component {
 public:
  engine::Ref<ui::MeshRenderer> muzzleFlash;  // the model's muzzle-flash mesh; none by default
  audio::ClipRef fireSound;                   // the shot sound; none by default
  int damage = 0;
  int bulletClip = 0;
  float attackRate = 0.1f;  // seconds between shots
};
