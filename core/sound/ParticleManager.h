// The pool of impact particles (blood and wall hits, reused round-robin) and five single effects for
// rewards, celebrations and recovery. Static() is the manager created last.
//
// Callers may rely on: an impact takes the next effect of its ring (wrapping after the last), moves it
// to the hit point facing along the direction and restarts it; an empty ring or a missing effect in
// the slot does nothing (the ring does not move). The ring length bounds simultaneous impacts.
#pragma once

#include <vector>

#include "platform/audio/ParticleSystem.h"
#include "platform/engine/Engine.h"

class ParticleManager : public engine::Component {
 public:
  ENGINE_NAMED_METHODS(ParticleManager, engine::Component) {
    t.Add("Cash", &ParticleManager::Cash);
    t.Add("PlayConfetti", &ParticleManager::PlayConfetti);
    t.Add("PlayKillCashParticles", &ParticleManager::PlayKillCashParticles);
    t.Add("PlayRecoveryParticles", &ParticleManager::PlayRecoveryParticles);
    t.Add("PlayLevelUpParticles", &ParticleManager::PlayLevelUpParticles);
  }

  static ParticleManager* Static();

  std::vector<engine::Ref<audio::ParticleSystem>> bloodParticles;
  std::vector<engine::Ref<audio::ParticleSystem>> concreteParticles;
  int bloodCounter = 0;
  int concreteCounter = 0;
  engine::Ref<audio::ParticleSystem> cash, confetti, killCashParticle, recoveryParticle, levelUpParticle;
  engine::Ref<engine::GameObject> cashGO, confettiGO, killCashGO, recoveryGO;

  void BloodParticle(const engine::Vec3& point, const engine::Vec3& direction);
  void ConcreteParticle(const engine::Vec3& point, const engine::Vec3& direction);
  void Cash();
  void PlayConfetti();
  void PlayKillCashParticles();
  void PlayRecoveryParticles();
  void PlayLevelUpParticles();

  template <class C>
  static bool HaveIndex(const C& collection, int index) {
    return !collection.empty() && index >= 0 && static_cast<std::size_t>(index) < collection.size();
  }

  void Awake() override;

 private:
  static void Impact(std::vector<engine::Ref<audio::ParticleSystem>>& ring, int& counter,
                     const engine::Vec3& point, const engine::Vec3& direction);
  static void Restart(const engine::Ref<audio::ParticleSystem>& effect);
  static void SwitchOnAndRestart(const engine::Ref<engine::GameObject>& holder,
                                 const engine::Ref<audio::ParticleSystem>& effect);
};
