// The controller of the start-up scene (build index 0): it caps the screen, sets the frame rate,
// removes what an earlier visit of the menu left alive, picks the panel the player sees (the privacy
// notice until it is accepted, the login panel after a logout, otherwise the scene's own panels while
// the stored login method logs in by itself), and, once a login has finished, shows the loading
// screen and loads the menu scene.
//
// A scene singleton; the login controller reaches it through Instance(). Callers may rely on:
// - Creation step: only a screen wider than 1280 pixels is changed, to 1280 on its longer side (the
//   other side scaled and truncated; a square one to 1280 by 1280), full screen; frame rate 60; the
//   objects named "ConnectMenu", "GameData", "QuestController", "FBManager", "RankCounter" and
//   "TimedRewardsManager" are destroyed when they exist.
// - Start step: with the engine preference "readyToLogin" 1 the login panel shows (also without
//   consent); otherwise with "Privacy" 1 the panels stay as built; otherwise the privacy notice shows
//   and the event gdpr_show goes out. "QualityCheck" 1 lifts quality level 0 to 1.
// - AcceptPrivacy: event gdpr_accept, click, "Privacy" = 1, the login panel, then a guest login.
// - LoadMainMenu (once; later calls do nothing): the loading panel; each frame while no rewarded
//   advert is ready and less than waitForAdLoadingTime (5 s) of game time has passed, the line
//   "Ready: False" and the bar at the elapsed share of the wait; then "FromSingle" = 0, 1 s, and the
//   asynchronous load of scene 1 with the bar following its progress.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "core/singletons/SingletonComponent.h"
#include "platform/ui/ProgressBar.h"

class SplashScene : public SingletonComponent<SplashScene> {
 public:
  ENGINE_NAMED_METHODS(SplashScene, SingletonComponent<SplashScene>) {
    t.Add("AcceptPrivacy", &SplashScene::AcceptPrivacy);
    t.Add("ReadPolicy", &SplashScene::ReadPolicy);
  }

  static constexpr int kMaxScreenSide = 1280;
  static constexpr int kMenuScene = 1;

  engine::Ref<engine::GameObject> loadingGO;
  engine::Ref<engine::GameObject> loginGo;
  engine::Ref<engine::GameObject> privacyGO;
  engine::Ref<ui::ProgressBar> sliderDegeri;
  float waitForAdLoadingTime = 5.f;
#ifndef NDEBUG
  // A development switch: wipe every engine preference and the save store at start.
  bool deleteAllPlayerPrefs = false;
#endif
  bool privacyAccepted = false;
  bool readyToLogin = false;
  std::shared_ptr<engine::AsyncOperation> ao;
  std::string privacyPolicyUrl;  // a scene setting

  void AcceptPrivacy();
  void ReadPolicy();
  void LoadMainMenu();
  bool loading() const {
    return loading_;
  }

  // The resolution the creation step sets for a screen of this size, or the size itself.
  static std::pair<int, int> CappedResolution(int width, int height);

  void Awake() override;
  void Start() override;

 private:
  engine::Routine LoadingRoutine();
  bool loading_ = false;
};
