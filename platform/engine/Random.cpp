/*
 * Turns raw 32-bit generator output into integer, float and point draws. The two Range methods
 * take a queued scripted result if there is one, otherwise draw from the generator, then record
 * the draw when recording is on. Point draws call SeededRange directly and so bypass both the
 * queues and the records. The static Random calls forward to the current engine's generator.
 */
#include "platform/engine/Random.h"

#include <sstream>
#include <stdexcept>

#include "platform/engine/Engine.h"

namespace engine {

namespace {

// A scripted result the real generator could never give: the test that scripted it is wrong.
std::out_of_range Refusal(double value, char open, double lo, double hi, char close) {
  std::ostringstream out;
  out << "scripted draw " << value << " is outside " << open << lo << ", " << hi << close;
  return std::out_of_range(out.str());
}

}  // namespace

int RandomGenerator::Range(int minInclusive, int maxExclusive) {
  int result = minInclusive;
  if (maxExclusive > minInclusive) {
    if (!scriptedInts_.empty()) {
      result = scriptedInts_.front();
      // Checked before the pop, so a refused value stays at the front of the queue and no draw is
      // recorded.
      if (result < minInclusive || result >= maxExclusive) {
        throw Refusal(result, '[', minInclusive, maxExclusive, ')');
      }
      scriptedInts_.pop_front();
    } else {
      // Widened to 64 bits first, because a range such as INT_MIN to INT_MAX has a span that
      // overflows int.
      const std::uint64_t span =
          static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
      // Multiply-shift maps 32 random bits onto the span without a modulo's bias for small spans.
      const std::uint64_t r = (static_cast<std::uint64_t>(NextU32()) * span) >> 32;
      // For Range(-2, 3) the span is 5; a raw draw of 2^31 gives 5 * 2^31 >> 32 = 2, so the result
      // is 0.
      result = static_cast<int>(static_cast<std::int64_t>(minInclusive) + static_cast<std::int64_t>(r));
    }
  }
  if (recording_) intDraws_.push_back({minInclusive, maxExclusive, result});
  return result;
}

// Dividing by 2^24 - 1, the largest 24-bit value, is what makes exactly 1 reachable.
float RandomGenerator::SeededValue() {
  // 24 bits give every float step in [0, 1], both ends included.
  return static_cast<float>(NextU32() >> 8) / 16777215.f;
}

float RandomGenerator::SeededRange(float lo, float hi) {
  return lo + (hi - lo) * SeededValue();
}

float RandomGenerator::Range(float minInclusive, float maxInclusive) {
  float lo = minInclusive, hi = maxInclusive;
  // Only the local copies are swapped, so the record below keeps the bounds as they were asked.
  if (hi < lo) std::swap(lo, hi);
  float result;
  if (!scriptedFloats_.empty()) {
    result = scriptedFloats_.front();
    // Written as a negated test so that a scripted NaN, which fails both comparisons, is refused
    // too.
    if (!(result >= lo && result <= hi)) {
      throw Refusal(result, '[', lo, hi, ']');
    }
    scriptedFloats_.pop_front();
  } else {
    result = SeededRange(lo, hi);
  }
  if (recording_) floatDraws_.push_back({minInclusive, maxInclusive, result});
  return result;
}

float RandomGenerator::Value() {
  return Range(0.f, 1.f);
}

void RandomGenerator::ScriptIntDraws(const std::vector<int>& results) {
  scriptedInts_.insert(scriptedInts_.end(), results.begin(), results.end());
}

void RandomGenerator::ScriptFloatDraws(const std::vector<float>& results) {
  scriptedFloats_.insert(scriptedFloats_.end(), results.begin(), results.end());
}

void RandomGenerator::ClearScript() {
  scriptedInts_.clear();
  scriptedFloats_.clear();
}

void RandomGenerator::RecordDraws(bool on) {
  recording_ = on;
  // Only starting clears the records; after stopping they remain readable.
  if (on) {
    intDraws_.clear();
    floatDraws_.clear();
  }
}

Vec3 RandomGenerator::InsideUnitSphere() {
  for (;;) {
    const Vec3 p(SeededRange(-1.f, 1.f), SeededRange(-1.f, 1.f), SeededRange(-1.f, 1.f));
    // Rejecting points outside the sphere keeps the rest evenly spread. About half the cube's
    // volume is accepted, so the number of raw draws used varies from call to call.
    if (SqrMagnitude(p) <= 1.f) return p;
  }
}

Vec3 RandomGenerator::OnUnitSphere() {
  for (;;) {
    const Vec3 p = InsideUnitSphere();
    const float sq = SqrMagnitude(p);
    // Points within 0.01 of the centre are redrawn, since dividing by a length near zero gives a
    // poor direction or NaN.
    if (sq > 1e-4f) return p / std::sqrt(sq);
  }
}

Vec2 RandomGenerator::InsideUnitCircle() {
  for (;;) {
    const Vec2 p(SeededRange(-1.f, 1.f), SeededRange(-1.f, 1.f));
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
  // Restarts the raw sequence only; scripted results still queued and the recorded draws are kept.
  Engine::Current().random().Seed(seed);
}

}  // namespace engine
