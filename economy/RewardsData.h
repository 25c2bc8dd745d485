// The free rewards' settings of data/rewards.json: the world clock's two addresses, the length of the
// hourly countdowns, and the waits of the menu's timed video offers (milliseconds, one per step of a
// chain).
//
// Callers may rely on: Load and Parse check every field (DataError naming the field); the waits are
// 1 ms .. about 23 days, the countdown 1 s .. 1 day, the wheel 2..24 slices of kind "cash" or "gold"
// and amount 1..100000; Shipped() reads the shipped file once per thread. UseWorldClock points this
// thread's shipped settings at another world-clock server (the run's embedded one, a test's).
#pragma once

#include <string>
#include <vector>

namespace engine {
class DataNode;
}

struct RewardsData {
  std::string worldClockUrl;
  std::string onlineTimeUrl;
  float maxTime = 3600.f;
  std::vector<long long> cashWaitsMs;  // the free-cash chain, steps 0..3
  std::vector<long long> goldWaitsMs;  // the free-gold chain, steps 0..3
  long long boxWaitMs = 1800000;       // the free-cash panel's box offer
  struct Slice {
    int amount = 0;
    std::string kind;
  };
  std::vector<Slice> wheel;  // the prize wheel's slices, clockwise from the top

  static RewardsData Load(const std::string& path);
  static RewardsData Parse(const std::string& text, const std::string& name = "rewards.json");
  static const RewardsData& Shipped();
  static void UseWorldClock(const std::string& jsonUrl, const std::string& textUrl);

 private:
  static RewardsData& ShippedCopy();
  static RewardsData FromNode(const engine::DataNode& root);
};
