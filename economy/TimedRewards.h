// The hourly countdowns of the menu's free spin and of the rent offer, measured on the world clock
// (DailyRewardsCore) and kept across restarts in "TimedRewardsTime" and "TimedRewardsTime_Weapon" (the
// moment each running countdown started, in the round-trip "O" text).
//
// Callers may rely on:
// - One instance per client (isSingleton): a later one destroys its own object; the survivor lives on
//   its kept-alive object "TimedRewardsManager".
// - Started, it fetches the clock. A failed fetch raises onInitialize(true, why) and no countdown runs
//   in this run. Otherwise each countdown is restored: an empty or unreadable key gives the full
//   maxTime, a stored moment m gives maxTime - (now - m), and a moment later than the clock gives the
//   full maxTime, never more. Then onInitialize(false, "").
// - Every frame after that the clock and the running countdowns advance by the unscaled frame time;
//   the spin's start moment is rewritten every frame while it counts; a countdown reaching zero sets its
//   canClaim and raises its event once. Nothing restarts the rent countdown.
// - ClaimReward(i) restarts the spin countdown from the full maxTime and raises onClaimPrize(i);
//   Reset() ends it at once. GetReward(i) is nullptr outside the list.
#pragma once

#include <vector>

#include "economy/DailyRewardsCore.h"
#include "economy/Reward.h"

class TimedRewards : public DailyRewardsCore {
 public:
  static constexpr const char* kObjectName = "TimedRewardsManager";
  static TimedRewards* instance();

  static thread_local engine::Event<> onCanClaim;
  static thread_local engine::Event<> onCanClaimWeapon;
  static thread_local engine::Event<int> onClaimPrize;

  float maxTime = 3600.f;
  double timer = 0.0;  // seconds left on the spin countdown
  bool canClaim = false;
  double timer_Weapon = 0.0;
  bool canClaim_Weapon = false;
  std::vector<Reward> rewards{Reward{"Spin", 1, nullptr}};

  void ClaimReward(int rewardIdx);
  void Reset();
  const Reward* GetReward(int index) const;
  // The countdowns are restored from the clock and running.
  bool restored() const { return restored_; }

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  engine::Routine InitializeTimer();
  double Restore(const char* key) const;
  bool duplicate_ = false;
  bool restored_ = false;
};
