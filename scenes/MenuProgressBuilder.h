// Builds the progression widgets of the menu scene: the quests, the level badge and the statistics,
// what the editor placed for them, written in code. Part of the menu scene (MenuSceneBuilder).
//
// Build creates, inside the caller's construction scope:
// - "QuestController": the match-side quest counter on its own root object, which keeps itself alive
//   across scene loads (a later menu's copy destroys itself: QuestController.h);
// - "Quests": the quest screen's controller (QuestManager) on the given quest objects, with
//   "QuestEkrani" (hidden, with a scale tween; its "Close" button bound to QuestEkraniKapa) holding
//   "Quest0".."Quest2", each with "Progress" (the progress group: "Slider", a slider the player cannot
//   drag, and "SliderText"), "Reward", "Description", "Get" (hidden, bound to GetReward i) and
//   "GetDouble" (bound to GetReward i _Double); the button "QuestButton" bound to QuestEkraniAc; the
//   icon pair "QuestIcon/Completed" and "QuestIcon/NotCompleted"; the badge "Badge" (hidden) with its
//   label "Text". Its entry screen and backdrop are the lobby's, given here;
// - "LevelBadge": the level badge (XpProgress) with xpArtis from the data, the labels "Level" and
//   "XpText", the bar "XpBar" and the banner "LevelUp" (a label with an alpha and a scale animation);
// - "Statistics": the statistics (StatisticManager) with the menu's name label "PlayerName" and the
//   panel "Panel" holding its own "PlayerName" and the labels "Kills", "Deaths", "Headshots",
//   "DoubleKills", "TripleKills", "QuadroKills", "PentaKills", "Wins", "Losses", "Draws", "Fights".
// Nothing here throws.
#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace engine {
class Engine;
}

class ProgressionData;
class QuestController;
class QuestManager;
class StatisticManager;
class XpProgress;

class MenuProgressBuilder {
 public:
  struct Built {
    QuestController* questController = nullptr;
    QuestManager* quests = nullptr;
    XpProgress* level = nullptr;
    StatisticManager* statistics = nullptr;
  };
  static Built Build(engine::Engine& engine, const ProgressionData& data,
                     const engine::Ref<engine::GameObject>& girisEkrani,
                     const engine::Ref<engine::GameObject>& hangarPerde);
  // The counter's root object "QuestController" alone, as the menu makes it (map fixtures and runs
  // that start a match without the menu).
  static QuestController* BuildQuestController(engine::Engine& engine);
};
