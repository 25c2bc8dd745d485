/*
 * Prepares the screen in Awake, chooses a panel from stored preferences in Start, then waits for a
 * button or for a finished login. AcceptPrivacy records the consent and hands control to
 * LoginManager, while LoadMainMenu starts the routine that waits for an advert and then loads the
 * menu. Panels and the progress bar are tested before use, so the flow goes on without them.
 */
#include "core/startup/SplashScene.h"

#include "core/facades/ServiceFacades.h"
#include "core/login/LoginManager.h"
#include "core/save/SaveManager.h"
#include "core/sound/SoundController.h"
#include "platform/services/AppEnvironment.h"
#include "platform/services/Display.h"
#include "platform/services/Preferences.h"

namespace {

using services::Preferences;

// Awake looks the objects up by these exact strings, so an object that gets a new name is no
// longer removed unless its entry changes too.
const char* const kLeftovers[] = {"ConnectMenu", "GameData",    "QuestController",
                                  "FBManager",   "RankCounter", "TimedRewardsManager"};

void SetPanel(const engine::Ref<engine::GameObject>& panel, bool shown) {
  if (panel) panel->SetActive(shown);
}

void Click() {
  if (SoundController* sound = SoundController::Static()) sound->swithAudioSources(sound->clickSound);
}

}  // namespace

// Scales by the ratio of the sides in floating point, since integer division would give 0. For
// example, 2560 by 1440 gives 0.5625 * 1280 = 720, so 1280 by 720, and 1600 by 3200 gives 640 by
// 1280. Only the width decides whether to scale, so 1200 by 2600 comes back unchanged.
std::pair<int, int> SplashScene::CappedResolution(int width, int height) {
  if (width <= kMaxScreenSide) return {width, height};
  const float side = static_cast<float>(kMaxScreenSide);
  if (width == height) return {kMaxScreenSide, kMaxScreenSide};
  if (height < width) {
    return {kMaxScreenSide, static_cast<int>(static_cast<float>(height) / static_cast<float>(width) * side)};
  }
  return {static_cast<int>(static_cast<float>(width) / static_cast<float>(height) * side), kMaxScreenSide};
}

void SplashScene::Awake() {
  SingletonComponent<SplashScene>::Awake();
  const int width = engine::Screen::width();
  const int height = engine::Screen::height();
  // Tested here as well as in CappedResolution, so SetResolution is not called at all when nothing
  // needs to change.
  if (width > kMaxScreenSide) {
    const auto [w, h] = CappedResolution(width, height);
    services::Display::Current().SetResolution(w, h, true);
  }
  engine::Application::setTargetFrameRate(60);
  for (const char* name : kLeftovers) {
    if (engine::GameObject* go = engine::Find(name)) engine::Destroy(go);
  }
}

void SplashScene::Start() {
#ifndef NDEBUG
  // The wipe has to come before the reads below, or this start would still act on the old flags.
  if (deleteAllPlayerPrefs) {
    Preferences::DeleteAll();
    SaveManager::DeleteAll();
  }
#endif
  privacyAccepted = Preferences::GetInt("Privacy") == 1;
  readyToLogin = Preferences::GetInt("readyToLogin") == 1;
  if (readyToLogin) {
    SetPanel(loadingGO, false);
    SetPanel(loginGo, true);
    SetPanel(privacyGO, false);
  } else if (!privacyAccepted) {
    ServiceFacades::Current().FireGameEvent(AnalyticsEvent::gdpr_show);
    SetPanel(loadingGO, false);
    SetPanel(privacyGO, true);
    SetPanel(loginGo, false);
  }
  // An earlier version's setting; this one never writes it.
  services::Display& display = services::Display::Current();
  if (Preferences::GetInt("QualityCheck") == 1 && display.GetQualityLevel() == 0) display.SetQualityLevel(1);
}

void SplashScene::AcceptPrivacy() {
  ServiceFacades::Current().FireGameEvent(AnalyticsEvent::gdpr_accept);
  Click();
  // Stored before the login begins, so the consent does not depend on how the login turns out.
  Preferences::SetInt("Privacy", 1);
  SetPanel(loginGo, true);
  SetPanel(loadingGO, false);
  SetPanel(privacyGO, false);
  if (LoginManager* login = LoginManager::Instance()) login->LoginAsGuest();
}

void SplashScene::ReadPolicy() {
  Click();
  services::AppEnvironment::Current().OpenURL(privacyPolicyUrl);
}

void SplashScene::LoadMainMenu() {
  // The flag is set before the routine starts and is not cleared afterwards, so repeated calls
  // cannot start a second load.
  if (loading_) return;
  loading_ = true;
  StartRoutine(LoadingRoutine());
}

engine::Routine SplashScene::LoadingRoutine() {
  SetPanel(loginGo, false);
  SetPanel(loadingGO, true);
  const float start = engine::Time::time();
  for (;;) {
    const bool ready = ServiceFacades::Current().IsRewardedLoaded();
    const float elapsed = engine::Time::time() - start;
    // An advert that is already loaded ends the wait in the first pass. A waiting time of 0 also
    // breaks out here, before the division below uses it.
    if (ready || elapsed >= waitForAdLoadingTime) break;
    engine::Debug::Log(std::string("Ready: ") + (ready ? "True" : "False"));
    if (sliderDegeri) sliderDegeri->setValue(elapsed / waitForAdLoadingTime);
    co_await engine::EndOfFrame();
  }
  SaveManager::SetInt("FromSingle", 0);
  co_await engine::WaitSeconds(1.f);
  ao = engine::SceneManager::LoadSceneAsync(kMenuScene);
  // Without an operation to follow, the loop is skipped and the routine ends.
  while (ao && !ao->isDone) {
    if (sliderDegeri) sliderDegeri->setValue(ao->progress);
    co_await engine::NextFrame();
  }
}
