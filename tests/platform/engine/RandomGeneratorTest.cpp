/*
 * Tests scripted and recorded random draws. Queued results are handed out first, integers and
 * floats from separate queues, and each must fit the range that asks for it; with nothing queued,
 * the seeded sequence answers. The static Random calls use the engine's generator, so the first
 * test scripts it through e.random() and draws as game code would.
 */
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

#include "platform/engine/Engine.h"

using namespace engine;
using Int = RandomGenerator::IntDraw;
using Float = RandomGenerator::FloatDraw;

TEST(RandomGenerator, ScriptedDrawsAnswerInOrderAndEveryRangeIsRecorded) {
  Engine e(EngineConfig::WithSeed(21));
  RandomGenerator& g = e.random();
  // Same seed but never scripted, so it gives the seeded sequence from its start for comparison.
  RandomGenerator unscripted(21);
  g.RecordDraws(true);
  g.ScriptIntDraws({2, -2});
  // Adds to the queue instead of replacing it: the integers come out as 2, -2, 9.
  g.ScriptIntDraws({9});
  g.ScriptFloatDraws({0.25f, -1.5f});

  EXPECT_EQ(Random::Range(0, 3), 2);    // e.g. four spawn points, the last never drawn
  EXPECT_EQ(Random::Range(4, 4), 4);    // empty: the minimum, no script taken
  EXPECT_EQ(Random::Range(-2, 2), -2);  // e.g. two teams of two
  EXPECT_EQ(Random::Range(0, 10), 9);
  EXPECT_FLOAT_EQ(Random::value(), 0.25f);
  EXPECT_FLOAT_EQ(Random::Range(2.f, -2.f), -1.5f);  // reversed bounds, both ends included
  EXPECT_EQ(g.scriptedIntsLeft(), 0u);
  EXPECT_EQ(g.scriptedFloatsLeft(), 0u);

  // The seeded sequence resumes where it was: scripted draws did not advance it.
  const int seeded = Random::Range(0, 1000);
  const float seededFloat = Random::Range(0.f, 10.f);
  EXPECT_EQ(seeded, unscripted.Range(0, 1000));
  EXPECT_FLOAT_EQ(seededFloat, unscripted.Range(0.f, 10.f));

  EXPECT_EQ(g.intDraws(),
            (std::vector<Int>{{0, 3, 2}, {4, 4, 4}, {-2, 2, -2}, {0, 10, 9}, {0, 1000, seeded}}));
  EXPECT_EQ(g.floatDraws(),
            (std::vector<Float>{{0.f, 1.f, 0.25f}, {2.f, -2.f, -1.5f}, {0.f, 10.f, seededFloat}}));

  g.RecordDraws(false);
  Random::Range(0, 5);
  EXPECT_EQ(g.intDraws().size(), 5u);  // kept, not extended
  // Switching the record on again starts it empty.
  g.RecordDraws(true);
  EXPECT_TRUE(g.intDraws().empty());
}

TEST(RandomGenerator, AScriptedResultTheRangeCannotGiveIsRefused) {
  struct Case {
    const char* name;
    int result;
    int min, max;
    const char* range;
  };
  // Integer ranges leave out the maximum, so 0 to 3 allows at most 2 and a scripted 3 is refused.
  const Case ints[] = {
      {"the maximum", 3, 0, 3, "[0, 3)"},
      {"below the minimum", -3, -2, 2, "[-2, 2)"},
      {"far outside", 100, 0, 1, "[0, 1)"},
  };
  for (const Case& c : ints) {
    SCOPED_TRACE(c.name);
    RandomGenerator g;
    g.ScriptIntDraws({c.result});
    // Caught by hand because the text must also name the range that refused the result.
    try {
      g.Range(c.min, c.max);
      ADD_FAILURE() << "no refusal";
    } catch (const std::out_of_range& err) {
      EXPECT_NE(std::string(err.what()).find(c.range), std::string::npos) << err.what();
    }
  }
  // Both ends, 0 and 1, are valid for floats, so these lie outside them; NaN fails any comparison
  // with a bound.
  for (float bad : {1.5f, -0.001f, std::numeric_limits<float>::quiet_NaN()}) {
    SCOPED_TRACE(bad);
    RandomGenerator g;
    g.ScriptFloatDraws({bad});
    EXPECT_THROW(g.Value(), std::out_of_range);
    // With the script cleared, the same generator must go back to drawing values of its own.
    g.ClearScript();
    const float v = g.Value();
    EXPECT_TRUE(v >= 0.f && v <= 1.f);
  }
}

TEST(RandomGenerator, CompoundDrawsIgnoreTheScriptAndTheRecord) {
  RandomGenerator g(5);
  g.RecordDraws(true);
  g.ScriptFloatDraws({0.5f});
  // The squared length is at most 1 exactly when the length is, so no root is needed.
  EXPECT_LE(SqrMagnitude(g.InsideUnitSphere()), 1.f);
  EXPECT_NEAR(glm::length(g.OnUnitSphere()), 1.f, 1e-5f);
  const Vec2 c = g.InsideUnitCircle();
  EXPECT_LE(glm::dot(c, c), 1.f);
  EXPECT_EQ(g.scriptedFloatsLeft(), 1u);
  EXPECT_TRUE(g.floatDraws().empty());
}
