/*
 * Builds the menu scene on a real engine and reads back what stands in it once its start code has
 * run. Both tests load the scene through one helper and then follow two routes: a search of the
 * scene for the lobby menu, and the static accessors of the wallet and the arsenal. The first test
 * repeats its checks for both registration orders and compares the scene with the shipped map and
 * weapon lists. The second looks for unset widgets and wrongly sized lists.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/save/SaveManager.h"
#include "economy/CoinController.h"
#include "economy/SilahSecim.h"
#include "lobby/ConnectMenu.h"
#include "match/MapRegistry.h"
#include "platform/engine/Engine.h"
#include "player/WeaponCatalogue.h"
#include "scenes/MapSceneBuilder.h"
#include "scenes/MenuSceneBuilder.h"

namespace {

// One frame at 60 per second, about 0.0167 s.
constexpr float kFrame = 1.f / 60.f;

// The menu must be registered on the engine beforehand, because the load finds it by name. The
// load alone is not enough for the checks: the frames stepped afterwards let the new objects
// start, and start is what grants the starter weapons and fills the labels.
void LoadMenu(engine::Engine& e) {
  engine::SceneManager::LoadScene("Menu");
  e.StepFrames(2, kFrame);
}

}  // namespace

TEST(MenuSceneBuilder, TheMenuSceneHoldsTheLobbyTheWalletAndTheArsenalWhicheverRegistersFirst) {
  for (const bool menuFirst : {true, false}) {
    SCOPED_TRACE(menuFirst ? "menu first" : "maps first");
    // A fresh engine for each order, so a scene registered in the first pass cannot help the
    // second.
    engine::Engine e;
    if (menuFirst) MenuSceneBuilder::Register(e);
    MapSceneBuilder::RegisterScenes(e);
    if (!menuFirst) MenuSceneBuilder::Register(e);
    {
      engine::Engine::ConstructionScope scope(e);  // kept across loads, as scene 0 holds it
      // Made before the load, so it needs the flag to survive the scene change; the saved values
      // read further down go through it.
      e.CreateGameObject("SaveManager")->AddComponent<SaveManager>()->IsDontDestroyOnLoad = true;
    }
    LoadMenu(e);

    const auto& scene = engine::SceneManager::GetActiveScene();
    // The index has to be the menu's own constant in both passes, not a result of who registered
    // first.
    EXPECT_EQ(scene.buildIndex, MenuSceneBuilder::kBuildIndex);
    EXPECT_EQ(scene.name, "Menu");
    auto* menu = e.FindObjectOfType<ConnectMenu>();
    ASSERT_TRUE(menu);
    // The pointer comes first in each test, so an unset screen fails the expectation instead of
    // being dereferenced. One screen starts shown, the other exists but starts hidden.
    EXPECT_TRUE(menu->girisEkrani && menu->girisEkrani->activeSelf());
    EXPECT_TRUE(menu->createEkrani && !menu->createEkrani->activeSelf());
    EXPECT_TRUE(menu->serverName && menu->tdmButton && menu->loadingText && menu->loadingBarGO);
    EXPECT_EQ(menu->roomNameLabel->text(), "...");
    // The lobby's map names are the online maps of the shipped list.
    std::vector<std::string> online;
    for (const MapData& map : MapRegistry::Shipped().maps()) {
      if (map.online) online.push_back(map.MapName);
    }
    // Vector equality compares order too, so the same maps in another order would fail.
    EXPECT_EQ(menu->mapsNames, online);
    ASSERT_EQ(menu->availableMaps.size(), online.size());

    ASSERT_TRUE(CoinController::Static());
    ASSERT_TRUE(SilahSecim::Static());
    EXPECT_EQ(SilahSecim::Static()->weaopanStats.size(), 21u);
    EXPECT_EQ(SilahSecim::Static()->gunPrices, WeaponCatalogue::Shipped().gunPrices());
    // Its start ran: the starter weapons are owned and the Mac10 is on show.
    EXPECT_EQ(SaveManager::GetInt("SilahAlindi5"), 1);
    EXPECT_EQ(SilahSecim::Static()->gunName->text(), "Mac10");
  }
}

TEST(MenuSceneBuilder, EveryArsenalWidgetTheArsenalTouchesIsSetAndEveryListIsFull) {
  engine::Engine e;
  MenuSceneBuilder::Register(e);
  LoadMenu(e);
  // Only the menu is registered here, with no map scenes and no save object made by the test.
  const SilahSecim* a = SilahSecim::Static();
  ASSERT_TRUE(a);
  // The addresses of the arsenal's own fields are listed, so the loop tests the fields themselves
  // and not copies. A new screen field is covered only once it is added here.
  for (const SilahSecim::Screen* s :
       {&a->silahEkrani,          &a->satisEkrani,      &a->satisEkraniUpgrade,   &a->yetersizParaEkrani,
        &a->yetersizGoldEkrani,   &a->videoYokEkrani,   &a->odulAldinEkrani,      &a->equipBildirimGo,
        &a->yetersizGunLvl,       &a->rentButtonGO,     &a->buyButtonGO,          &a->equipButtonGO,
        &a->upgradeButtonGO,      &a->skinButtonGO,     &a->pistolTable,          &a->smgTable,
        &a->rifleTable,           &a->shotgunTable,     &a->sniperTable,          &a->armorTable,
        &a->pistolModels,         &a->smgModels,        &a->rifleModels,          &a->shotgunModels,
        &a->sniperModels,         &a->gunStatButtons,   &a->armorStatButtons,     &a->upgradeIconPara,
        &a->upgradeIconParaSoru,  &a->upgradeIconAltin, &a->upgradeIconAltinSoru, &a->vampireHitGO,
        &a->healthRegeneretionGO, &a->criticalChanceGO, &a->criticalBulletGO,     &a->armorVampireGO,
        &a->armoregenerationGO,   &a->scopeGO,          &a->headHunterGO,         &a->speedGO,
        &a->healthKitGO}) {
    EXPECT_TRUE(*s);
  }
  for (const SilahSecim::Text* t :
       {&a->odemeText,        &a->yetersizGunLvlText, &a->totalCoinText,        &a->buyPriceText,
        &a->rentCountLabel,   &a->rentedText,         &a->invertoryPistol_text, &a->invertoryPrimary_text,
        &a->pistolLevel_text, &a->primaryLevel_text,  &a->upgradePriceText,     &a->upgradeChanceText,
        &a->gunName,          &a->damageText,         &a->damagePlusText,       &a->damageText_Max,
        &a->mobilityText,     &a->mobilityPlusText,   &a->fireRateText,         &a->capacityText,
        &a->reloatTimeText,   &a->gunLvlText,         &a->gunLvlText_Upgrade}) {
    EXPECT_TRUE(*t);
  }
  EXPECT_TRUE(a->euippedButton && a->damageSlider && a->mobilitySlider && a->fireRateSlider && a->skillGrid);
  // One entry per weapon: 5 pistols, 5 smgs, 5 rifles, 3 shotguns and 3 snipers make 21.
  EXPECT_EQ(a->gunLevelText.size(), 21u);
  EXPECT_EQ(a->equippedTexts.size(), 21u);
  // The same 21 split in two: 5 pistols here, and 5 + 5 + 3 + 3 = 16 for the rest below.
  EXPECT_EQ(a->invertoryPistol.size(), 5u);
  EXPECT_EQ(a->invertoryPrimary.size(), 16u);
  EXPECT_EQ(a->stars.size(), 50u);
  EXPECT_EQ(a->starsUpgrade.size(), 50u);
  const std::pair<const SilahSecim::Screens*, std::size_t> models[] = {
      {&a->pistols, 5}, {&a->smgs, 5}, {&a->rifles, 5}, {&a->shotguns, 3}, {&a->snipers, 3}};
  for (const auto& [list, n] : models) EXPECT_EQ(list->size(), n);
  // As many toggles as there are rifle models, and likewise for the snipers.
  EXPECT_EQ(a->rifleToggles.size(), 5u);
  EXPECT_EQ(a->sniperToggles.size(), 3u);
  const CoinController* w = CoinController::Static();
  ASSERT_TRUE(w);
  EXPECT_TRUE(w->totalCoinText && w->totalGemText && w->odulEffectSprite && w->odulEffectSpriteGem &&
              w->cashGO && w->cash && w->goldGO && w->gold);
}
