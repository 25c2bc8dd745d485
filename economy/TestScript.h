// A level-bar test component the menu's designers left behind; no screen of the game uses it and no
// scene carries it.
//
// Callers may rely on:
// - At its start it reads "PlayerLVL" (default 1), shows level + " LEVEL" and runs its bar routine:
//   `maximum` = level x xpArtis; every 0.05 s the elapsed time grows by the frame time and the value
//   moves from its start (startXp) toward startXp + gatheredXp by that fraction (all the way once a
//   second has passed); the label shows int(value) + "/" + maximum and the bar value / maximum.
// - At a fill of 0.99 it raises "PlayerLVL" by one, saves (startXp + gatheredXp) modulo the maximum
//   as "PlayerXP", shows "LEVEL UP !\n LVL [00CAFFFF]" + level + "[-]" and restarts the bar from 0
//   over the new level's maximum (level x xpArtis), so the level-ups end.
// - It logs "Dongude" at every step and "Donguden cikti" once the value has reached its end.
// - A maximum below 1 (a corrupt saved level) fills nothing and raises no level.
// - UpdateLevelBarProgress, its second bar routine, is never started.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"

class TestScript : public engine::Component {
 public:
  engine::Ref<ui::Label> levelText;
  engine::Ref<ui::Label> expText;
  engine::Ref<ui::Label> lvlUpLabel;
  engine::Ref<ui::ProgressBar> bar;
  int xpArtis = 1;
  float startXp = 10.f;
  float gatheredXp = 20.f;

  int level = 1;
  int maximum = 0;
  float value = 0.f;

  void Start() override;
  engine::Routine FillBar();
  // The second bar routine; nothing starts it.
  void UpdateLevelBarProgress() {}

 private:
  void Show();
};
