/*
 * Runs one engine through two GPS_QIM objects in turn, checking that the first stays the static
 * instance with its saved level, then calls its save, load and leaderboard methods.
 */
#include "player/GPS_QIM.h"

#include <gtest/gtest.h>

#include "core/save/SaveManager.h"
#include "platform/engine/Engine.h"

TEST(GPS_QIM, ALaterCopyDestroysItselfAndTheFirstKeepsTheSavedLevel) {
  engine::Engine e;
  {
    engine::Engine::ConstructionScope scope(e);
    e.CreateGameObject("SaveManager")->AddComponent<SaveManager>();
  }
  // Stored before the component exists, so the level is there to read by the first check.
  SaveManager::SetInt("PlayerLVL", 7);
  auto* first = e.CreateGameObject("GPS_QIM")->AddComponent<GPS_QIM>();
  e.Step(0.02f);
  EXPECT_EQ(GPS_QIM::Static(), first);
  EXPECT_EQ(first->playerLevel, 7);

  e.CreateGameObject("GPS_QIM")->AddComponent<GPS_QIM>();  // a later scene's copy
  e.Step(0.02f);
  EXPECT_EQ(GPS_QIM::Static(), first);
  int copies = 0;
  // A name match adds 1, so a surviving second object would make this 2.
  for (engine::GameObject* go : e.AllObjects()) copies += go->name() == "GPS_QIM";
  EXPECT_EQ(copies, 1);

  first->SaveDataToCloud();
  EXPECT_EQ(first->kaydedilecekData, "7");
  first->LoadData("abc");
  EXPECT_TRUE(e.log().Contains("Data Loaded: abc"));
  first->ShowLeaderboard();  // reaches no service
}
