// One client with a save store, a sound player, the advert manager on a scripted mediation service
// (ScriptedAds.h, nothing ready until a test says so) that has reported itself initialised, and, when a
// test asks, the rewarded-video facade and the menu scene (wallet and arsenal).
#pragma once

#include <memory>
#include <string>

#include "platform/services/LocalAnalytics.h"
#include "services/ADSManager.h"
#include "services/KilnAds.h"
#include "tests/economy/MenuEconomy.h"
#include "tests/services/ScriptedAds.h"

namespace servicestest {

class AdsWorld : public economytest::MenuEconomy {
 protected:
  using AdFormat = services::AdFormat;

  AdsWorld() {
    services::AdvertMediation::Install(ads);
    services::Analytics::Install(std::make_shared<services::LocalAnalytics>());
    ads->SetReady(false);
    {
      engine::Engine::ConstructionScope scope(e);
      manager = e.CreateGameObject("ADSManager")->AddComponent<ADSManager>();
      manager->IsDontDestroyOnLoad = true;
      manager->interstitialAdUnitId = kInterstitial;
      manager->rewardedAdUnitId = kRewarded;
    }
    e.Step(kFrame);
    ads->Initialised();
  }

  // A facade on an object of its own; its first frame is the next one.
  template <class Facade = KilnAds>
  Facade* MakeFacade(const std::string& name = "KilnAds") {
    engine::Engine::ConstructionScope scope(e);
    return e.CreateGameObject(name)->AddComponent<Facade>();
  }
  // Steps until `frame` frames have run.
  void StepTo(int frame) {
    while (engine::Time::frameCount() < frame) e.Step(kFrame);
  }
  // Steps until the next frame is a multiple of 35 (the facade's next readiness question).
  void StepToQuestionFrame() {
    while ((engine::Time::frameCount() + 1) % AdvertFacade::kReadinessFrames != 0) e.Step(kFrame);
  }
  // The rewarded video watched to the end, or closed early.
  void Watch() {
    ads->Rewarded();
    ads->Hidden();
  }
  void CloseEarly() { ads->Hidden(); }

  std::shared_ptr<ScriptedAds> ads = std::make_shared<ScriptedAds>();
  ADSManager* manager = nullptr;
};

}  // namespace servicestest
