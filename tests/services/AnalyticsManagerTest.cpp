/*
 * Fires game events through the static AnalyticsManager and compares the names that a local
 * recording service kept. Each test builds its own world, so the record starts empty; what lets
 * events through is a flag on ADSManager, which the tests switch on themselves.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/Engine.h"
#include "platform/services/AppEnvironment.h"
#include "platform/services/LocalAnalytics.h"
#include "services/ADSManager.h"
#include "services/AnalyticsManager.h"

namespace {

struct AnalyticsWorld {
  engine::Engine e;
  std::shared_ptr<services::LocalAnalytics> analytics = std::make_shared<services::LocalAnalytics>();
  AnalyticsWorld() { services::Analytics::Install(analytics); }
};

}  // namespace

TEST(AnalyticsManager, NothingGoesOutBeforeTheCheckOrInsideTheEditorAndFailuresStayInside) {
  AnalyticsWorld w;
  AnalyticsManager::FireGameEvent(AnalyticsManager::Event::gdpr_show);
  EXPECT_TRUE(w.analytics->events().empty()) << "dropped, not queued";
  ADSManager::setIsCaddowInitiliazed(true);
  AnalyticsManager::FireGameEvent(AnalyticsManager::Event::gdpr_accept);
  // The cast yields a value with no enumerator name, so the number itself has to arrive as the
  // event name, here 9.
  AnalyticsManager::FireGameEvent(static_cast<AnalyticsManager::Event>(9));
  services::AppEnvironment::Current().setIsEditor(true);
  AnalyticsManager::FireGameEvent(AnalyticsManager::Event::tutorial_begin);
  services::AppEnvironment::Current().setIsEditor(false);
  // From here the service fails on events; the failure must stay inside FireGameEvent, and the
  // final list shows that round1_begin was not recorded.
  w.analytics->FailEvents(true);
  EXPECT_NO_THROW(AnalyticsManager::FireGameEvent(AnalyticsManager::Event::round1_begin));
  EXPECT_EQ(w.analytics->events(), (std::vector<std::string>{"gdpr_accept", "9"}))
      << "a value that is no member goes out as its number";
}

TEST(AnalyticsManager, CleansBlanksAndTurkishLetters) {
  // The literals are split because a hex escape runs on through following hex digits: the e of
  // "ey" would otherwise join the last byte of the letter before it.
  EXPECT_EQ(AnalyticsManager::Clean("bir  \xC5\x9F"
                                    "ey \xC4\xB1\xC5\x9F"
                                    "ik"),
            "bir__sey_isik");
  EXPECT_EQ(AnalyticsManager::Clean(
                "\xC3\x87\xC4\x9E\xC4\xB0\xC3\x96\xC3\x9C\xC3\xA7\xC4\x9F\xC3\xB6\xC3\xBC\xC5\x9E"),
            "CGIOUcgouS");
  AnalyticsWorld w;
  ADSManager::setIsCaddowInitiliazed(true);
  AnalyticsManager::FireEvent(
      "ilk \xC5\x9F"
      "ans");
  EXPECT_EQ(w.analytics->events(), (std::vector<std::string>{"ilk_sans"}));
}
