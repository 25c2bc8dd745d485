/*
 * Runs the campaign's menu screens and starts a level as an offline room. Start rebuilds the
 * screens from saved values. StartSinglePlayer saves the selection and starts Launch, a routine
 * spread over several frames that ends by starting LoadingBar.
 */
#include "lobby/SinglePlayer.h"

#include <algorithm>
#include <string>

#include "core/save/SaveManager.h"
#include "core/sound/SoundController.h"
#include "lobby/OfflineRoom.h"
#include "platform/engine/Debug.h"
#include "platform/net/Net.h"
#include "platform/ui/TweenScale.h"

using net::Net;

namespace {

void Show(const SinglePlayer::Screen& s, bool shown) {
  if (engine::GameObject* go = s.get()) go->SetActive(shown);
}

void Click() {
  if (SoundController* sound = SoundController::Static()) sound->PlayClickSound();
}

}  // namespace

void SinglePlayer::Start() {
  // Written before the read below so that the test level takes effect at once; it replaces the
  // saved progress.
  if (testMode) SaveManager::SetInt("SingleMapLast", testLevel);
  lastMap = std::max(0, SaveManager::GetInt("SingleMapLast", 0));
  if (!singleMaps.empty()) {
    // The empty check above matters because size() - 1 would wrap around on an empty list. With 10
    // toggles, a lastMap of 12 selects toggle 9.
    const auto selected = std::min(static_cast<std::size_t>(lastMap), singleMaps.size() - 1);
    if (ui::Toggle* t = singleMaps[selected].get()) t->setIsOn(true);
  }
  for (const auto& t : singleMaps) {
    if (t) t->setEnabled(false);
  }
  for (std::size_t i = 0; i < singleMaps.size() && static_cast<int>(i) <= lastMap; ++i) {
    if (singleMaps[i]) singleMaps[i]->setEnabled(true);
  }
  if (SaveManager::GetInt("FromSingle", 0) == 1) {
    singleMapAc = true;
    Show(singlePlayerEkrani, true);
    Show(girisEkrani, false);
  }
  oyunBitti = SaveManager::GetInt("OyunBitti", 0) == 1;
  odulAldi = SaveManager::GetInt("OyunAldi", 0) == 1;
  // Runs after the "FromSingle" step so that its hides win: when both apply, the reward screen
  // replaces the single-player screen just shown.
  if (oyunBitti && !odulAldi) {
    Show(odulAlEkrani, true);
    Show(singlePlayerEkrani, false);
    Show(girisEkrani, false);
  }
}

void SinglePlayer::SinglePlayerEkraniAc() {
  Click();
  Show(girisEkrani, false);
  Show(singlePlayerEkrani, true);
}

void SinglePlayer::Back() {
  Click();
  Show(singlePlayerEkrani, false);
  Show(girisEkrani, true);
  if (engine::GameObject* entry = girisEkrani.get()) {
    if (auto* tween = entry->GetComponent<ui::TweenScale>()) {
      tween->ResetToBeginning();
      tween->PlayForward();
    }
  }
}

void SinglePlayer::StartSinglePlayer() {
  // Stays 0 when no toggle is on.
  int selected = 0;
  for (std::size_t i = 0; i < singleMaps.size(); ++i) {
    if (singleMaps[i] && singleMaps[i]->isOn()) selected = static_cast<int>(i);
  }
  SaveManager::SetInt("SingleMap", selected);
  Click();
  StartRoutine(Launch(lastMap));
}

// The level is taken by value, so the routine keeps its own copy across the waits.
engine::Routine SinglePlayer::Launch(int level) {
  // With lastMapDevelopment at 10, level 9 launches and level 10 gets the notice. The default of 0
  // stops every level from 0 up. Returning here leaves a live connection untouched.
  if (level >= lastMapDevelopment) {
    Show(underDevelopment, true);
    Show(mapPanel, false);
    engine::Debug::Log("UNDER DEVELOPMENT");
    co_return;
  }
  if (Net::IsConnected()) {
    engine::Debug::Log("Server a bagli");
    Net::Disconnect();
  }
  co_await engine::NextFrame();
  Show(levelSelectPanel, false);
  Show(loadingBarGO, true);
  co_await engine::WaitSeconds(0.1f);
  SaveManager::SetInt("ghostMode", 0);
  SaveManager::SetInt("SingleMode", 1);
  Click();
  Net::SetOfflineMode(true);
  co_await engine::WaitSeconds(0.3f);
  const OfflineRoom room = OfflineRoom::Make("Single" + std::to_string(level), "Offline", kRoundDuration);
  co_await engine::NextFrame();
  room.Create();
  StartRoutine(LoadingBar());
}

engine::Routine SinglePlayer::LoadingBar() {
  loadingFloat = 0.f;
  // The test comes before the step, so the last pass goes from 100 to 101 and sets the bar to
  // 1.01. That makes 101 waits of 0.1 s, a little over 10 s in all.
  while (loadingFloat < kBarEnd) {
    co_await engine::WaitSeconds(kBarStep);
    loadingFloat += 1.f;
    if (ui::Slider* bar = loadingBarUISlider.get()) bar->setValue(loadingFloat / 100.f);
    if (ui::Label* label = loadingText.get())
      label->setText("%" + std::to_string(static_cast<int>(loadingFloat)));
  }
}

void SinglePlayer::OduluAl() {
  Click();
  Show(odulAlEkrani, false);
  Show(singlePlayerEkrani, true);
  // This is the value Start checks before offering the reward again.
  SaveManager::SetInt("OyunAldi", 1);
  SaveManager::SetInt("SilahAlindi" + std::to_string(gunIndex), 1);
}

void SinglePlayer::UnderDevelopmentOK() {
  Show(mapPanel, true);
  Show(underDevelopment, false);
  Click();
}
