// One quest kind as the editor held it: its candidate goals and the gold it pays per unit of goal. The
// menu's quest screen holds one per kind, indexed by kind (QuestKinds.h), loaded from
// data/progression.json (ProgressionData.h).
//
// Callers may rely on:
// - Goals(kind) is the goal array the kind names (`kill` for kind 0 ... `damage` for kind 5); only its
//   first three entries are drawn from. A shipped object's array of its own kind holds exactly three
//   goals of at least 1; the other arrays are empty.
// - A quest of goal G pays int(odul x G) gold, the product cut toward zero (QuestKinds::Reward).
#pragma once

#include <vector>

class QuestObject {
 public:
  // Declared by the asset, read by no quest code.
  enum class QuestType { kill, killAtMap, killDouble, killTriple, win, winAtMap, headshot, damage };

  QuestType questType = QuestType::kill;
  std::vector<int> kill, killAtMap, killDouble, killTriple, win, winAtMap, headshot, damage;
  float odul = 0.f;

  // The goal array of quest kind 0..5; an empty array for any other kind.
  const std::vector<int>& Goals(int kind) const;
  // The member holding kind 0..5's goals; nullptr for any other kind.
  static std::vector<int> QuestObject::*GoalField(int kind);
};
