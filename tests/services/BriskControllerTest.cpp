/*
 * Follows the billboard advertising session through the calls the embedded service writes down:
 * camera handed over, session started, session ended. One test takes a match client through spawn
 * and scene changes, the other starts the initialising component alone on a bare engine. Both
 * compare call texts, so the wording of the record is part of what is checked.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/services/EmbeddedBillboardAds.h"
#include "services/BriskController.h"
#include "services/InitializeBriskSDK.h"
#include "tests/match/MatchWorld.h"

namespace {

using matchtest::MatchWorld;

// If another service is installed, the cast gives null and the caller gets a marker text, so
// comparisons fail readably instead of dereferencing null.
std::vector<std::string> BillboardCalls() {
  auto* billboards = dynamic_cast<services::EmbeddedBillboardAds*>(&services::BillboardAds::Current());
  return billboards ? billboards->calls() : std::vector<std::string>{"<not the embedded service>"};
}

int Count(const std::vector<std::string>& calls, const std::string& call) {
  return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

}  // namespace

TEST(BriskController, TheLocalSpawnHandsTheSoldiersCameraOverAndSceneZeroEndsTheSession) {
  MatchWorld w;
  const int a = w.AddClient("ann");
  w.Do(a, [] { BriskController::Initiliaze(); });  // as the advert manager's creation does
  w.JoinAndSetUp(a, {.offline = true});
  w.Spawn(a, 1);
  w.Step(2);

  EXPECT_TRUE(w.Logged(a, "Player spawned"));
  w.Do(a, [] {
    const PlayerNetwork* soldier = RoomController::Static()->ourPlayer.get();
    ASSERT_TRUE(soldier && soldier->mainCamera);
    const std::vector<std::string> calls = BillboardCalls();
    EXPECT_EQ(Count(calls, "SetMainCamera(" + soldier->mainCamera->gameObject().name() + ")"), 1);
    EXPECT_EQ(Count(calls, "Initialize(age Unknown, gender Unknown, no callback)"), 1);
    EXPECT_EQ(Count(calls, "Terminate()"), 0);
    engine::SceneManager::LoadScene(MapSceneBuilder::kStartScene);
  });
  w.Step(2);
  w.Do(a, [] {
    EXPECT_EQ(engine::SceneManager::GetActiveScene().buildIndex, 0);
    EXPECT_EQ(Count(BillboardCalls(), "Terminate()"), 1);
    // Other scene changes leave the session alone.
    engine::SceneManager::LoadScene(1);
  });
  w.Step(2);
  // The count stays at 1 after scene 1 loads, so one visit to scene 0 ends the session once.
  w.Do(a, [] { EXPECT_EQ(Count(BillboardCalls(), "Terminate()"), 1); });
}

TEST(InitializeBriskSDK, ItsStartGivesTheServiceItsCameraOrTheMainOne) {
  engine::Engine e;
  engine::Camera* main = nullptr;
  {
    // Both objects are built within one scope that closes before the first step, so the tagged
    // camera already exists when the component starts.
    engine::Engine::ConstructionScope scope(e);
    engine::GameObject* cam = e.CreateGameObject("Main Camera");
    cam->setTag("MainCamera");
    main = cam->AddComponent<engine::Camera>();
    e.CreateGameObject("BriskSDK")->AddComponent<InitializeBriskSDK>();
  }
  e.Step(1.f / 60.f);
  auto* sdk = e.FindObjectOfType<InitializeBriskSDK>();
  EXPECT_EQ(sdk->GameCamera.get(), main);
  EXPECT_EQ(BillboardCalls(),
            (std::vector<std::string>{"SetMainCamera(Main Camera)",
                                      "Initialize(age Unknown, gender Unknown, no callback)"}));
}
