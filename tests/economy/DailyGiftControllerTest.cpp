/*
 * Checks the strip of five daily gifts: which day can be collected, how the dates are read, and
 * where the current date comes from. DailyStrip fixes the device clock, writes the last collection
 * into the store and builds a strip whose start, run by the next engine step, turns both into item
 * states. The online test takes the date from a local clock server instead. The last test covers
 * the separate developer's gift on the menu scene.
 */
#include "economy/DailyGiftController.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "economy/GiftFromDeveloper.h"
#include "platform/services/Device.h"
#include "platform/services/WorldClockServer.h"
#include "tests/economy/MenuEconomy.h"

namespace {

using namespace std::chrono;
using services::LocalDateTime;

constexpr year_month_day kToday{year{2026}, December, day{29}};

class DailyStrip : public economytest::MenuEconomy {
 protected:
  DailyStrip() {
    services::Device::Current().SetClock(
        LocalDateTime::FromLocal(local_days{kToday} + hours{10}, minutes{0}));
  }
  // The device object outlives the fixture, so the real clock has to be put back for the tests
  // that follow.
  ~DailyStrip() override { services::Device::Current().UseRealClock(); }

  // The strip of five days under its controller, started.
  void Build(bool online = false, const std::string& url = "") {
    engine::Engine::ConstructionScope scope(e);
    engine::GameObject* root = e.CreateGameObject("DailyGift");
    strip = root->AddComponent<DailyGiftController>();
    strip->UseOnlineTime = online;
    strip->OnlineTimeUrl = url;
    strip->NoInternetMessage = e.CreateGameObject("NoInternet", &root->transform());
    strip->NoInternetMessage->SetActive(false);
    // The items are only created here. The controller's own list is filled by its start, so a step
    // must run before State() is used, which indexes that list without a check.
    for (int i = 0; i < 5; ++i) {
      engine::GameObject* go = e.CreateGameObject("Day" + std::to_string(i), &root->transform());
      auto* item = go->AddComponent<DailyGiftItem>();
      item->day = e.CreateGameObject("Day", &go->transform())->AddComponent<ui::Label>();
      item->giftInfo = e.CreateGameObject("Info", &go->transform())->AddComponent<ui::Label>();
      item->GetGiftButton = e.CreateGameObject("Get", &go->transform());
      item->GiftedPanel = e.CreateGameObject("Gifted", &go->transform());
    }
  }
  void Collected(year_month_day when, int daysCount) {
    Save("DaysCount", daysCount);
    SaveManager::SetString("LastGiftDateTime", DailyGiftController::LongDate(when));
  }
  using S = DailyGiftItem::State;
  S State(int i) const { return strip->items[static_cast<std::size_t>(i)]->state; }

  DailyGiftController* strip = nullptr;
};

}  // namespace

