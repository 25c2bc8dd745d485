/*
 * Checks when queued callbacks run, with engine steps as the clock.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/services/AnswerQueue.h"

TEST(AnswerQueue, AnswersComeInTheServicesPhaseOfALaterFrameInDueOrder) {
  engine::Engine e;
  std::vector<std::string> seen;
  auto queue = std::make_unique<services::AnswerQueue>();
  queue->After(0.0, [&] {
    seen.push_back("now");
    queue->After(0.0, [&] { seen.push_back("queued by an answer"); });
  });
  queue->After(0.05, [&] { seen.push_back("late"); });
  queue->After(0.01, [&] { seen.push_back("soon"); });
  EXPECT_TRUE(seen.empty()) << "never inside the call";

  // Time reaches 0.02, 0.04 and 0.06 over the three steps. "soon" is due in the first and "late",
  // at 0.05, in the third; an answer queued by an answer waits a step even with no delay.
  e.Step(0.02f);
  EXPECT_EQ(seen, (std::vector<std::string>{"now", "soon"}));
  e.Step(0.02f);
  EXPECT_EQ(seen.back(), "queued by an answer");
  e.Step(0.02f);
  EXPECT_EQ(seen.back(), "late");

  queue->After(0.0, [&] { seen.push_back("dropped"); });
  queue.reset();
  e.Step(0.02f);
  EXPECT_EQ(seen.back(), "late") << "answers of a destroyed queue never run";
}
