#include "economy/QuestController.h"

#include "core/singletons/LastWoken.h"

QuestController* QuestController::instance() {
  return LastWoken<QuestController>::Get();
}

void QuestController::Awake() {
  LastWoken<QuestController>::Set(this);
}

void QuestController::QuestTypeReset() {
  // Not built yet: the quest kinds and titles come with the quests.
}
