/*
 * Runs the hourly spin against a local clock server and a fixed device clock, from fetching the
 * time to paying the prize. Start opens the menu, waits for the clock and fetches the countdown
 * and spin objects; Restart does the same after removing the old countdown. The server answers in
 * real time while the countdown runs on stepped frames, so UntilClock sleeps between frames and
 * Seconds does not. The remaining tests cover the time texts, stored moments, failing clocks and
 * the prize strip.
 */
#include "economy/TimedRewards.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "economy/IntegrationTimedRewards.h"
#include "economy/RewardsData.h"
#include "economy/SpinReward.h"
#include "economy/TimedRewardsInterface.h"
#include "platform/engine/Random.h"
#include "platform/services/Device.h"
#include "platform/services/WorldClockServer.h"
#include "platform/ui/PrizeWheel.h"
#include "tests/economy/MenuEconomy.h"

namespace {

using services::LocalDateTime;
using services::WorldClockServer;
using std::chrono::minutes;

// Gives a moment on one fixed day, by default three hours ahead of UTC, so tests differ only in
// time of day and offset.
LocalDateTime At(int hour, int minute, int second, int offsetMinutes = 180) {
  using namespace std::chrono;
  const auto local = local_days{year{2024} / May / 1} + hours{hour} + minutes{minute} + seconds{second};
  return LocalDateTime::FromLocal(local, minutes{offsetMinutes});
}

class Spin : public economytest::MenuEconomy {
 protected:
  // The server stands at 12:34:00 and the device at 12:34:20, so a result near 12:34:20 shows that
  // the seconds came from the device. The addresses are switched here, before a test can open the
  // menu and send a request.
  Spin() {
    std::string error;
    EXPECT_TRUE(server.Start(error)) << error;
    server.SetClock(At(12, 34, 0));
    services::Device::Current().SetClock(At(12, 34, 20));
    RewardsData::UseWorldClock(server.jsonUrl(), server.textUrl());
  }
  // The clock addresses and the device clock outlive this fixture, so both are put back for the
  // tests that follow.
  ~Spin() override {
    RewardsData::UseWorldClock(RewardsData::Load(engine::DataPath("rewards.json")).worldClockUrl,
                               RewardsData::Load(engine::DataPath("rewards.json")).onlineTimeUrl);
    services::Device::Current().UseRealClock();
  }
  // Runs frames until the clock is known or has failed (the request is answered on another thread).
  void UntilClock() {
    for (int i = 0; i < 400; ++i) {
      TimedRewards* t = TimedRewards::instance();
      // A failed clock ends the wait as well, so tests of errors need not run through all 400
      // rounds.
      if (t && (t->isInitialized || t->isErrorConnect)) break;
      e.Step(kFrame);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    e.StepFrames(2, kFrame);  // the countdowns are restored in the frame after the clock
  }
  // Time passes in whole quarter seconds plus one frame, so short waits run over: Seconds(0.2)
  // steps 0.25 s and a frame. A quarter is exact in binary, so thousands of steps add up without
  // drift.
  void Seconds(double s) {
    for (double done = 0.0; done < s; done += 0.25) e.Step(0.25f);
    e.Step(kFrame);
  }
  void Start() {
    Open();
    UntilClock();
    timed = TimedRewards::instance();
    spin = SpinReward::Static();
    ASSERT_TRUE(timed && spin);
  }
  // A new run of the game: the kept-alive countdowns go, the menu loads again and fetches the clock.
  void Restart() {
    if (TimedRewards* old = TimedRewards::instance()) e.Destroy(&old->gameObject());
    // The frame lets the removal take effect before the menu loads, so the new run does not meet
    // the old countdown.
    e.Step(kFrame);
    Reopen();
    UntilClock();
    timed = TimedRewards::instance();
    spin = SpinReward::Static();
    ASSERT_TRUE(timed && spin);
  }
  std::string Countdown() const { return IntegrationTimedRewards::Static()->timeString; }
  bool Ready() const { return spin->spinButtonGO->GetComponent<ui::Button>()->isEnabled(); }

  WorldClockServer server;
  TimedRewards* timed = nullptr;
  SpinReward* spin = nullptr;
};

}  // namespace

TEST_F(Spin, ClockTextsReadAndWriteExactly) {
  EXPECT_EQ(TimedRewardsInterface::Clock(3600.0), "01:00:00");
  // Fractions are cut off, not rounded: 3599.4 gives 00:59:59, and 0.6 already reads 00:00:00.
  EXPECT_EQ(TimedRewardsInterface::Clock(3599.4), "00:59:59");
  EXPECT_EQ(TimedRewardsInterface::Clock(0.6), "00:00:00");
  EXPECT_EQ(TimedRewardsInterface::Clock(3725.0), "01:02:05");

  const auto wc = DailyRewardsCore::ParseWorldClockTime("2024-05-01T12:34+03:00");
  ASSERT_TRUE(wc);
  EXPECT_EQ(*wc, At(12, 34, 0));
  // The reader wants whole minutes, a T and an offset with a colon, and the day must exist, so 30
  // February is refused.
  for (const char* bad : {"2024-05-01T12:34", "2024-05-01T12:34:00+03:00", "2024-02-30T12:34+03:00",
                          "2024-05-01 12:34+03:00", "2024-05-01T12:34+0300", "", "garbage"})
    EXPECT_FALSE(DailyRewardsCore::ParseWorldClockTime(bad)) << bad;

  const LocalDateTime m = DailyRewardsCore::Add(At(12, 34, 56), 0.1234567);
  const std::string o = DailyRewardsCore::FormatO(m);
  EXPECT_EQ(o, "2024-05-01T12:34:56.1234567+03:00");
  EXPECT_EQ(DailyRewardsCore::ParseO(o), m);
  // 09:34:56 in UTC is the same instant as 12:34:56 at +03:00. The offsets differ, so the instants
  // are compared.
  const auto utc = DailyRewardsCore::ParseO("2024-05-01T09:34:56.1234567Z");
  ASSERT_TRUE(utc);
  EXPECT_EQ(utc->instant(), m.instant());
  EXPECT_TRUE(DailyRewardsCore::ParseO("2024-05-01T12:34:56.1234567"));
  // The stored form needs all seven digits of the fraction, a two-digit offset hour and nothing
  // after the zone, though the zone itself may be absent.
  for (const char* bad : {"2024-05-01T12:34:56.123+03:00", "2024-05-01T12:34:56.1234567+3:00",
                          "2024-05-01T12:34:56.1234567Z1", "Wednesday, 01 May 2024", "-1"})
    EXPECT_FALSE(DailyRewardsCore::ParseO(bad)) << bad;
}

TEST_F(Spin, AFirstRunCountsAnHourOnTheWorldClockThenTheWheelPaysAndRestartsIt) {
  Start();
  ASSERT_TRUE(timed->isInitialized);
  // The answer's whole minutes plus the device's seconds.
  EXPECT_EQ(timed->now.offset(), minutes{180});
  EXPECT_NEAR(DailyRewardsCore::Seconds(At(12, 34, 20), timed->now), 0.0, 1.0);
  EXPECT_NEAR(timed->timer, 3600.0, 0.1);
  // A few frames have already passed, and the cut fraction turns just under 3600 s into 00:59:59.
  EXPECT_EQ(Countdown(), "00:59:59");
  EXPECT_FALSE(Ready());
  EXPECT_FALSE(spin->bildirimGO->activeSelf());

  Seconds(3599.0);
  // Less than a second is left here, so the text reads zero while the spin is not yet due.
  EXPECT_EQ(Countdown(), "00:00:00");
  EXPECT_FALSE(Ready());
  Seconds(1.0);
  EXPECT_EQ(Countdown(), "SPIN READY!");
  EXPECT_TRUE(Ready());
  EXPECT_TRUE(spin->bildirimGO->activeSelf());

  // A wheel prize of 7 cash: credited, the countdown back to a full hour, the button off.
  auto* wheel = e.Find("SpinEkrani/Wheel")->GetComponent<ui::PrizeWheel>();
  wheel->slices = {{7, "cash"}, {2, "gold"}};
  // Draw 0 picks the first slice, 7 cash.
  e.random().ScriptIntDraws({0});
  ASSERT_TRUE(spin->spinButtonGO->GetComponent<ui::Button>()->Press());
  Seconds(6.0);
  EXPECT_EQ(Saved("TotalCoin"), 7);
  // The hour restarts when the prize is paid, not at the press, so about 1.5 of the 6 seconds have
  // already run off it.
  EXPECT_NEAR(timed->timer, 3600.0 - 1.5, 1.0);
  EXPECT_FALSE(Ready());
  EXPECT_FALSE(spin->bildirimGO->activeSelf());
  // A wheel reward with no spin due pays nothing.
  spin->OduluVerNuvioGem(50);
  EXPECT_EQ(Saved("TotalGold"), 0);
}

TEST_F(Spin, AQuitTwentyMinutesInAndABackFiftyMinutesLaterFindsTheSpinReady) {
  Start();
  Seconds(20 * 60.0);
  const std::string started = SaveManager::GetString("TimedRewardsTime");
  const auto startedAt = DailyRewardsCore::ParseO(started);
  ASSERT_TRUE(startedAt) << started;
  // After twenty minutes of play the key still holds the moment the countdown began, which lets a
  // later run work out the time passed.
  EXPECT_NEAR(DailyRewardsCore::Seconds(At(12, 34, 20), *startedAt), 0.0, 1.0);

  // A new run: a fresh countdown object on the clock fifty minutes later (the service's clock runs on
  // the wall clock, so it is wound over the twenty minutes played too).
  e.Destroy(&timed->gameObject());
  e.Step(kFrame);
  server.WindClock(std::chrono::duration_cast<LocalDateTime::Ticks>(minutes{70}));
  Reopen();
  UntilClock();
  timed = TimedRewards::instance();
  spin = SpinReward::Static();
  ASSERT_TRUE(timed && timed->isInitialized);
  // The clock is now 70 minutes past the stored start, more than the hour, so the spin is due at
  // once.
  EXPECT_TRUE(timed->canClaim);
  Seconds(0.2);
  EXPECT_EQ(Countdown(), "SPIN READY!");
  EXPECT_TRUE(Ready());
}

TEST_F(Spin, StoredMomentsThatDoNotReadOrLieAheadGiveTheFullHour) {
  Start();
  // The first text cannot be read, and 18:00 lies hours ahead of the server's 12:34. Neither may
  // shorten or lengthen the wait.
  for (const std::string& saved : {std::string("Wednesday"), DailyRewardsCore::FormatO(At(18, 0, 0))}) {
    SCOPED_TRACE(saved);
    e.Destroy(&timed->gameObject());  // the quitting run writes the key up to its last frame
    e.Step(kFrame);
    SaveManager::SetString("TimedRewardsTime", saved);
    Restart();
    EXPECT_NEAR(timed->timer, 3600.0, 0.1);
  }
}

TEST_F(Spin, AnUnusableClockIsTriedFourTimesThenNoSpinRunsInThisRun) {
  struct Case {
    const char* what;
    services::ScriptedAnswer answer;
  };
  // The cases fail at successive stages: the status, the JSON, the missing field and the time
  // text, which has seconds and a Z where minutes and an offset are required.
  const Case cases[] = {
      {"failing", services::ScriptedAnswer::Status(500)},
      {"not JSON", services::ScriptedAnswer::Body("<html>")},
      {"no currentDateTime", services::ScriptedAnswer::Body(R"({"utcOffset":"03:00:00"})")},
      {"inexact text", services::ScriptedAnswer::Body(R"({"currentDateTime":"2024-05-01T12:34:00Z"})")},
  };
  Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    server.ClearScripts();
    server.Script(WorldClockServer::kJsonPath, c.answer);
    // The log is emptied so that the retry count below belongs to this case alone.
    e.log().Clear();
    Restart();
    EXPECT_TRUE(timed->isErrorConnect);
    EXPECT_FALSE(timed->isInitialized);
    // Three retries after the first request make four tries.
    EXPECT_EQ(timed->connectrionRetries, 3);
    EXPECT_EQ(e.log().Count("Retrying connection"), 3);
    EXPECT_TRUE(Logged("Error Loading World Clock:"));
    Seconds(0.5);
    EXPECT_EQ(Countdown(), "No Connection !");
    EXPECT_FALSE(Ready());
  }
  // A refused connection the same.
  server.Stop();
  Restart();
  EXPECT_TRUE(timed->isErrorConnect);
}

