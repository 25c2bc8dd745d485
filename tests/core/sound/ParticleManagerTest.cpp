/*
 * Checks that ParticleManager plays hit effects from a ring of particle systems and single effects
 * on demand. Each hit moves the system at the ring's counter to the hit point, turns it along the
 * normal, plays it and advances the counter. The fixture fills only the blood ring, with four
 * systems.
 */
#include <gtest/gtest.h>

#include "core/sound/ParticleManager.h"
#include "platform/audio/AudioRecorder.h"
#include "platform/engine/Engine.h"

using audio::AudioRecorder;
using audio::ParticleSystem;

class ParticleManagerTest : public ::testing::Test {
 protected:
  engine::Engine engine;
  ParticleManager* pm = nullptr;
  std::vector<ParticleSystem*> blood;
  void SetUp() override {
    engine::Engine::ConstructionScope scope(engine);
    pm = engine.CreateGameObject("Particles")->AddComponent<ParticleManager>();
    for (int i = 0; i < 4; ++i) {
      blood.push_back(engine.CreateGameObject("Blood" + std::to_string(i))->AddComponent<ParticleSystem>());
      pm->bloodParticles.push_back(blood.back());
    }
  }
};

TEST_F(ParticleManagerTest, ARingOfFourHitFiveTimesReusesTheFirst) {
  // The hits use slots 0, 1, 2, 3 and 0 again. Slot 0 therefore ends at x = 4, where the fifth hit
  // was, and the counter stands at 1.
  for (int i = 0; i < 5; ++i) pm->BloodParticle(engine::Vec3(static_cast<float>(i), 0, 0), engine::vec3::up);
  EXPECT_EQ(blood[0]->playCount(), 2);
  EXPECT_EQ(blood[1]->playCount(), 1);
  EXPECT_EQ(blood[0]->transform().position(), engine::Vec3(4, 0, 0));
  EXPECT_NEAR(engine::AngleBetween(blood[0]->transform().forward(), engine::vec3::up), 0.f, 1e-3f);
  EXPECT_EQ(pm->bloodCounter, 1);
  EXPECT_EQ(ParticleManager::Static(), pm);
}

TEST_F(ParticleManagerTest, AMissingSlotOrAnEmptyRingDoesNothing) {
  pm->bloodParticles[0] = nullptr;
  pm->BloodParticle(engine::vec3::zero, engine::vec3::up);
  EXPECT_EQ(pm->bloodCounter, 0) << "the ring does not move";
  // The fixture adds no concrete particles, so this call meets an empty ring.
  pm->ConcreteParticle(engine::vec3::zero, engine::vec3::up);
  pm->bloodCounter = 17;  // a stale counter is taken back into the ring
  pm->bloodParticles[0] = blood[0];
  // The stale 17 goes back to slot 0, not to 17 % 4 = 1, so the first system plays. It is the only
  // effect recorded in this test.
  pm->BloodParticle(engine::vec3::zero, engine::vec3::up);
  EXPECT_EQ(blood[0]->playCount(), 1);
  EXPECT_EQ(AudioRecorder::Current().effects().size(), 1u);
}

TEST_F(ParticleManagerTest, SingleEffectsSwitchTheirObjectOnFirst) {
  auto* holder = engine.CreateGameObject("CashGO");
  auto* cash = engine.CreateGameObject("Cash", &holder->transform())->AddComponent<ParticleSystem>();
  // The particle system is a child of this object and is inactive with it, so the holder has to be
  // switched on before it can play.
  holder->SetActive(false);
  pm->cash = cash;
  pm->cashGO = holder;
  pm->Cash();
  EXPECT_TRUE(holder->activeSelf());
  EXPECT_EQ(cash->playCount(), 1);
  pm->levelUpParticle = cash;
  // Called by name through the method table. It uses the same particle system as the cash effect,
  // so the count goes from 1 to 2.
  pm->Methods().Call(*pm, "PlayLevelUpParticles");
  EXPECT_EQ(cash->playCount(), 2);
  EXPECT_TRUE(ParticleManager::HaveIndex(pm->bloodParticles, 3));
  EXPECT_FALSE(ParticleManager::HaveIndex(pm->bloodParticles, 4));
}
