// The menu side of the campaign: the single-player screen with its level list, the launch of the
// current level in an offline room, and the one weapon reward for finishing the campaign.
//
// Callers may rely on:
// - Start (the opening, each time the menu scene starts): with testMode on, "SingleMapLast" =
//   testLevel; lastMap = "SingleMapLast" (below 0 counts as 0); the toggle of lastMap is selected
//   (past the list's end the last toggle); every toggle is made non-interactive (its component off),
//   then those of levels 0 to lastMap interactive again; "FromSingle" 1 shows the single-player
//   screen and hides the entry screen (the flag stays); "OyunBitti" 1 with "OyunAldi" not 1 shows the
//   reward screen and hides both other screens.
// - StartSinglePlayer saves the selected toggle's index as "SingleMap" (the last of those on) and
//   launches level lastMap, whichever toggle is on: a level at or past lastMapDevelopment shows the
//   under-development notice, hides the level panel, logs "UNDER DEVELOPMENT" and saves nothing;
//   otherwise it drops a live connection ("Server a bagli"), waits a frame, hides the level list and
//   shows the loading bar, 0.1 s later saves "ghostMode" 0 and "SingleMode" 1, plays the click and
//   turns offline mode on, 0.3 s later makes the OfflineRoom "Single" + level ("Offline", 60000 s),
//   a frame later creates it and starts the loading bar. The room-joined hand-off of the menu
//   controller then loads the level.
// - The loading bar grows by 1 every 0.1 s from 0 and stops after showing 101: the bar shows
//   progress / 100, the label "%" + progress. It follows its own clock, not the scene load.
// - OduluAl: click, reward screen hidden, single-player screen shown, "OyunAldi" = 1,
//   "SilahAlindi" + gunIndex = 1.
#pragma once

#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/net/NetCallbacks.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"

class SinglePlayer : public net::NetCallbacks {
  ENGINE_NAMED_METHODS(SinglePlayer, net::NetCallbacks) {
    t.Add("SinglePlayerEkraniAc", &SinglePlayer::SinglePlayerEkraniAc);
    t.Add("Back", &SinglePlayer::Back);
    t.Add("StartSinglePlayer", &SinglePlayer::StartSinglePlayer);
    t.Add("OduluAl", &SinglePlayer::OduluAl);
    t.Add("UnderDevelopmentOK", &SinglePlayer::UnderDevelopmentOK);
  }

 public:
  using Screen = engine::Ref<engine::GameObject>;

  static constexpr float kRoundDuration = 60000.f;
  static constexpr float kBarStep = 0.1f;
  static constexpr int kBarEnd = 101;

  bool testMode = false;
  int testLevel = 0;
  std::vector<engine::Ref<ui::Toggle>> singleMaps;  // entry n stands for level n
  Screen loadingBarGO;
  engine::Ref<ui::Slider> loadingBarUISlider;
  engine::Ref<ui::Label> loadingText;
  Screen singlePlayerEkrani, girisEkrani, levelSelectPanel;
  float loadingFloat = 0.f;
  int lastMap = 0;
  bool singleMapAc = false;
  bool oyunBitti = false;
  bool odulAldi = false;
  Screen odulAlEkrani;
  int gunIndex = 0;
  int lastMapDevelopment = 0;
  Screen underDevelopment, mapPanel;

  void Start() override;

  void SinglePlayerEkraniAc();
  void Back();
  void StartSinglePlayer();
  void OduluAl();
  void UnderDevelopmentOK();

  engine::Routine Launch(int level);
  engine::Routine LoadingBar();
};
