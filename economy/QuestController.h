// The quest counter: the three active quests with their titles, progress and goals. Its scene object
// "QuestController" lives across scenes.
//
// Callers may rely on: instance() is the counter that woke last on this client, or nullptr (callers
// test it before use); QuestTypeReset prepares the three active quests from the saved quest kinds; the
// match HUD reads the slots' titles, counts and goals every second.
#pragma once

#include <string>

#include "platform/engine/Component.h"

class QuestController : public engine::Component {
 public:
  static QuestController* instance();

  // Each slot's goal and count as last checked, and its title in the match.
  int goalInt0 = 0, goalInt1 = 0, goalInt2 = 0;
  int currentInt0 = 0, currentInt1 = 0, currentInt2 = 0;
  std::string questTitle_0, questTitle_1, questTitle_2;

  void Awake() override;
  void QuestTypeReset();
};
