/*
 * Checks the menu's free-coin offer, which depends on the rewarded advert's state and worth, and
 * the payment for watching it. The tests set the advert state by hand, ask the offer to check
 * itself or show the video, then play the advert's callbacks and read the store.
 */
#include "economy/EcpmOfferSystem.h"

#include <gtest/gtest.h>

#include "tests/services/AdsWorld.h"

namespace {

class Ecpm : public servicestest::AdsWorld {
 protected:
  void OpenMenu() {
    Open();
    offer = engine::FindObjectOfType<EcpmOfferSystem>();
    ASSERT_TRUE(offer);
  }
  EcpmOfferSystem* offer = nullptr;
};

}  // namespace

// Loading alone shows the offer, with its loading face, even when an advert is ready. Otherwise a
// ready advert must be worth enough: 5 passes and 1 does not.
TEST_F(Ecpm, TheOfferFollowsTheLoadedAdvertsWorthAndTheLoad) {
  struct Case {
    double ecpm;
    bool ready, loading;
    bool shown, readyShown, loadingShown;
  };
  const Case cases[] = {
      {5, true, false, true, true, false},    {1, true, false, false, false, false},
      {1, true, true, true, false, true},     {5, false, true, true, false, true},
      {0, false, false, false, false, false},
  };
  OpenMenu();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ecpm);
    manager->rewardedECPM = c.ecpm;
    ads->SetReady(c.ready);
    manager->rewardedLoading = c.loading;
    offer->CheckEcpmRewardedReady();
    EXPECT_EQ(offer->freeCoinOffer->activeSelf(), c.shown);
    if (c.shown) {
      EXPECT_EQ(offer->readyOffer->activeSelf(), c.readyShown);
      EXPECT_EQ(offer->loadingOffer->activeSelf(), c.loadingShown);
    }
    if (c.readyShown) {
      EXPECT_EQ(offer->coinText->text(), "300");
    }
  }
}

// Closing early pays nothing. In the second showing the reward arrives twice, yet the cash ends at
// 300, not 600.
TEST_F(Ecpm, AWatchedVideoPaysOnceAndALateFalsePaysNothing) {
  auto analytics = std::make_shared<services::LocalAnalytics>();
  services::Analytics::Install(analytics);
  OpenMenu();
  ads->SetReady(false);
  offer->ShowVideo();  // the advert was just shown elsewhere: nothing, no event
  EXPECT_TRUE(analytics->customEvents().empty());
  EXPECT_EQ(ads->Shows(AdFormat::Rewarded), 0);

  ads->SetReady(true);
  offer->ShowVideo();
  ASSERT_EQ(analytics->customEvents().size(), 1u);
  EXPECT_EQ(analytics->customEvents()[0].first, "Ecpm Ads Clicked");
  CloseEarly();
  EXPECT_EQ(Saved("TotalCoin"), 0);
  offer->ShowVideo();
  ads->Rewarded();
  ads->Rewarded();
  ads->Hidden();
  ads->LoadFailed();  // the kept callback answers false again
  EXPECT_EQ(Saved("TotalCoin"), 300);
}
