/*
 * Builds the campaign screens and the one-against-one search, and completes the offline part of
 * the menu controller. Build needs a menu whose girisEkrani is already set, because SinglePlayer
 * takes it over. Child objects are stored in controller fields first and then read back as parents
 * for the next level, so the order of the assignments follows the hierarchy.
 */
#include "scenes/MenuSinglePlayerBuilder.h"

#include <string>

#include "core/language/UlkeInfo.h"
#include "lobby/ConnectMenu.h"
#include "lobby/LigSistemi.h"
#include "lobby/Names.h"
#include "lobby/SinglePlayer.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/ToggleGroup.h"
#include "scenes/SceneParts.h"

namespace {

using engine::Engine;
using engine::GameObject;

using sceneparts::Child;

void BuildLigSistemi(Engine& e, ConnectMenu& menu) {
  GameObject* root = Child(e, "LigSistemi", nullptr);
  auto* lig = root->AddComponent<LigSistemi>();
  lig->startToPlayGo = Child(e, "StartToPlay", root);
  lig->searchingGO = Child(e, "Searching", root, false);
  lig->rakipGO = Child(e, "Rakip", root, false);
  // The card's four widgets use rakipGO as parent, so it must be assigned before them. They appear
  // and vanish with the card.
  lig->oyuncuIsim = Child(e, "OyuncuIsim", lig->rakipGO.get())->AddComponent<ui::Label>();
  lig->oyuncuBayrak = Child(e, "OyuncuBayrak", lig->rakipGO.get())->AddComponent<ui::Sprite>();
  lig->rakipIsim = Child(e, "RakipIsim", lig->rakipGO.get())->AddComponent<ui::Label>();
  lig->rakipBayrak = Child(e, "RakipBayrak", lig->rakipGO.get())->AddComponent<ui::Sprite>();
  lig->dostRakipUlkeIsimleri = Names::Shipped();
  lig->ulkeInfo = UlkeInfo::Shipped();
  menu.dostRakipUlkeIsimleri = Names::Shipped();
  // A root of its own, so hiding the lobby or the search does not hide these starts.
  GameObject* starts = Child(e, "OfflineStarts", nullptr);
  menu.tutorButtonGO = Child(e, "TutorButton", starts);
  menu.tutorButtonGO->AddComponent<ui::Button>()->AddOnClick(&menu, "Tutor");
  menu.vsPanel = Child(e, "VsPanel", starts, false);
}

}  // namespace

SinglePlayer* MenuSinglePlayerBuilder::Build(Engine& e, ConnectMenu& menu) {
  BuildLigSistemi(e, menu);
  GameObject* root = Child(e, "SinglePlayer", nullptr);
  auto* single = root->AddComponent<SinglePlayer>();
  single->lastMapDevelopment = kLevels;
  single->gunIndex = kRewardWeapon;
  single->girisEkrani = menu.girisEkrani;
  single->singlePlayerEkrani = Child(e, "SinglePlayerEkrani", root, false);
  single->mapPanel = Child(e, "MapPanel", single->singlePlayerEkrani.get());
  single->levelSelectPanel = Child(e, "LevelSelectPanel", single->mapPanel.get());
  auto* group = single->levelSelectPanel->AddComponent<ui::ToggleGroup>();
  // Makes "Level 0" to "Level 4", one more than the four playable levels, so singleMaps[4] exists
  // once all are finished. The index in singleMaps equals the number in the name.
  for (int i = 0; i < kToggles; ++i) {
    auto* toggle =
        Child(e, "Level " + std::to_string(i), single->levelSelectPanel.get())->AddComponent<ui::Toggle>();
    toggle->setGroup(group);
    single->singleMaps.emplace_back(toggle);
  }
  GameObject* start = Child(e, "StartButton", single->singlePlayerEkrani.get());
  start->AddComponent<ui::Button>()->AddOnClick(single, "StartSinglePlayer");
  single->underDevelopment = Child(e, "UnderDevelopment", single->singlePlayerEkrani.get(), false);
  single->loadingBarGO = Child(e, "LoadingBar", single->singlePlayerEkrani.get(), false);
  single->loadingBarUISlider = single->loadingBarGO->AddComponent<ui::Slider>();
  single->loadingText = Child(e, "Text", single->loadingBarGO.get())->AddComponent<ui::Label>();
  // Placed beside the level screen and not inside it, so the reward can be shown while that screen
  // is hidden.
  single->odulAlEkrani = Child(e, "OdulAlEkrani", root, false);
  return single;
}
