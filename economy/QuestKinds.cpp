/*
 * Keeps the texts of the six kinds in one table and does the reward and count arithmetic without
 * leaving the int range. It holds no state, so menu and match get the same save key for the same
 * kind.
 */
#include "economy/QuestKinds.h"

#include <climits>
#include <cmath>

namespace {

struct Kind {
  const char* progressKey;
  const char* matchTitle;
};

// The position is the kind number stored in saves; reordering rows or renaming keys would detach
// saved progress.
constexpr Kind kKinds[QuestKinds::kCount] = {
    {"Kill", "KILL"},     {"killDouble_Count", "DOUBLE KILL"}, {"killTriple_Count", "TRIPLE KILL"},
    {"win_Count", "WIN"}, {"headshot_Count", "HEADSHOT"},      {"damage_Count", "DEAL DAMAGE"},
};

}  // namespace

const char* QuestKinds::ProgressKey(int kind) {
  return Valid(kind) ? kKinds[kind].progressKey : nullptr;
}

const char* QuestKinds::MatchTitle(int kind) {
  return Valid(kind) ? kKinds[kind].matchTitle : nullptr;
}

std::string QuestKinds::Description(int kind, int goal) {
  const std::string g = std::to_string(goal);
  switch (kind) {
    case 0: return "KILL " + g + " ENEMIES !";
    case 1: return g + " Double Kills !";
    case 2: return " " + g + " Triple Kills !";
    case 3: return " " + g + " WINS !";
    case 4: return " " + g + " Headshot !";
    case 5: return "Deal " + g + " damage with any weapon !";
    default: return "";
  }
}

int QuestKinds::Reward(float odul, int goal) {
  // A float product, as the game multiplies: 0.7 x 10 is 7 here (in double it would be 6.99...).
  const float product = odul * static_cast<float>(goal);
  if (!(product > 0.0)) return 0;  // also a product that is not a number
  // Tested before the cast, because converting a float beyond the int range is undefined.
  if (product >= static_cast<float>(kMaxReward)) return kMaxReward;
  return static_cast<int>(std::trunc(product));
}

int QuestKinds::Add(int count, int n) {
  // Summed in 64 bits: INT_MAX plus 1 gives 2147483648, which is then held at 2147483647.
  const long long sum = static_cast<long long>(count) + n;
  if (sum > INT_MAX) return INT_MAX;
  if (sum < INT_MIN) return INT_MIN;
  return static_cast<int>(sum);
}
