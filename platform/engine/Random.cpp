#include "platform/engine/Random.h"

#include "platform/engine/Engine.h"

namespace engine {

int RandomGenerator::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  const std::uint64_t span =
      static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
  // Multiply-shift maps 32 random bits onto the span without a modulo's bias for small spans.
  const std::uint64_t r = (static_cast<std::uint64_t>(NextU32()) * span) >> 32;
  return static_cast<int>(static_cast<std::int64_t>(minInclusive) + static_cast<std::int64_t>(r));
}

float RandomGenerator::Value() {
  // 24 bits give every float step in [0, 1], both ends included.
  return static_cast<float>(NextU32() >> 8) / 16777215.f;
}

float RandomGenerator::Range(float minInclusive, float maxInclusive) {
  if (maxInclusive < minInclusive) std::swap(minInclusive, maxInclusive);
  return minInclusive + (maxInclusive - minInclusive) * Value();
}

Vec3 RandomGenerator::InsideUnitSphere() {
  for (;;) {
    const Vec3 p(Range(-1.f, 1.f), Range(-1.f, 1.f), Range(-1.f, 1.f));
    if (SqrMagnitude(p) <= 1.f) return p;
  }
}

Vec3 RandomGenerator::OnUnitSphere() {
  for (;;) {
    const Vec3 p = InsideUnitSphere();
    const float sq = SqrMagnitude(p);
    if (sq > 1e-4f) return p / std::sqrt(sq);
  }
}

Vec2 RandomGenerator::InsideUnitCircle() {
  for (;;) {
    const Vec2 p(Range(-1.f, 1.f), Range(-1.f, 1.f));
    if (glm::dot(p, p) <= 1.f) return p;
  }
}

int Random::Range(int a, int b) {
  return Engine::Current().random().Range(a, b);
}
float Random::Range(float a, float b) {
  return Engine::Current().random().Range(a, b);
}
float Random::value() {
  return Engine::Current().random().Value();
}
Vec3 Random::insideUnitSphere() {
  return Engine::Current().random().InsideUnitSphere();
}
Vec3 Random::onUnitSphere() {
  return Engine::Current().random().OnUnitSphere();
}
Vec2 Random::insideUnitCircle() {
  return Engine::Current().random().InsideUnitCircle();
}
void Random::InitState(std::uint32_t seed) {
  Engine::Current().random().Seed(seed);
}

}  // namespace engine
