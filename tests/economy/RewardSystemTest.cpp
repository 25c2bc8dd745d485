/*
 * Loads real match scenes to check the lifetime of the per-match reward counters. The component
 * starts disabled and is reachable through Static() only after it is enabled and a frame has run;
 * a new scene brings a new, zeroed one.
 */
#include <gtest/gtest.h>

#include "core/save/SaveManager.h"
#include "economy/RewardSystem.h"
#include "platform/engine/Engine.h"
#include "scenes/MapSceneBuilder.h"

namespace {

constexpr float kFrame = 1.f / 60.f;

}  // namespace

TEST(RewardSystem, EachMatchSceneHasFreshCountersSwitchedOffUntilTheHandOverAndResetleClearsAll) {
  engine::Engine e;
  {
    engine::Engine::ConstructionScope scope(e);
    // Kept across loads because the store is used after the first scene load and a second one
    // follows.
    e.CreateGameObject("SaveManager")->AddComponent<SaveManager>()->IsDontDestroyOnLoad = true;
  }
  MapSceneBuilder::RegisterScenes(e);
  engine::SceneManager::LoadScene("Ice Town");
  e.StepFrames(2, kFrame);
  engine::GameObject* uiRoot = e.Find(MapSceneBuilder::kUiRootPath);
  ASSERT_TRUE(uiRoot);
  RewardSystem* counters = uiRoot->GetComponent<RewardSystem>();
  ASSERT_TRUE(counters);
  EXPECT_FALSE(counters->enabled());
  EXPECT_EQ(RewardSystem::Static(), nullptr);

  counters->setEnabled(true);  // the HUD's hand-over
  // Enabling alone is not relied on: the static is read after a frame.
  e.Step(kFrame);
  ASSERT_EQ(RewardSystem::Static(), counters);
  counters->killSayisi = 5;
  counters->doubleSayisi = 2;
  counters->tripleSayisi = 1;
  counters->quadroSayisi = 1;
  counters->pentaSayisi = 1;
  counters->headshotSayisi = 3;
  counters->victorySayisi = 1;
  SaveManager::SetInt("ToplananEXP", 21);
  counters->RewardResetle();
  EXPECT_EQ(counters->killSayisi + counters->doubleSayisi + counters->tripleSayisi + counters->quadroSayisi +
                counters->pentaSayisi + counters->headshotSayisi + counters->victorySayisi,
            0);
  // The default of -1 shows that the reset stored a 0.
  EXPECT_EQ(SaveManager::GetInt("ToplananEXP", -1), 0);

  // The next match scene holds a new component; the old one's counters are gone with it.
  engine::SceneManager::LoadScene("Harbor");
  e.StepFrames(2, kFrame);
  // The old component no longer answers, and the new one is still switched off.
  EXPECT_EQ(RewardSystem::Static(), nullptr);
  EXPECT_EQ(e.Find(MapSceneBuilder::kUiRootPath)->GetComponent<RewardSystem>()->killSayisi, 0);
}
