/*
 * Turns the hub's events into one-shot clips. Spawn, hit and death first ask Networked() and stay
 * silent for an online bot, while PlayAttack does not ask; all four end in Play, which needs an
 * active source.
 */
#include "ai/Enemy_Sounds.h"

#include "ai/Enemy_Master.h"

void Enemy_Sounds::OnEnable() {
  enemyMaster = GetComponent<Enemy_Master>();
  if (Enemy_Master* hub = enemyMaster.get()) {
    hub->EventEnemyDie.Subscribe(this, &Enemy_Sounds::PlayDeath);
    hub->EventEnemyDeductHealth.Subscribe(this, &Enemy_Sounds::PlayHit);
  }
  // Comes after the hub is cached, because Networked() takes a missing hub for a local fighter and
  // a bot would then play its spawn clip.
  PlaySpawn();
}

void Enemy_Sounds::OnDisable() {
  if (Enemy_Master* hub = enemyMaster.get()) {
    hub->EventEnemyDie.Unsubscribe(this, &Enemy_Sounds::PlayDeath);
    hub->EventEnemyDeductHealth.Unsubscribe(this, &Enemy_Sounds::PlayHit);
  }
}

bool Enemy_Sounds::Networked() const {
  const Enemy_Master* hub = enemyMaster.get();
  return hub && hub->networked;
}

void Enemy_Sounds::Play(const audio::ClipRef& clip) {
  // A fighter between its death and its respawn may still hear calls; its source is quiet then.
  audio::AudioSource* source = _audioSource.get();
  if (source && source->isActiveAndEnabled()) source->PlayOneShot(clip);
}

void Enemy_Sounds::PlaySpawn() {
  const audio::AudioSource* source = _audioSource.get();
  if (source && !source->isPlaying() && !Networked()) Play(spawn);
}

// The five values go unused; they are there to match the event's signature.
void Enemy_Sounds::PlayHit(int, int, int, int, int) {
  const audio::AudioSource* source = _audioSource.get();
  if (source && !source->isPlaying() && !Networked()) Play(hit);
}

void Enemy_Sounds::PlayDeath() {
  if (!Networked()) Play(death);
}

void Enemy_Sounds::PlayAttack() {
  Play(attack);
}
