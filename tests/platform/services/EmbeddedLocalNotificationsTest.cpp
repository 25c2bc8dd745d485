// The embedded local-notification service on the device clock: channels, ids, notifications falling
// due (displayed, then reported on the main thread), and the four cancels.
#include "platform/services/EmbeddedLocalNotifications.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>

#include "platform/engine/Engine.h"
#include "platform/services/Device.h"

using services::EmbeddedLocalNotifications;
using services::HeldNotification;
using services::LocalDateTime;
using services::LocalNotification;
using services::LocalNotifications;
using namespace std::chrono;

namespace {

// A fixed local time with a fixed 180-minute offset, so results depend neither on the day nor on
// the time zone of the machine.
const LocalDateTime kStart =
    LocalDateTime::FromLocal(local_days{year{2024} / 3 / 10} + hours{9}, minutes{180});

struct EmbeddedLocalNotificationsTest : ::testing::Test {
  engine::Engine e;
  std::shared_ptr<EmbeddedLocalNotifications> service = std::make_shared<EmbeddedLocalNotifications>();
  std::vector<int> heard;
  // Decides whether the handler clears the tray, as a game would, or leaves notifications there
  // for a test to inspect through displayed().
  bool cancelWhenHeard = true;

  void SetUp() override {
    // The clock is set first because the fire times in these tests are counted from kStart;
    // against another clock they would be due at the wrong moment.
    services::Device::Current().SetClock(kStart);
    LocalNotifications::Install(service);
    LocalNotifications::received().Subscribe([this](const HeldNotification& n) {
      EXPECT_EQ(std::this_thread::get_id(), mainThread);
      heard.push_back(n.id);
      // Cancelling from inside the handler works because a notification is already in the tray
      // when it is reported. The call goes through Current(), so it reaches whichever service is
      // installed at that time.
      if (cancelWhenHeard) LocalNotifications::Current().CancelDisplayed(n.id);
    });
    service->RegisterChannel(
        {"reminders", "Reminders", "Come back and play", services::NotificationImportance::High});
  }
  // Sends through the installed service with a fire time h hours from kStart, not from the current
  // device clock. A negative h gives a time already past, and zero gives the starting moment
  // itself. Returns the id the service handed out.
  int SendIn(hours h, const std::string& title = "t") {
    LocalNotification n;
    n.title = title;
    n.fireTime = LocalDateTime(kStart.instant() + h, kStart.offset());
    return LocalNotifications::Current().Send(n, "reminders");
  }
  // Moves the device clock, backwards if m is negative, then steps one frame so that the service
  // can act on the new time and report to the handlers.
  void Wind(minutes m) {
    services::Device::Current().WindClock(m);
    e.Step(0.1f);
  }
  std::vector<int> Ids(const std::vector<HeldNotification>& v) {
    std::vector<int> out;
    for (const auto& n : v) out.push_back(n.id);
    return out;
  }
  std::thread::id mainThread = std::this_thread::get_id();
};

}  // namespace

TEST_F(EmbeddedLocalNotificationsTest, ASendNeedsARegisteredChannelAndGetsAnIdNeverGivenBefore) {
  LocalNotification n;
  n.title = "Gift";
  n.text = "Your chest is ready";
  n.smallIcon = "icon_small";
  n.largeIcon = "icon_large";
  n.color = services::NotificationColor{1.f, 0.5f, 0.f, 1.f};
  n.showTimestamp = true;
  n.fireTime = LocalDateTime(kStart.instant() + hours{24}, kStart.offset());
  // The refused send uses up no id: the next one, on a registered channel, gets 1.
  EXPECT_EQ(service->Send(n, "unknown"), -1);
  EXPECT_TRUE(e.log().Contains(engine::LogLevel::Error, "no channel \"unknown\" is registered"));
  EXPECT_TRUE(service->scheduled().empty());

  EXPECT_EQ(service->Send(n, "reminders"), 1);
  EXPECT_EQ(SendIn(hours{2}), 2);
  service->CancelScheduled(2);
  EXPECT_EQ(SendIn(hours{2}), 3) << "ids are not reused";
  const auto held = service->scheduled();
  // The list keeps the order of the ids, not of the fire times: 1 is due in 24 hours and 3 in two,
  // yet 1 comes first.
  ASSERT_EQ(Ids(held), (std::vector<int>{1, 3}));
  EXPECT_EQ(held[0].channelId, "reminders");
  EXPECT_EQ(held[0].notification.text, "Your chest is ready");
  EXPECT_EQ(held[0].notification.largeIcon, "icon_large");
  EXPECT_EQ(held[0].notification.color, (services::NotificationColor{1.f, 0.5f, 0.f, 1.f}));
  EXPECT_TRUE(held[0].notification.showTimestamp);
  EXPECT_EQ(held[0].notification.fireTime, n.fireTime);

  // Registering a known id again replaces that channel's details instead of adding a second
  // channel.
  service->RegisterChannel({"reminders", "Reminders", "changed", services::NotificationImportance::Low});
  ASSERT_EQ(service->channels().size(), 1u);
  EXPECT_EQ(service->channels()[0].description, "changed");
  // The journal holds the refused send with its -1 as well, and CancelScheduled appears between
  // the sends in call order.
  EXPECT_EQ(service->calls(),
            (std::vector<std::string>{"RegisterChannel(reminders)", "Send(unknown) -> -1",
                                      "Send(reminders) -> 1", "Send(reminders) -> 2", "CancelScheduled(2)",
                                      "Send(reminders) -> 3", "RegisterChannel(reminders)"}));
}

