// The seeded random generator of one client, so that every run with the same seed plays the same.
//
// Integer ranges exclude the maximum and give the minimum when the range is empty (max <= min);
// negative bounds are fine. Float ranges include both ends (and swap reversed bounds). The mapping
// from the raw generator is our own, so results do not depend on the standard library's
// distributions.
#pragma once

#include <cstdint>
#include <random>

#include "platform/engine/Math.h"

namespace engine {

class RandomGenerator {
 public:
  explicit RandomGenerator(std::uint32_t seed = 12345) : gen_(seed) {}
  void Seed(std::uint32_t seed) { gen_.seed(seed); }
  int Range(int minInclusive, int maxExclusive);
  float Range(float minInclusive, float maxInclusive);
  float Value();  // 0..1 inclusive
  Vec3 InsideUnitSphere();
  Vec3 OnUnitSphere();
  Vec2 InsideUnitCircle();
  std::uint32_t NextU32() { return static_cast<std::uint32_t>(gen_()); }

 private:
  std::mt19937 gen_;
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
