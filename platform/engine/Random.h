// The seeded random generator of one client, so that every run with the same seed plays the same.
//
// Integer ranges exclude the maximum and give the minimum when the range is empty (max <= min);
// negative bounds are fine. Float ranges include both ends (and swap reversed bounds). The mapping
// from the raw generator is our own, so results do not depend on the standard library's
// distributions.
//
// Test hook (scripted draws): tests script the results of the next integer draws, and of the next
// float draws, and record every range asked for, so a test states "the spawn asks for [0, 3) and gets
// 2". Callers may rely on:
// - A scripted result answers the next draw of its kind (Range(int, int) for integers; Range(float,
//   float) and Value(), which asks for [0, 1], for floats), in the order scripted; once the script of a
//   kind runs out, draws come from the seeded generator again, whose sequence scripted draws do not
//   advance.
// - The range rules hold for scripted results too: a scripted integer outside [min, max) or a float
//   outside [min, max] throws std::out_of_range naming the range and the value, so a test cannot make
//   the game see what the real generator never gives. An empty integer range gives its minimum and
//   takes no scripted result (the generator draws nothing for it).
// - While recording is on, every integer and float draw, scripted or not, empty ones included, is
//   appended to its record with its bounds as asked and its result. Recording is off until asked.
// - Compound draws (points in or on the unit sphere and circle) draw from the seeded generator only and
//   are neither scripted nor recorded.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <random>
#include <vector>

#include "platform/engine/Math.h"

namespace engine {

class RandomGenerator {
 public:
  struct IntDraw {
    int min;  // inclusive
    int max;  // exclusive
    int result;
    bool operator==(const IntDraw&) const = default;
  };
  struct FloatDraw {
    float min;  // as asked (reversed bounds stay reversed here)
    float max;
    float result;
    bool operator==(const FloatDraw&) const = default;
  };

  explicit RandomGenerator(std::uint32_t seed = 12345) : gen_(seed) {}
  void Seed(std::uint32_t seed) { gen_.seed(seed); }
  int Range(int minInclusive, int maxExclusive);
  float Range(float minInclusive, float maxInclusive);
  float Value();  // 0..1 inclusive
  Vec3 InsideUnitSphere();
  Vec3 OnUnitSphere();
  Vec2 InsideUnitCircle();
  std::uint32_t NextU32() { return static_cast<std::uint32_t>(gen_()); }

  // ---- test hook --------------------------------------------------------------------------------
  // Appends results for the next draws of each kind.
  void ScriptIntDraws(const std::vector<int>& results);
  void ScriptFloatDraws(const std::vector<float>& results);
  std::size_t scriptedIntsLeft() const { return scriptedInts_.size(); }
  std::size_t scriptedFloatsLeft() const { return scriptedFloats_.size(); }
  // Drops what is still scripted; draws come from the seeded generator again.
  void ClearScript();
  // Starts (clearing both records) or stops recording.
  void RecordDraws(bool on);
  const std::vector<IntDraw>& intDraws() const { return intDraws_; }
  const std::vector<FloatDraw>& floatDraws() const { return floatDraws_; }

 private:
  float SeededValue();
  float SeededRange(float lo, float hi);

  std::mt19937 gen_;
  std::deque<int> scriptedInts_;
  std::deque<float> scriptedFloats_;
  bool recording_ = false;
  std::vector<IntDraw> intDraws_;
  std::vector<FloatDraw> floatDraws_;
};

// The game's static calls, on the current engine's generator.
class Random {
 public:
  static int Range(int minInclusive, int maxExclusive);
  static float Range(float minInclusive, float maxInclusive);
  static float value();
  static Vec3 insideUnitSphere();
  static Vec3 onUnitSphere();
  static Vec2 insideUnitCircle();
  static void InitState(std::uint32_t seed);
};

}  // namespace engine
