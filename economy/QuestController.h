// The quest counter: the three active quests with their titles, progress and goals. Its scene object
// "QuestController" lives across scenes.
//
// Callers may rely on: instance() is the counter that woke last on this client, or nullptr (callers
// test it before use); QuestTypeReset prepares the three active quests from the saved quest kinds.
#pragma once

#include "platform/engine/Component.h"

class QuestController : public engine::Component {
 public:
  static QuestController* instance();

  void Awake() override;
  void QuestTypeReset();
};
