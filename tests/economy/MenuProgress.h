// The menu scene (MenuEconomy.h) with the quest screen, the level badge and the statistics, loaded as
// a scene so a test can open it again; labels and objects are read by their paths in the scene.
#pragma once

#include <string>

#include "economy/ProgressionData.h"
#include "economy/QuestController.h"
#include "economy/QuestKinds.h"
#include "economy/QuestManager.h"
#include "economy/StatisticManager.h"
#include "economy/XpProgress.h"
#include "platform/ui/Slider.h"
#include "tests/economy/MenuEconomy.h"

namespace economytest {

class MenuProgress : public MenuEconomy {
 protected:
  // The sound player stays across the loads, as scene 0's does.
  MenuProgress() { e.DontDestroyOnLoad(&sound->gameObject()); }

  // Loads the menu scene, or loads it again (a fresh menu, whose start runs).
  void LoadMenu() {
    if (!registered_) MenuSceneBuilder::Register(e);
    registered_ = true;
    engine::SceneManager::LoadScene(MenuSceneBuilder::kBuildIndex);
    e.StepFrames(2, kFrame);
    quests = engine::FindObjectOfType<QuestManager>();
    ASSERT_TRUE(quests);
    wallet = CoinController::Static();
  }

  // The object at `path` (from an active root object), shown or hidden; nullptr when there is none.
  engine::GameObject* At(const std::string& path) {
    const std::size_t slash = path.find('/');
    engine::GameObject* root = e.Find(path.substr(0, slash));
    if (!root || slash == std::string::npos) return root;
    engine::Transform* t = root->transform().Find(path.substr(slash + 1));
    return t ? &t->gameObject() : nullptr;
  }
  // The text of the label at `path`, "<none>" when there is none.
  std::string Label(const std::string& path) {
    engine::GameObject* go = At(path);
    auto* label = go ? go->GetComponent<ui::Label>() : nullptr;
    return label ? label->text() : "<none>";
  }
  bool Shown(const std::string& path) {
    engine::GameObject* go = At(path);
    return go && go->activeInHierarchy();
  }
  std::string Slot(int i, const std::string& part) {
    return "Quests/QuestEkrani/Quest" + std::to_string(i) + "/" + part;
  }
  // A saved quest in slot i: kind, goal, odul, active.
  static void SaveQuest(int slot, int kind, int goal, float odul) {
    Save(QuestKinds::TypeKey(slot), kind);
    Save(QuestKinds::GoalKey(slot), goal);
    SaveManager::SetFloat(QuestKinds::OdulKey(slot), odul);
    Save(QuestKinds::ActiveKey(slot), 1);
  }

  QuestManager* quests = nullptr;

 private:
  bool registered_ = false;
};

}  // namespace economytest
