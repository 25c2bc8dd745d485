/*
 * Shows the saved level and experience and plays the level-up banner. ResetBar reads the save and
 * redraws everything, while XpProgressUpdate refreshes the members and only the level label. LvlUP
 * reads no save itself, so the level has to be refreshed before it is called.
 */
#include "economy/XpProgress.h"

#include <climits>
#include <cmath>
#include <string>

#include "core/save/SaveManager.h"
#include "core/singletons/LastWoken.h"
#include "core/sound/SoundController.h"

namespace {

// int(value) cut toward zero, held within the int range; 0 for a value that is not a number.
int Whole(float value) {
  // Converting a float outside the int range is undefined in C++, so infinities and large values
  // are clamped before the cast.
  if (!std::isfinite(value)) return std::isnan(value) ? 0 : (value > 0 ? INT_MAX : INT_MIN);
  const double v = std::trunc(static_cast<double>(value));
  if (v >= INT_MAX) return INT_MAX;
  if (v <= INT_MIN) return INT_MIN;
  return static_cast<int>(v);
}

void ShowLevel(const engine::Ref<ui::Label>& label, int level) {
  if (ui::Label* l = label.get()) l->setText(std::to_string(level));
}

}  // namespace

XpProgress* XpProgress::Static() {
  return LastWoken<XpProgress>::Get();
}

int XpProgress::XpToFinish(int level, int xpArtis, int originXp) {
  // Computed in long long, where the product of two ints plus a third cannot overflow. With the
  // default step of 1, level 5 needs 40 + 5 = 45.
  const long long need = static_cast<long long>(originXp) + static_cast<long long>(level) * xpArtis;
  if (need > INT_MAX) return INT_MAX;
  if (need < INT_MIN) return INT_MIN;
  return static_cast<int>(need);
}

void XpProgress::Start() {
  LastWoken<XpProgress>::Set(this);
  ResetBar();
}

void XpProgress::ResetBar() {
  gelenXp = SaveManager::GetFloat("PlayerXP", 0.f);
  playerLevel = SaveManager::GetInt("PlayerLVL", 1);
  ShowLevel(playerLevelTextNuvio, playerLevel);
  const int need = XpToFinish(playerLevel, xpArtis, originXp);
  // The test avoids dividing by zero or by a negative need: level -40 with step 1 needs 0 and
  // gives an empty bar. At 25 of 70 the value is about 0.36.
  geciciDeger = need > 0 ? gelenXp / static_cast<float>(need) : 0.f;
  if (ui::ProgressBar* bar = uiSliderNuvio.get()) bar->setValue(geciciDeger);
  if (ui::Label* label = expLevel.get())
    label->setText(std::to_string(Whole(gelenXp)) + "/" + std::to_string(need));
}

void XpProgress::XpProgressUpdate(int /*popUpXP*/) {
  // The bar and its text keep their old state until ResetBar runs again.
  gelenXp = SaveManager::GetFloat("PlayerXP", 0.1f);
  playerLevel = SaveManager::GetInt("PlayerLVL", 1);
  ShowLevel(playerLevelTextNuvio, playerLevel);
}

void XpProgress::LvlUP() {
  // Uses the level held in playerLevel, as last read by ResetBar or XpProgressUpdate.
  if (ui::Label* label = lvlUpLabel.get())
    label->setText("LEVEL UP !\n LVL [00CAFFFF]" + std::to_string(playerLevel) + "[-]");
  if (ui::TweenAlpha* alpha = lvlUpLabelAlphaTween.get()) {
    // Rewinding first lets a later level-up play the animation from its start again.
    alpha->ResetToBeginning();
    alpha->PlayForward();
  }
  if (ui::TweenScale* scale = lvlLabelScaleTween.get()) {
    scale->ResetToBeginning();
    scale->PlayForward();
  }
  if (SoundController* sound = SoundController::Static()) sound->PlayLvlUp();
}

void XpProgress::UpdateProgress() {
  // Intentionally empty: nothing in the game starts this routine, so it has no steps to keep.
}
