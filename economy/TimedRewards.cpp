/*
 * Runs the spin and rent countdowns on a clock that is fetched once and then advanced locally.
 * Awake settles which instance survives, Start launches the routine that fetches the clock and
 * restores both countdowns, and Update carries them forward. The saved keys hold start moments,
 * not seconds left, so time spent with the game closed counts as well.
 */
#include "economy/TimedRewards.h"

#include <algorithm>

#include "core/save/SaveManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"

thread_local engine::Event<> TimedRewards::onCanClaim;
thread_local engine::Event<> TimedRewards::onCanClaimWeapon;
thread_local engine::Event<int> TimedRewards::onClaimPrize;

namespace {

constexpr const char* kSpinKey = "TimedRewardsTime";
constexpr const char* kRentKey = "TimedRewardsTime_Weapon";

engine::Ref<TimedRewards>& Slot() {
  static thread_local engine::Ref<TimedRewards> slot;
  return slot;
}

}  // namespace

TimedRewards* TimedRewards::instance() {
  return Slot().get();
}

void TimedRewards::Awake() {
  if (!isSingleton) return;
  TimedRewards* current = Slot().get();
  if (current && current != this) {
    // The flag makes Start and Update of a rejected instance return at once, so it neither fetches
    // the clock nor writes the saved keys.
    duplicate_ = true;
    engine().Destroy(&gameObject());
    return;
  }
  Slot() = this;
  engine().DontDestroyOnLoad(&gameObject());
}

void TimedRewards::Start() {
  if (duplicate_) return;
  StartRoutine(InitializeTimer());
}

double TimedRewards::Restore(const char* key) const {
  const std::string saved = SaveManager::GetString(key);
  if (saved.empty()) return maxTime;
  const auto started = ParseO(saved);
  if (!started) return maxTime;
  const double elapsed = Seconds(*started, now);
  if (elapsed < 0.0) return maxTime;  // a start later than the clock: the full countdown, never more
  // May be negative: 4000 s after the start it gives 3600 - 4000 = -400, and the next Update
  // reports the countdown as finished.
  return maxTime - elapsed;
}

engine::Routine TimedRewards::InitializeTimer() {
  co_await InitializeDate();
  if (isErrorConnect || !isInitialized) {
    onInitialize.Invoke(true, errorMessage);
    co_return;
  }
  timer = Restore(kSpinKey);
  timer_Weapon = Restore(kRentKey);
  // Set only after both countdowns are read; otherwise Update would see their initial 0 and
  // announce both as ready.
  restored_ = true;
  onInitialize.Invoke(false, "");
}

void TimedRewards::Update() {
  // The clock may be known a frame before the countdowns are restored from it.
  if (!isInitialized || !restored_ || duplicate_) return;
  const double dt = engine::Time::unscaledDeltaTime();
  now = Add(now, dt);
  if (!canClaim) {
    timer -= dt;
    if (timer > 0.0) {
      // With 600 of 3600 s left the start written is now - 3000 s, from which Restore gets 600
      // again. Nothing is written at zero, so the last start stays saved and a restart finds the
      // spin ready.
      SaveManager::SetString(kSpinKey, FormatO(Add(now, -(maxTime - timer))));
    } else {
      canClaim = true;
      onCanClaim.Invoke();
    }
  }
  if (!canClaim_Weapon) {
    timer_Weapon -= dt;
    if (timer_Weapon > 0.0) {
      SaveManager::SetString(kRentKey, FormatO(Add(now, -(maxTime - timer_Weapon))));
    } else {
      canClaim_Weapon = true;
      onCanClaimWeapon.Invoke();
    }
  }
}

void TimedRewards::ClaimReward(int rewardIdx) {
  SaveManager::SetString(kSpinKey, FormatO(now));
  timer = maxTime;
  canClaim = false;
  // Raised last, so listeners already see the restarted countdown.
  onClaimPrize.Invoke(rewardIdx);
}

void TimedRewards::Reset() {
  SaveManager::DeleteKey(kSpinKey);
  canClaim = true;
  timer = 0.0;
  onCanClaim.Invoke();
}

const Reward* TimedRewards::GetReward(int index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= rewards.size()) return nullptr;
  return &rewards[static_cast<std::size_t>(index)];
}
