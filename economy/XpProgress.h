// The main menu's level badge: the player's level, the experience bar of the current level and the
// level-up banner.
//
// Saved keys: "PlayerLVL" (int, default 1), "PlayerXP" (float, experience inside the current level,
// default 0). Finishing level L needs originXp + L x xpArtis experience (XpToFinish), the rule the
// match's experience bar applies too.
//
// Callers may rely on:
// - Static() is the badge that started last on this client (set in Start), nullptr once it is gone.
// - At its start ResetBar shows the level, the bar at PlayerXP / XpToFinish(level) and the text
//   int(PlayerXP) + "/" + XpToFinish(level) ("25/70" at level 3 with xpArtis 10). A bar over a need
//   that is not above 0 (a corrupt saved level) shows empty.
// - XpProgressUpdate re-reads level and experience (experience with default 0.1) and refreshes only
//   the level label; its argument is not used.
// - LvlUP shows "LEVEL UP !\n LVL [00CAFFFF]" + level + "[-]", restarts the banner's alpha and scale
//   animations from their start and plays the level-up sound.
// - A missing widget or sound player skips only its own step.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/TweenAlpha.h"
#include "platform/ui/TweenScale.h"

class XpProgress : public engine::Component {
 public:
  static XpProgress* Static();

  engine::Ref<ui::Label> playerLevelTextNuvio;
  engine::Ref<ui::ProgressBar> uiSliderNuvio;
  engine::Ref<ui::Label> expLevel;
  engine::Ref<ui::Label> lvlUpLabel;
  engine::Ref<ui::TweenAlpha> lvlUpLabelAlphaTween;
  engine::Ref<ui::TweenScale> lvlLabelScaleTween;
  float gelenXp = 0.f;
  int playerLevel = 1;
  int originXp = 40;
  int xpArtis = 1;          // the experience step per level (data/progression.json)
  float geciciDeger = 0.f;  // the bar's value

  // originXp + level x xpArtis, held within the int range.
  static int XpToFinish(int level, int xpArtis, int originXp = 40);

  void Start() override;

  void ResetBar();
  void XpProgressUpdate(int popUpXP);
  void LvlUP();
  // The bar's own 0.1 s routine with its level-up; the game never starts it.
  void UpdateProgress();
};
