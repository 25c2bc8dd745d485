/*
 * Restarts ready-made particle effects in place. Blood and concrete hits both go through Impact,
 * each with its own ring and counter, while the single effects go through Restart, most of them
 * after their holder object has been switched on. Every path checks for missing references first,
 * so a scene may leave effects unassigned.
 */
#include "core/sound/ParticleManager.h"

#include "core/singletons/LastWoken.h"

ParticleManager* ParticleManager::Static() {
  return LastWoken<ParticleManager>::Get();
}

void ParticleManager::Awake() {
  LastWoken<ParticleManager>::Set(this);
}

void ParticleManager::Impact(std::vector<engine::Ref<audio::ParticleSystem>>& ring, int& counter,
                             const engine::Vec3& point, const engine::Vec3& direction) {
  if (ring.empty()) return;
  // The increment below may leave the counter one past the end, and the wrap happens here on the
  // next hit: with 3 effects, the counter runs 0, 1, 2, 3, and the 3 becomes 0.
  if (counter < 0 || static_cast<std::size_t>(counter) >= ring.size()) counter = 0;
  audio::ParticleSystem* effect = ring[static_cast<std::size_t>(counter)].get();
  if (!effect) return;
  effect->transform().setPosition(point);
  effect->transform().setRotation(engine::LookRotation(direction));
  // Particles from an earlier hit are dropped before Play, so a reused effect does not carry them
  // to the new point.
  effect->Stop();
  effect->Clear();
  effect->Play();
  ++counter;
}

void ParticleManager::BloodParticle(const engine::Vec3& point, const engine::Vec3& direction) {
  Impact(bloodParticles, bloodCounter, point, direction);
}

void ParticleManager::ConcreteParticle(const engine::Vec3& point, const engine::Vec3& direction) {
  Impact(concreteParticles, concreteCounter, point, direction);
}

void ParticleManager::Restart(const engine::Ref<audio::ParticleSystem>& effect) {
  if (!effect) return;
  effect->Stop();
  effect->Clear();
  effect->Play();
}

void ParticleManager::SwitchOnAndRestart(const engine::Ref<engine::GameObject>& holder,
                                         const engine::Ref<audio::ParticleSystem>& effect) {
  // Switched on before the restart, so that an effect placed under the holder is active when Play
  // runs.
  if (holder) holder->SetActive(true);
  Restart(effect);
}

void ParticleManager::Cash() {
  SwitchOnAndRestart(cashGO, cash);
}
void ParticleManager::PlayConfetti() {
  SwitchOnAndRestart(confettiGO, confetti);
}
void ParticleManager::PlayKillCashParticles() {
  SwitchOnAndRestart(killCashGO, killCashParticle);
}
void ParticleManager::PlayRecoveryParticles() {
  SwitchOnAndRestart(recoveryGO, recoveryParticle);
}
void ParticleManager::PlayLevelUpParticles() {
  // No holder is switched on for this effect, unlike the other four single ones.
  Restart(levelUpParticle);
}
