// The six quest kinds that the menu's quest screen (QuestManager) and the match-side counter
// (QuestController) share: the kind number the save store holds, the kind's progress key, its title in
// the match and its description in the menu, and the reward rule.
//
// Kinds: 0 kill ("Kill"), 1 double kill ("killDouble_Count"), 2 triple kill ("killTriple_Count"),
// 3 win ("win_Count"), 4 headshot ("headshot_Count"), 5 damage ("damage_Count"). The progress keys
// belong to kinds, not to slots.
//
// Callers may rely on:
// - Valid(kind) is false for every number outside 0..5; the other lookups then give nullptr or "".
// - Reward(odul, goal) is int(odul x goal) cut toward zero, within 0..kMaxReward (so twice it is an
//   int too): a negative product, or an odul that is not a number, pays 0.
// - Add(count, n) is count + n held within the int range (a saved count never wraps).
#pragma once

#include <string>

class QuestKinds {
 public:
  static constexpr int kCount = 6;
  static constexpr int kSlots = 3;
  static constexpr int kMaxReward = 1000000000;

  static bool Valid(int kind) { return kind >= 0 && kind < kCount; }
  static const char* ProgressKey(int kind);
  static const char* MatchTitle(int kind);
  static std::string Description(int kind, int goal);

  static int Reward(float odul, int goal);
  static int Add(int count, int n);

  // The slot's saved keys: "QuestType" + i, "QuestGoal" + i, "QuestGoal" + i + "odul", "Qactive" + i.
  static std::string TypeKey(int slot) { return "QuestType" + std::to_string(slot); }
  static std::string GoalKey(int slot) { return "QuestGoal" + std::to_string(slot); }
  static std::string OdulKey(int slot) { return GoalKey(slot) + "odul"; }
  static std::string ActiveKey(int slot) { return "Qactive" + std::to_string(slot); }
};