// A collection yesterday continues at the saved day, one today offers nothing, and a longer gap or
// no date restarts at day 0. Collecting moves the count on by one and wraps after the fifth day: 4
// becomes 0. Where nothing is collectable, GetGift must leave both the count and the date as they
// were.
TEST_F(DailyStrip, TheLastCollectionDecidesTodaysDay) {
  struct Case {
    const char* what;
    std::optional<year_month_day> last;
    int saved;
    int collectable;  // -1: none
    int daysAfter;
  };
  const year_month_day yesterday{sys_days{kToday} - days{1}};
  const year_month_day twoDaysAgo{sys_days{kToday} - days{2}};
  const Case cases[] = {
      {"yesterday at day 2", yesterday, 2, 2, 3},
      {"today already", kToday, 3, -1, 3},
      {"two days ago", twoDaysAgo, 3, 0, 1},
      {"never", std::nullopt, 0, 0, 1},
      {"yesterday at the last day wraps", yesterday, 4, 4, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The store is shared by all cases, so without this the "never" case would find the date of
    // the case before.
    SaveManager::DeleteKey("LastGiftDateTime");
    if (c.last) {
      Collected(*c.last, c.saved);
    } else {
      Save("DaysCount", c.saved);
    }
    Build();
    e.Step(kFrame);
    for (int i = 0; i < 5; ++i) {
      // The collectable day is tested first. With yesterday at day 2, items 0 and 1 are collected,
      // 2 is collectable, and 3 and 4 wait.
      const S expected = i == c.collectable     ? S::Collectable
                         : i < strip->DaysCount ? S::Collected
                                                : S::Waiting;
      EXPECT_EQ(State(i), expected) << i;
    }
    EXPECT_EQ(strip->items[0]->day->text(), "1 День");
    EXPECT_EQ(strip->items[4]->giftInfo->text(), "100 GOlD");
    strip->GetGift();
    EXPECT_EQ(Saved("DaysCount"), c.daysAfter);
    EXPECT_EQ(SaveManager::GetString("LastGiftDateTime"),
              DailyGiftController::LongDate(c.collectable >= 0 ? kToday : *c.last));
    EXPECT_FALSE(strip->CanUserGetGift);
    e.Destroy(&strip->gameObject());
    e.Step(kFrame);
  }
  EXPECT_TRUE(Logged("User get 10 GOLD"));
}

TEST_F(DailyStrip, DatesReadOnlyAsWritten) {
  EXPECT_EQ(DailyGiftController::LongDate(kToday), "Tuesday, 29 December 2026");
  EXPECT_EQ(DailyGiftController::ParseLongDate("Tuesday, 29 December 2026"), kToday);
  // Each text breaks one rule: a weekday that does not fit the date, a shortened month, another
  // layout, nothing at all, and a day the month does not have.
  for (const char* bad :
       {"Monday, 29 December 2026", "Tuesday, 29 Dec 2026", "29/12/2026", "", "Tuesday, 32 December 2026"})
    EXPECT_FALSE(DailyGiftController::ParseLongDate(bad)) << bad;
  EXPECT_EQ(DailyGiftController::ParseOnlineDate("2026-12-29T10:00:00+03:00"), kToday);
  EXPECT_EQ(DailyGiftController::ParseOnlineDate("2026-12-29T10:00:00Z"), kToday);
  EXPECT_FALSE(DailyGiftController::ParseOnlineDate("2026-12-29 10:00"));

  // An unreadable saved date counts as absent: the strip restarts at day 0.
  Save("DaysCount", 3);
  SaveManager::SetString("LastGiftDateTime", "garbage");
  Build();
  e.Step(kFrame);
  EXPECT_EQ(strip->DaysCount, 0);
  EXPECT_EQ(State(0), S::Collectable);
}

TEST_F(DailyStrip, TheOnlineTimeDecidesAndAMalformedAnswerOffersNothing) {
  services::WorldClockServer server;
  std::string error;
  ASSERT_TRUE(server.Start(error)) << error;
  const auto run = [&](bool malformed) {
    server.ClearScripts();
    if (malformed)
      server.Script(services::WorldClockServer::kTextPath, services::ScriptedAnswer::Body("soon"));
    // The service is one day ahead of the device. By the device's date the gift was already
    // collected today, so a collectable day 2 can only come from the online answer.
    server.SetClock(LocalDateTime::FromLocal(local_days{kToday} + days{1} + hours{10}, minutes{0}));
    Collected(kToday, 2);  // today on the device, yesterday on the service
    Build(true, server.textUrl());
    e.Step(kFrame);  // its start gathers the items and asks
    ASSERT_EQ(strip->items.size(), 5u);
    // The answer arrives in real time, not in engine time, hence the short sleeps between frames.
    // The loop ends on either outcome, an offered day or the message, and gives up after 300
    // frames.
    for (int i = 0; i < 300 && State(2) == S::Waiting && !strip->NoInternetMessage->activeSelf(); ++i) {
      e.Step(kFrame);
      std::this_thread::sleep_for(milliseconds(2));
    }
  };
  run(false);
  EXPECT_EQ(State(2), S::Collectable);
  e.Destroy(&strip->gameObject());
  e.Step(kFrame);
  run(true);
  EXPECT_TRUE(strip->NoInternetMessage->activeSelf());
  EXPECT_FALSE(strip->CanUserGetGift);
  // The saved count was 2, but a malformed answer leaves the strip at 0 with no day on offer.
  EXPECT_EQ(strip->DaysCount, 0);
}

// The screen is opened through the button's press, which also checks that the scene wired the
// button to its handler. Taking the gift only closes the screen and hides the button; the stored
// cash stays at 0.
TEST_F(DailyStrip, TheDevelopersGiftShowsItsAmountAndPaysNothing) {
  Open();
  GiftFromDeveloper* gift = GiftFromDeveloper::Static();
  ASSERT_TRUE(gift);
  gift->giftAmount = 500;
  gift->devGiftButton->SetActive(true);
  ASSERT_TRUE(e.Find("GiftFromDeveloper/DevGiftButton")->GetComponent<ui::Button>()->Press());
  EXPECT_TRUE(gift->devGiftEkrani->activeSelf());
  EXPECT_EQ(gift->giftAmountLabel->text(), "500");
  gift->GetDevGift();
  EXPECT_FALSE(gift->devGiftEkrani->activeSelf());
  EXPECT_FALSE(gift->devGiftButton->activeSelf());
  EXPECT_EQ(Saved("TotalCoin"), 0);
}
