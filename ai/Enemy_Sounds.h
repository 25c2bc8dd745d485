// An AI fighter's sounds: spawn, hit, death and attack clips, each played as a one-shot on one source.
//
// Callers may rely on:
// - Enabled, it plays the spawn clip (PlaySpawn) and listens to EventEnemyDie (PlayDeath) and
//   EventEnemyDeductHealth (PlayHit); disabling unsubscribes both.
// - An online bot (hub networked) plays only its attack clip; any other fighter all four. Spawn and hit
//   never cut into a sound already playing on the source; death and attack always play.
#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

class Enemy_Master;

class Enemy_Sounds : public engine::Component {
 public:
  engine::Ref<audio::AudioSource> _audioSource;
  audio::ClipRef spawn, hit, attack, death;
  engine::Ref<Enemy_Master> enemyMaster;

  void OnEnable() override;
  void OnDisable() override;

  void PlaySpawn();
  void PlayHit(int health, int killerID, int killerTeamID, int killerWeaponID, int bodyPart);
  void PlayDeath();
  void PlayAttack();

 private:
  bool Networked() const;
  void Play(const audio::ClipRef& clip);
};
