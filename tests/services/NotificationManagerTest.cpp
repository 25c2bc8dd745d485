/*
 * Starts the game's notification manager against an embedded notification service and checks what
 * gets cancelled, scheduled, delivered and logged. In the fixture tests, notification assets go
 * into the manager asset's lists first, then a single engine step brings that asset up, and the
 * results are read from the service's call list and held entries. The device clock, the texts and
 * the live manager instance are reached through static accessors, so code under test and test see
 * the same state. Two plain tests cover icon and flag strings and the parsing of the notification
 * data without a fixture.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/DataFile.h"
#include "platform/engine/Engine.h"
#include "platform/services/Device.h"
#include "platform/services/EmbeddedLocalNotifications.h"
#include "platform/services/NotificationTexts.h"
#include "platform/ui/Button.h"
#include "platform/ui/Localization.h"
#include "services/BrightfallNotificationManager.h"
#include "services/BrightfallNotificationUtility.h"
#include "services/ExampleNotification.h"
#include "services/NotificationAssets.h"
#include "services/NotificationManager.h"

namespace {

using namespace BrightfallNotifications;
using std::chrono::hours;

// One client with a set device clock, the embedded notification service and a manager asset whose
// lists the test fills.
class NotificationManagerTest : public ::testing::Test {
 protected:
  // Declared first and so destroyed last: the fixture lets go of its service, channel and asset
  // before the engine goes.
  engine::Engine e;
  std::shared_ptr<services::EmbeddedLocalNotifications> service =
      std::make_shared<services::EmbeddedLocalNotifications>();
  // Shared by the notifications made below, which lets a test check that one channel is registered
  // once however many of them use it.
  std::shared_ptr<NotificationChannelScriptableObject> channel =
      std::make_shared<NotificationChannelScriptableObject>();
  // The live instance is a copy named "(Clone)", not this object. The notification objects in its
  // lists are shared with that copy, so ids written during a start can be read through the test's
  // own pointers.
  std::shared_ptr<BrightfallNotificationManager> asset = std::make_shared<BrightfallNotificationManager>();

  NotificationManagerTest() {
    services::LocalNotifications::Install(service);
    // Noon local time on 1 May 2026 with an offset of 180 minutes. A set clock lets tests move
    // time forward by whole hours instead of waiting.
    services::Device::Current().SetClock(services::LocalDateTime::FromLocal(
        std::chrono::local_days{std::chrono::year{2026} / 5 / 1} + hours(12), std::chrono::minutes(180)));
    channel->Id = "reminders";
    channel->Name = "Reminders";
    asset->name = "BrightfallNotificationManager";
    services::NotificationTexts::Current().Set("English", "daily_title", "Daily gift");
    services::NotificationTexts::Current().Set("English", "daily_body", "Come back");
  }

  // Puts the same object in both lists, named n0, n1 and so on from the list size. Call it before
  // Start(), since the start reads the lists. The icon type is a plain int so that a case can pass
  // a number such as 5, which is expected to stay unscheduled.
  std::shared_ptr<NotificationScriptableObject> Notification(float hoursAfter, int iconType) {
    auto n = std::make_shared<NotificationScriptableObject>();
    n->name = "n" + std::to_string(asset->AutoScheduleNotifications.size());
    n->Channel = channel;
    n->AddHours = hoursAfter;
    n->IconType = static_cast<NotificationIconType>(iconType);
    n->SmallIcon = "small";
    n->LargeIcon = "large";
    asset->AutoScheduleNotifications.push_back(n);
    asset->AllNotificationScriptableObjects.push_back(n);
    return n;
  }

  // A start of the game: scene 0's component brings up the asset.
  NotificationManager* Start() {
    auto* manager = e.CreateGameObject("NotificationManager")->AddComponent<NotificationManager>();
    // Filled between adding the component and the step, because the step is what initialises the
    // listed assets.
    manager->_settingsToInitialize.push_back(asset);
    e.Step(0.02f);
    return manager;
  }
  // The step after Destroy lets the teardown run, so that a caller can check the instance is gone
  // or start again.
  void Quit(NotificationManager* manager) {
    e.Destroy(&manager->gameObject());
    e.Step(0.02f);
  }
  services::LocalDateTime Now() const { return services::Device::Current().now(); }
  // Converts to fractional hours without truncating, so 90 minutes gives 1.5.
  template <class D>
  static double Hours(D d) {
    return std::chrono::duration<double, std::ratio<3600>>(d).count();
  }
};

}  // namespace

// Runs two starts on the same assets, to show that a start replaces the earlier schedule instead
// of adding to it.
TEST_F(NotificationManagerTest, EachStartCancelsEverythingAndSchedulesWhatIsStillAhead) {
  struct Case {
    float hours;
    int iconType;
    bool scheduled;
    bool largeIcon;
  };
  // The two rows to be scheduled must come first, because the loop below uses one index for both
  // the cases and the service's held entries. The third row would fire at 11:00, an hour before
  // the clock's noon, and the fourth is left out for its icon type alone.
  const std::vector<Case> cases = {
      {24.f, 0, true, false}, {72.f, -1, true, true}, {-1.f, 0, false, false}, {24.f, 5, false, false}};
  std::vector<std::shared_ptr<NotificationScriptableObject>> made;
  for (const Case& c : cases) made.push_back(Notification(c.hours, c.iconType));

  // Read before the start, as the fire times below are measured from this moment.
  const services::LocalDateTime start = Now();
  NotificationManager* first = Start();
  const std::vector<std::string> opening(service->calls().begin(), service->calls().begin() + 3);
  EXPECT_EQ(opening, (std::vector<std::string>{"CancelAllScheduled()", "CancelAllDisplayed()",
                                               "CancelAllDisplayed()"}));
  // Fatal on a mismatch, since the loop indexes the held entries.
  ASSERT_EQ(service->scheduled().size(), 2u);
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(i);
    // An id of -1 marks a notification that was not scheduled.
    EXPECT_EQ(made[i]->Id != -1, cases[i].scheduled);
    if (!cases[i].scheduled) continue;
    const services::HeldNotification held = service->scheduled()[i];
    EXPECT_EQ(held.id, made[i]->Id);
    EXPECT_EQ(held.channelId, "reminders");
    const auto due = held.notification.fireTime.instant() - start.instant();
    // The tolerance of 0.001 h is 3.6 seconds.
    EXPECT_NEAR(Hours(due), cases[i].hours, 1e-3);
    EXPECT_EQ(held.notification.smallIcon, "small");
    EXPECT_EQ(held.notification.largeIcon, cases[i].largeIcon ? "large" : "");
    EXPECT_TRUE(held.notification.showTimestamp);
    EXPECT_TRUE(held.notification.color.has_value());
  }
  EXPECT_EQ(service->channels().size(), 1u) << "the channel is registered once";

  // A restart 10 h later: the 24 h reminder is cancelled and scheduled again, 24 h after this start.
  Quit(first);
  services::Device::Current().WindClock(hours(10));
  // Copied now because the next start writes a new id into the same object.
  const int oldId = made[0]->Id;
  const services::LocalDateTime restart = Now();
  Start();
  // Still two and not four: the entries of the first start were cancelled.
  ASSERT_EQ(service->scheduled().size(), 2u);
  EXPECT_NE(made[0]->Id, oldId);
  // Measured from the restart, so the reminder now falls 34 h after the first start.
  const auto due = service->scheduled()[0].notification.fireTime.instant() - restart.instant();
  EXPECT_NEAR(Hours(due), 24.0, 1e-3);
  EXPECT_EQ(service->channels().size(), 1u) << "Registered lives on the asset for the run";
  EXPECT_EQ(made[2]->Id, -1) << "a notification already due is skipped and keeps its id";
}

TEST_F(NotificationManagerTest, TitlesAndBodiesTakeTheirIconsAndFallBackWithoutATerm) {
  struct Case {
    std::string titleTerm, bodyTerm;
    BrightfallTextIcons titleIcon, prefix, suffix;
    std::string title, body;
  };
  // Byte escapes keep the expected text independent of the encoding the source is read in.
  const std::string gift = "\xF0\x9F\x8E\x81", fire = "\xF0\x9F\x94\xA5", swords = "\xE2\x9A\x94\xEF\xB8\x8F";
  // An empty term and an unknown one both give the title "Bright Fall", and the title icon goes in
  // front of that fallback too. An empty body term gives an empty body, while prefix and suffix
  // enclose a found one.
  const std::vector<Case> cases = {
      {"", "", BrightfallTextIcons::Gift, BrightfallTextIcons::None, BrightfallTextIcons::None,
       gift + "Bright Fall", ""},
      {"daily_title", "daily_body", BrightfallTextIcons::None, BrightfallTextIcons::Fire,
       BrightfallTextIcons::CrossesSwords, "Daily gift", fire + "Come back" + swords},
      {"missing", "daily_body", BrightfallTextIcons::None, BrightfallTextIcons::None,
       BrightfallTextIcons::None, "Bright Fall", "Come back"},
  };
  for (const Case& c : cases) {
    auto n = Notification(1.f, 0);
    n->Title.term = c.titleTerm;
    n->Description.term = c.bodyTerm;
    n->TitleIcon = c.titleIcon;
    n->PrefixIcon = c.prefix;
    n->SuffixIcon = c.suffix;
    n->AddFlag = true;  // the fixed country text is too long for a flag
  }
  Start();
  // All rows lie one hour ahead, so each is scheduled and the held entries keep the order of the
  // cases.
  ASSERT_EQ(service->scheduled().size(), cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i) {
    EXPECT_EQ(service->scheduled()[i].notification.title, cases[i].title) << i;
    EXPECT_EQ(service->scheduled()[i].notification.text, cases[i].body) << i;
  }
}

TEST(BrightfallNotificationUtility, IconsAndFlagsAreTheirUtf8Bytes) {
  using U = BrightfallNotificationUtility;
  EXPECT_EQ(U::ToIconString(BrightfallTextIcons::Kicked), "\xF0\x9F\xA6\xB6\xF0\x9F\x8F\xBD");
  EXPECT_EQ(U::ToIconString(BrightfallTextIcons::StarStruck), "\xF0\x9F\xA4\xA9");
  EXPECT_EQ(U::ToIconString(BrightfallTextIcons::None), "");
  // A number cast to the enum gives the same empty text as None here.
  EXPECT_EQ(U::ToIconString(static_cast<BrightfallTextIcons>(23)), "");

  const std::string turkey = "\xF0\x9F\x87\xB9\xF0\x9F\x87\xB7";
  EXPECT_EQ(U::IsoCountryCodeToFlagEmoji("TR"), turkey);
  EXPECT_EQ(U::IsoCountryCodeToFlagEmoji("tr"), turkey);
  // Each letter becomes a four-byte symbol, so five letters give 20 bytes; a sixth makes the
  // result empty.
  EXPECT_EQ(U::IsoCountryCodeToFlagEmoji("ABCDE").size(), 20u) << "five characters still count";
  EXPECT_EQ(U::IsoCountryCodeToFlagEmoji("ABCDEF"), "");
  EXPECT_EQ(U::IsoCountryCodeToFlagEmoji(BrightfallNotificationManager::Country()), "");
}

TEST_F(NotificationManagerTest, AReceivedNotificationLeavesTheTrayAndRaisesItsOwnAssetOnly) {
  auto soon = Notification(0.5f, 0);
  auto later = Notification(5.f, 0);
  int soonHeard = 0, laterHeard = 0;
  soon->OnNotificationReceived.Subscribe([&] { ++soonHeard; });
  later->OnNotificationReceived.Subscribe([&] { ++laterHeard; });
  Start();
  // One hour is past the 0.5 h notification and four hours short of the other. The step gives the
  // engine a frame before the counters are read.
  services::Device::Current().WindClock(hours(1));
  e.Step(0.02f);
  EXPECT_EQ(soonHeard, 1);
  EXPECT_EQ(laterHeard, 0);
  EXPECT_TRUE(service->displayed().empty()) << "taken off the tray at once";
  EXPECT_EQ(service->calls().back(), "CancelDisplayed(" + std::to_string(soon->Id) + ")");
}

TEST_F(NotificationManagerTest, ASecondInitialisationLogsAndStopsThatStartStepKeepingTheFirstCopy) {
  auto other = std::make_shared<BrightfallNotificationManager>();
  other->name = "Second";
  // Gives the first start something to schedule, so a repeated start would show up in the call
  // count.
  Notification(2.f, 0);
  NotificationManager* first = Start();
  const auto live = BrightfallNotificationManager::Instance();
  ASSERT_TRUE(live);
  EXPECT_EQ(live->name, "BrightfallNotificationManager(Clone)");
  const std::size_t callsBefore = service->calls().size();

  auto* second = e.CreateGameObject("Second")->AddComponent<NotificationManager>();
  auto never = std::make_shared<BrightfallNotificationManager>();
  // The log names the first of these two assets; neither may replace the live copy or reach the
  // service.
  second->_settingsToInitialize = {other, never};
  e.Step(0.02f);
  EXPECT_TRUE(e.log().Contains(
      "Instance for BrightfallNotificationManager already assigned . Current instance name : "
      "BrightfallNotificationManager(Clone) target name : Second"));
  EXPECT_EQ(BrightfallNotificationManager::Instance(), live);
  EXPECT_EQ(service->calls().size(), callsBefore) << "nothing cancelled or scheduled again";

  // The second manager object still exists here, yet the instance goes, because it belongs to the
  // first.
  Quit(first);
  EXPECT_FALSE(BrightfallNotificationManager::IsLoaded());
}

TEST_F(NotificationManagerTest, TheLanguageOfNotificationsNeverReplacesThePlayersLanguage) {
  services::NotificationTexts::Current().Set("Turkish", "daily_title", "Hediye");
  // Differs from both expected notification languages, so a write to the player's setting would be
  // noticed.
  ui::Localization::setLanguage("German");
  for (const auto& [device, chosen] :
       std::vector<std::pair<std::string, std::string>>{{"Turkish", "Turkish"}, {"French", "English"}}) {
    services::Device::Current().setSystemLanguage(device);
    NotificationManager::SetLanguage();
    EXPECT_EQ(services::NotificationTexts::Current().language(), chosen);
  }
  EXPECT_EQ(ui::Localization::language(), "German");
}

TEST(NotificationAssets, TheShippedFileLoadsAndBrokenOnesNameTheirMember) {
  const NotificationAssets shipped = NotificationAssets::Load();
  ASSERT_TRUE(shipped.manager);
  EXPECT_FALSE(shipped.manager->AutoScheduleNotifications.empty());
  for (const auto& n : shipped.manager->AutoScheduleNotifications) EXPECT_TRUE(n->Channel) << n->name;

  // Each row pairs a text with a word its error must contain. The second row has a valid channel
  // so that the icon type is what fails; the last cannot be parsed at all, leaving only the source
  // name to report.
  const std::pair<const char*, const char*> broken[] = {
      {R"({"channels":[],"notifications":[{"name":"a","channel":"none"}],"manager":{"name":"m","all":[],"autoSchedule":[]},"texts":{}})",
       "channel"},
      {R"({"channels":[{"name":"c","id":"c"}],"notifications":[{"name":"a","channel":"c","iconType":"Big"}],"manager":{"name":"m","all":[],"autoSchedule":[]},"texts":{}})",
       "iconType"},
      {R"({"channels":[],"notifications":[],"manager":{"name":"m","all":["x"],"autoSchedule":[]},"texts":{}})",
       "all"},
      {"{", "notifications.json"},
  };
  for (const auto& [text, member] : broken) {
    try {
      NotificationAssets::Parse(text, "notifications.json");
      // Reached only when nothing was thrown. It is not fatal, so the remaining rows still run.
      ADD_FAILURE() << text;
    } catch (const engine::DataError& error) {
      EXPECT_NE(std::string(error.what()).find(member), std::string::npos) << error.what();
    }
  }
}

TEST_F(NotificationManagerTest, TheExampleBringsUpItsManagersAndItsButtonOnlyLogs) {
  Notification(3.f, 0);
  // Kept out of the asset's lists, so the start does not schedule it.
  auto example = std::make_shared<NotificationScriptableObject>();
  example->name = "Example";
  example->Channel = channel;
  engine::GameObject* go = e.CreateGameObject("Example");
  // Placed under a separate object so that it outlives the holder and can be pressed again after
  // the component is gone.
  auto* button = e.CreateGameObject("Send", &go->transform())->AddComponent<ui::Button>();
  engine::GameObject* holder = e.CreateGameObject("Holder");
  {
    // The scope closes before the step, so the component has its asset, button and notification by
    // its first frame.
    engine::Engine::ConstructionScope scope(e);
    auto* component = holder->AddComponent<Example::ExampleNotification>();
    component->_settingsToInitialize.push_back(asset);
    component->_sendNotificationButton = button;
    component->_exampleNotification = example;
  }
  e.Step(0.02f);
  ASSERT_TRUE(BrightfallNotificationManager::IsLoaded());
  const std::size_t scheduled = service->scheduled().size();
  ASSERT_TRUE(button->Press());
  EXPECT_TRUE(e.log().Contains("We are in game so Cant schedule notificaton scheduled. Example at:"));
  EXPECT_EQ(service->scheduled().size(), scheduled);
  e.Destroy(holder);
  e.Step(0.02f);
  EXPECT_FALSE(BrightfallNotificationManager::IsLoaded());
  button->Press();
  // Two presses but one log line: the second press came after the component was destroyed.
  EXPECT_EQ(e.log().Count("We are in game so Cant schedule"), 1) << "the button lost its action";
}
