/*
 * Drives the menu's four timed video offers through a fixture that pins the device clock, opens
 * the menu and keeps pointers to the panel's scripts. OpenMenu has to come before VideoReady,
 * Enabled and Timer, which use the facade and scripts it stores. The offers form a chain: offer 1
 * opens only while offer 0 is locked, and a press locks an offer for its wait. The lock's start is
 * saved as clock ticks, so the tests steer it through both SaveManager and the device clock.
 */
#include "economy/TimedVideo.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "economy/FreeMoneyManager.h"
#include "platform/services/Device.h"
#include "tests/services/AdsWorld.h"

namespace {

using services::LocalDateTime;

class Offers : public servicestest::AdsWorld {
 protected:
  Offers() {
    services::Device::Current().SetClock(
        LocalDateTime::FromTicks(638500000000000000, std::chrono::minutes{0}));
  }
  // The clock is set on Device::Current(), which the fixture does not own, so it is handed back
  // here; otherwise the fixed time would outlive the test.
  ~Offers() override { services::Device::Current().UseRealClock(); }

  void OpenMenu() {
    Open();
    facade = MakeFacade();
    Chain();
  }
  void Chain() {
    auto* panel = e.Find("FreeCashPanel");
    ASSERT_TRUE(panel);
    manager = panel->GetComponent<FreeMoneyManager>();
    cash[0] = manager->timedVideoScript_0.get();
    cash[1] = manager->timedVideoScript_1.get();
    cash[2] = manager->timedVideoScript_2.get();
    cash[3] = manager->timedVideoScript_3.get();
  }
  // A rewarded video offered from now on.
  void VideoReady(bool ready) {
    ads->SetReady(ready);
    StepToQuestionFrame();
    e.Step(kFrame);
    // A value below zero lets the next step raise gostermeyeHazir without the wait being played
    // through.
    if (ready) facade->beklemeRewarded = -1.f;
    e.Step(kFrame);
    ASSERT_EQ(facade->gostermeyeHazir, ready);
  }
  void Seconds(float s) {
    for (float t = 0.f; t < s; t += 0.05f) e.Step(0.05f);
  }
  bool Enabled(int i) const { return cash[i]->videoButton->isEnabled(); }
  std::string Timer(int i) const { return cash[i]->videoTimer->text(); }

  KilnAds* facade = nullptr;
  FreeMoneyManager* manager = nullptr;
  TimedVideo* cash[4] = {};
};

}  // namespace

// Countdown drops the fraction (3725.5 s is 1 h 2 min 5 s) and lets the hours run past 24.
// ReadTicks yields 0 for empty, signed, partly numeric and overflowing text.
TEST_F(Offers, TextsOfTheLockAndOfTheSavedStart) {
  EXPECT_EQ(TimedVideo::Countdown(3725.5f), "1:02:05");
  EXPECT_EQ(TimedVideo::Countdown(59.9f), "0:00:59");
  EXPECT_EQ(TimedVideo::Countdown(90000.f), "25:00:00");
  EXPECT_EQ(TimedVideo::ReadTicks("638500000000000000"), 638500000000000000u);
  for (const char* bad : {"", "-5", "12ab", "1e9", "99999999999999999999999"})
    EXPECT_EQ(TimedVideo::ReadTicks(bad), 0u) << bad;
}

TEST_F(Offers, TheChainStartsAtOfferZeroAndAPressLocksItWhateverTheVideoDoes) {
  OpenMenu();
  VideoReady(true);
  Seconds(0.5f);
  EXPECT_TRUE(Enabled(0));
  for (int i = 1; i < 4; ++i) {
    EXPECT_FALSE(Enabled(i)) << i;
    EXPECT_EQ(Timer(i), "WATCH!") << i;
  }

  // Pressed and closed early: no cash, offer 0 locked for its wait, offer 1 in line.
  ASSERT_TRUE(cash[0]->videoButton->Press());
  CloseEarly();
  EXPECT_EQ(Saved("TotalCoin"), 0);
  EXPECT_EQ(SaveManager::GetString("LastVideoSaveGold0"), std::to_string(cash[0]->lastVideoOpen));
  VideoReady(true);
  Seconds(0.5f);
  EXPECT_FALSE(Enabled(0));
  EXPECT_TRUE(Enabled(1));
  EXPECT_EQ(Timer(0).substr(0, 6), "0:04:5");  // 5 minutes, about a second gone

  // Watched: 200 cash from offer 1.
  ASSERT_TRUE(cash[1]->videoButton->Press());
  Watch();
  EXPECT_EQ(Saved("TotalCoin"), 200);
}

TEST_F(Offers, TheLockSurvivesARestartAndAClockWoundBackEndsIt) {
  SaveManager::SetString(
      "LastVideoSaveGold0",
      std::to_string(services::Device::Current().nowTicks() - 60LL * 10000000));  // a minute ago
  SaveManager::SetString("LastVideoSaveGold1", "not a number");
  OpenMenu();
  VideoReady(true);
  Seconds(0.5f);
  // The wait is 300 s and the saved start lies 60 s back, so about 240 s remain, less the time the
  // menu has run: hence a label of 0:03:5x.
  const float wait = cash[0]->msToWait / 1000.f;
  EXPECT_NEAR(cash[0]->Remaining(), wait - 60.f, 2.f);  // the menu's first second or so has run
  EXPECT_EQ(Timer(0).substr(0, 6), "0:03:5");
  EXPECT_FALSE(Enabled(0));
  // Unreadable saved text gives a start of 0, which means no lock.
  EXPECT_EQ(cash[1]->lastVideoOpen, 0u);
  EXPECT_TRUE(Enabled(1)) << "offer 0's lock keeps offer 1 in line";

  // Without a video the countdown label stands still.
  VideoReady(false);
  const std::string frozen = Timer(0);
  Seconds(3.f);
  EXPECT_EQ(Timer(0), frozen);
  EXPECT_FALSE(Enabled(1));

  // The phone's clock set back an hour: the saved start lies ahead, the offer is ready at once.
  services::Device::Current().WindClock(
      std::chrono::duration_cast<LocalDateTime::Ticks>(std::chrono::hours{-1}));
  // The clock now stands almost an hour before the saved start, so offer 0 loses its lock and
  // offer 1 falls back behind it.
  VideoReady(true);
  Seconds(0.5f);
  EXPECT_EQ(Timer(0), "WATCH!");
  EXPECT_TRUE(Enabled(0));
  EXPECT_FALSE(Enabled(1));
}
