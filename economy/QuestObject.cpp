/*
 * Turns a quest kind into a goal array through one table of member pointers: GoalField picks the
 * member and Goals applies it to its own object.
 */
#include "economy/QuestObject.h"

std::vector<int> QuestObject::*QuestObject::GoalField(int kind) {
  static constexpr std::vector<int> QuestObject::*kFields[] = {
      &QuestObject::kill, &QuestObject::killDouble, &QuestObject::killTriple,
      &QuestObject::win,  &QuestObject::headshot,   &QuestObject::damage,
  };
  if (kind < 0 || kind >= static_cast<int>(std::size(kFields))) return nullptr;
  return kFields[kind];
}

const std::vector<int>& QuestObject::Goals(int kind) const {
  // Static, so the reference returned for an unknown kind stays valid after the call.
  static const std::vector<int> kNone;
  std::vector<int> QuestObject::*field = GoalField(kind);
  return field ? this->*field : kNone;
}
