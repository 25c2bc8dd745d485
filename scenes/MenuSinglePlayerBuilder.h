// Builds the menu scene's offline pieces (part of the menu scene, MenuSceneBuilder): the single-player
// screen and the one-against-one search's fake opponent, and wires the menu controller's offline
// starts.
//
// Build creates, inside the caller's construction scope:
// - "SinglePlayer": the campaign's menu side (SinglePlayer) with lastMapDevelopment kLevels and
//   gunIndex kRewardWeapon, and its screens "SinglePlayerEkrani" (hidden) holding "MapPanel" with
//   "LevelSelectPanel" (the toggles "Level 0" ... "Level 4", one group), "UnderDevelopment" (hidden),
//   "LoadingBar" (hidden; a slider and its label "Text") and "OdulAlEkrani" (hidden, the completion
//   reward); its entry screen is the menu controller's girisEkrani;
// - "LigSistemi": the fake opponent's start area "StartToPlay", "Searching" and the card "Rakip"
//   (both hidden) with "RakipIsim" and "RakipBayrak", on the shipped name lists and country table;
// - on the menu controller: the shipped name lists, and under "OfflineStarts" the tutorial button
//   "TutorButton" (bound to Tutor) and the one-against-one panel "VsPanel" (hidden).
// Nothing here throws: broken name lists leave the lists empty (logged).
#pragma once

class ConnectMenu;
class SinglePlayer;

namespace engine {
class Engine;
}

class MenuSinglePlayerBuilder {
 public:
  static constexpr int kLevels = 4;             // "Single0" ... "Single3"
  static constexpr int kToggles = kLevels + 1;  // one for every value "SingleMapLast" reaches
  static constexpr int kRewardWeapon = 12;      // a rifle, granted for finishing the campaign

  static SinglePlayer* Build(engine::Engine& e, ConnectMenu& menu);
};