TEST_F(Spin, ThePrizeStripPaysThe29thLabelsValueFromItsPool) {
  Start();
  std::map<int, int> pool;
  for (int v : spin->oduller) ++pool[v];
  // The counts add up to 4 + 10 + 9 + 5 + 3 = 31 entries, so 30 is the last valid index.
  EXPECT_EQ(pool, (std::map<int, int>{{1, 4}, {3, 10}, {5, 9}, {7, 5}, {10, 3}}));
  std::vector<int> draws(31, 0);
  // Index 28 is the 29th label. The other draws stay 0, so a payout read from another label would
  // not be 10.
  draws[28] = 30;  // the pool's last entry: 10
  e.random().ScriptIntDraws(draws);
  spin->Spin();
  EXPECT_EQ(spin->kazanilanOdul, 10);
  EXPECT_EQ(spin->odulTexts[28]->text(), "10");
  // The balance changes between spin and payout, so the prize must be added to the current 40 and
  // not to an amount remembered earlier.
  Save("TotalCoin", 40);  // credited elsewhere in this visit
  spin->OduluVer();
  EXPECT_EQ(Saved("TotalCoin"), 50);
  EXPECT_EQ(SilahSecim::totalCoin, 50);
  EXPECT_EQ(spin->odulText->text(), "[FFFF00FF]You Won 10 Coins ![-]");
}
