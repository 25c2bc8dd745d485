/*
 * Animates a level bar from startXp to startXp + gatheredXp, raising and saving the level whenever
 * the bar fills. FillBar drives the shared value and maximum, and Show draws them.
 */
#include "economy/TestScript.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/save/SaveManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Math.h"
#include "platform/engine/Time.h"

void TestScript::Start() {
  level = SaveManager::GetInt("PlayerLVL", 1);
  if (ui::Label* label = levelText.get()) label->setText(std::to_string(level) + " LEVEL");
  StartRoutine(FillBar());
}

engine::Routine TestScript::FillBar() {
  maximum = level * xpArtis;
  const float end = startXp + gatheredXp;
  float from = startXp;
  float elapsed = 0.f;
  value = from;
  for (;;) {
    engine::Debug::Log("Dongude");
    co_await engine::WaitSeconds(0.05f);
    elapsed += engine::Time::deltaTime();
    // Assigning end exactly after a full second is what lets the equality test below finish the
    // loop.
    value = elapsed >= 1.f ? end : engine::Lerp(from, end, elapsed);
    Show();
    // With the default fields and a saved level of 1, the end value is 30. Level 30 still fills
    // (30/30), but level 31 reaches only 30/31, about 0.97, so the climb stops there.
    if (maximum >= 1 && value / static_cast<float>(maximum) >= 0.99f) {
      SaveManager::SetInt("PlayerLVL", ++level);
      SaveManager::SetFloat("PlayerXP", std::fmod(end, static_cast<float>(maximum)));
      if (ui::Label* label = lvlUpLabel.get())
        label->setText("LEVEL UP !\n LVL [00CAFFFF]" + std::to_string(level) + "[-]");
      // The new level's maximum: over the old one the bar would fill again and again without end.
      maximum = level * xpArtis;
      from = 0.f;
      elapsed = 0.f;
      value = 0.f;
      Show();
      continue;
    }
    if (value == end) break;
  }
  engine::Debug::Log("Donguden cikti");
}

void TestScript::Show() {
  if (ui::Label* label = expText.get())
    label->setText(std::to_string(static_cast<int>(value)) + "/" + std::to_string(maximum));
  // The check avoids dividing by zero when the maximum is 0.
  if (ui::ProgressBar* b = bar.get()) b->setValue(maximum >= 1 ? value / static_cast<float>(maximum) : 0.f);
}