TEST_F(EmbeddedLocalNotificationsTest,
       OnesFallingDueOnTheDeviceClockAreDisplayedThenReportedInFireTimeOrder) {
  const int past = SendIn(hours{-1});
  const int inThree = SendIn(hours{3});
  const int inTwoA = SendIn(hours{2});
  const int inTwoB = SendIn(hours{2});
  const int tomorrow = SendIn(hours{24});
  EXPECT_TRUE(heard.empty()) << "nothing is reported inside Send";
  // The past notification is due at once but is reported by the first frame after Send.
  e.Step(0.1f);
  EXPECT_EQ(heard, (std::vector<int>{past}));
  // One minute short of the two-hour pair. The margin is far wider than the 0.1 s frames, so they
  // cannot make the pair due early.
  Wind(minutes{119});
  EXPECT_EQ(heard.size(), 1u);
  // 119 + 62 = 181 minutes, which passes the pair at 120 and the single one at 180 in one jump.
  // The three-hour one was sent first and has a lower id, so an order by id alone would fail here.
  Wind(minutes{62});  // past both: the earlier fire time first, then by id
  EXPECT_EQ(heard, (std::vector<int>{past, inTwoA, inTwoB, inThree}));
  EXPECT_EQ(Ids(service->scheduled()), (std::vector<int>{tomorrow}));
  EXPECT_TRUE(service->displayed().empty()) << "each handler cleared its own from the tray";

  cancelWhenHeard = false;
  // The clock falls from 181 to -119 minutes, before the fire times of three notifications already
  // reported.
  Wind(minutes{-60 * 5});  // winding back brings nothing back and fires nothing
  EXPECT_EQ(heard.size(), 4u);
  // From -119 up to 1681 minutes, past the 24-hour one at 1440. With the handler no longer
  // cancelling, it stays in the tray.
  Wind(minutes{60 * 30});
  EXPECT_EQ(heard.back(), tomorrow);
  EXPECT_EQ(Ids(service->displayed()), (std::vector<int>{tomorrow}));
  EXPECT_TRUE(service->scheduled().empty());
}

TEST_F(EmbeddedLocalNotificationsTest, CancelsTouchOnlyWhatTheyName) {
  cancelWhenHeard = false;
  const int shown = SendIn(hours{-1});
  const int later = SendIn(hours{5});
  const int latest = SendIn(hours{6});
  e.Step(0.1f);
  ASSERT_EQ(Ids(service->displayed()), (std::vector<int>{shown}));
  service->CancelScheduled(shown);  // it is displayed, not scheduled
  service->CancelScheduled(999);
  EXPECT_EQ(Ids(service->displayed()), (std::vector<int>{shown}));
  service->CancelScheduled(later);
  EXPECT_EQ(Ids(service->scheduled()), (std::vector<int>{latest}));
  service->CancelAllScheduled();
  EXPECT_TRUE(service->scheduled().empty());
  EXPECT_EQ(Ids(service->displayed()), (std::vector<int>{shown}));
  // `later` was cancelled before it was displayed, so its id matches nothing in the tray and
  // `shown` stays.
  service->CancelDisplayed(later);
  EXPECT_EQ(service->displayed().size(), 1u);
  service->CancelAllDisplayed();
  EXPECT_TRUE(service->displayed().empty());
  // Ten hours is beyond both cancelled fire times, at five and six hours, so a notification that
  // was hidden from scheduled() but still pending would be heard now.
  Wind(minutes{60 * 10});
  EXPECT_EQ(heard, (std::vector<int>{shown}));
}

TEST_F(EmbeddedLocalNotificationsTest, HandlersHearTheServiceInstalledAfterThem) {
  auto next = std::make_shared<EmbeddedLocalNotifications>();
  LocalNotifications::Install(next);
  EXPECT_EQ(&LocalNotifications::Current(), next.get());
  next->RegisterChannel({"reminders", "Reminders", "", services::NotificationImportance::Default});
  // A fire time equal to the starting clock counts as due by the first frame.
  const int id = SendIn(hours{0});
  e.Step(0.1f);
  EXPECT_EQ(heard, (std::vector<int>{id}));
  // The one call is the channel registration from SetUp. The handler's CancelDisplayed also went
  // to the new service, or it would be counted here.
  EXPECT_EQ(service->calls().size(), 1u) << "the old service got nothing more";
  LocalNotifications::Install(nullptr);
  EXPECT_NE(&LocalNotifications::Current(), next.get());
  EXPECT_NE(dynamic_cast<EmbeddedLocalNotifications*>(&LocalNotifications::Current()), nullptr);
}
