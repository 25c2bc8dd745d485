/*
 * Instantiates the room controller template first with no map loaded and then once in each shipped
 * map's scene. The clone takes its spawn point arrays from the scene that is loaded at that
 * moment, so their lengths are compared with the map's own lists. The sibling components and the
 * welcome camera are checked on the same clone.
 */
#include <gtest/gtest.h>

#include "core/settings/OptionsSettings.h"
#include "match/MultiplayerChat.h"
#include "match/Networked_Spawner.h"
#include "match/RoomController.h"
#include "match/RoomUI.h"
#include "match/Scoreboard.h"
#include "match/SpawnManager.h"
#include "platform/engine/Engine.h"
#include "platform/net/NetView.h"
#include "player/BuyMenu.h"
#include "player/FPSMouseLook.h"
#include "scenes/MapSceneBuilder.h"
#include "scenes/RoomControllerBuilder.h"

TEST(RoomControllerBuilder, TheTemplateCarriesTheControllerItsSiblingsAndArraysAsLongAsTheMapsLists) {
  engine::Engine e;
  MapSceneBuilder::RegisterScenes(e);
  RoomControllerBuilder::Register(e);

  // Without a map scene the arrays are empty.
  engine::GameObject* bare = e.Instantiate(RoomControllerBuilder::kTemplateName);
  ASSERT_TRUE(bare);
  EXPECT_EQ(bare->name(), "_RoomController(Clone)");
  EXPECT_TRUE(bare->GetComponent<RoomController>()->teamASpawnPoints.empty());
  // The bare clone goes before the loop, so it is not around when the maps load.
  e.Destroy(bare);

  for (const MapData& map : MapRegistry::Shipped().maps()) {
    SCOPED_TRACE(map.MapName);
    engine::SceneManager::LoadScene(map.MapName);
    e.Step(1.f / 60.f);
    // Must follow the load: an instance made earlier would have the empty arrays seen above.
    engine::GameObject* go = e.Instantiate(RoomControllerBuilder::kTemplateName);
    auto* rc = go->GetComponent<RoomController>();
    ASSERT_TRUE(rc);
    EXPECT_EQ(rc->teamASpawnPoints.size(), map.spawnPointsA.size());
    EXPECT_EQ(rc->teamBSpawnPoints.size(), map.spawnPointsB.size());
    EXPECT_TRUE(go->GetComponent<net::NetView>());
    EXPECT_TRUE(go->GetComponent<Networked_Spawner>() && go->GetComponent<MultiplayerChat>() &&
                go->GetComponent<Scoreboard>() && go->GetComponent<BuyMenu>() &&
                go->GetComponent<OptionsSettings>() && go->GetComponent<RoomUI>() &&
                go->GetComponent<audio::AudioSource>());
    ASSERT_TRUE(rc->welcomeCamera);
    // The camera has to hang under this clone, so the controller's reference points into its own
    // copy and not into the template's.
    EXPECT_EQ(rc->welcomeCamera->transform().parent(), &go->transform());
    EXPECT_TRUE(rc->welcomeCamera->GetComponent<FPSMouseLook>());
    EXPECT_FALSE(rc->weapons.empty());
  }
}
