/*
 * Keeps one counter per thread and lets it add cash to a saved prize on a timer. Awake settles
 * which instance holds the slot, Start loads the rate and the prize, and Tick then adds and saves
 * until the routine ends. The prize is static, so Collected can empty it without an instance, and
 * Tick carries on from 0.
 */
#include "economy/RankCounter.h"

#include <limits>

#include "core/save/SaveManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Object.h"

thread_local int RankCounter::rankPrize = 0;

namespace {
engine::Ref<RankCounter>& Slot() {
  static thread_local engine::Ref<RankCounter> slot;
  return slot;
}
}  // namespace

RankCounter* RankCounter::instance() {
  return Slot().get();
}

void RankCounter::Awake() {
  RankCounter* current = Slot().get();
  if (current && current != this) {
    engine().Destroy(&gameObject());
    return;
  }
  Slot() = this;
  engine().DontDestroyOnLoad(&gameObject());
}

void RankCounter::RankLevelHesapla() {
  rankType = SaveManager::GetInt("RankType", rankType);
  struct Band {
    int upTo;
    int rate;
  };
  static constexpr Band bands[] = {{2, 1}, {6, 2}, {10, 3}, {15, 4}, {20, 5}, {25, 6}};
  if (rankType < 0) return;
  // Bands ascend and the first match wins: rank 7 passes over 2 and 6, stops at 10 and gets rate
  // 3.
  for (const Band& b : bands) {
    if (rankType <= b.upTo) {
      rankLevel = b.rate;
      return;
    }
  }
}

void RankCounter::Collected() {
  rankPrize = 0;
  SaveManager::SetInt("RankPrize", 0);
}

void RankCounter::Start() {
  // An instance that lost the slot in Awake must not start a second Tick, which would add to the
  // same prize twice per interval.
  if (Slot().get() != this) return;
  RankLevelHesapla();
  rankPrize = SaveManager::GetInt("RankPrize", 100);
  StartRoutine(Tick());
}

engine::Routine RankCounter::Tick() {
  for (;;) {
    // Added in 64 bits, because an int sum would overflow once the prize is near the limit.
    const long long next = static_cast<long long>(rankPrize) + rankLevel;
    rankPrize =
        next > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : static_cast<int>(next);
    SaveManager::SetInt("RankPrize", rankPrize);
    co_await engine::WaitSeconds(kTickSeconds);
  }
}
