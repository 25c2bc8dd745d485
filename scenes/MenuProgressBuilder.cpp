/*
 * Creates the quest screen, the level badge and the statistics panel, each under a root object of
 * its own, and stores their widgets in the fields of the matching component. Progression data
 * supplies the quest list and the XP table, while the label texts are left unset here. Tables of
 * member pointers connect the repeated widgets to separately named fields.
 */
#include "scenes/MenuProgressBuilder.h"

#include <string>

#include "economy/ProgressionData.h"
#include "economy/QuestController.h"
#include "economy/QuestManager.h"
#include "economy/StatisticManager.h"
#include "economy/XpProgress.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TweenAlpha.h"
#include "platform/ui/TweenScale.h"
#include "scenes/SceneParts.h"

namespace {

using engine::Engine;
using engine::GameObject;

using sceneparts::Child;

ui::Label* Text(Engine& e, const std::string& name, GameObject* parent) {
  return Child(e, name, parent)->AddComponent<ui::Label>();
}

// Returns the object rather than the button, because the callers that keep the result use it to
// show and hide the button. The handler is looked up by name, so the string has to match a handler
// of the target.
GameObject* HandlerButton(Engine& e, const std::string& name, GameObject* parent, engine::Component* target,
                          const std::string& handler, bool active = true) {
  GameObject* go = Child(e, name, parent, active);
  go->AddComponent<ui::Button>()->AddOnClick(target, handler);
  return go;
}

// Names the six QuestManager fields of one quest slot, so that the loop in BuildQuests can fill
// the numbered members without repeating itself.
struct QuestSlotSpec {
  engine::Ref<ui::Slider> QuestManager::*slider;
  QuestManager::Text QuestManager::*sliderText;
  QuestManager::Text QuestManager::*odulText;
  QuestManager::Text QuestManager::*aciklama;
  QuestManager::Screen QuestManager::*getButton;
  QuestManager::Screen QuestManager::*progress;
};

// The last two parameters are objects made elsewhere; they are only stored in the manager.
QuestManager* BuildQuests(Engine& e, const ProgressionData& data, const engine::Ref<GameObject>& girisEkrani,
                          const engine::Ref<GameObject>& hangarPerde) {
  using Q = QuestManager;
  GameObject* root = Child(e, "Quests", nullptr);
  auto* quests = root->AddComponent<QuestManager>();
  quests->questObjeleri = data.quests();
  quests->girisEkrani = girisEkrani;
  quests->hangarPerde = hangarPerde;

  GameObject* screen = Child(e, "QuestEkrani", root, false);
  screen->AddComponent<ui::TweenScale>();
  quests->questEkrani = screen;
  HandlerButton(e, "Close", screen, quests, "QuestEkraniKapa");
  const QuestSlotSpec slots[] = {
      {&Q::questSlider0, &Q::sliderText0, &Q::odulText0, &Q::questAciklama0, &Q::getButton0,
       &Q::questProgress0},
      {&Q::questSlider1, &Q::sliderText1, &Q::odulText1, &Q::questAciklama1, &Q::getButton1,
       &Q::questProgress1},
      {&Q::questSlider2, &Q::sliderText2, &Q::odulText2, &Q::questAciklama2, &Q::getButton2,
       &Q::questProgress2},
  };
  // The bound must equal the number of entries in the slot table above.
  for (int i = 0; i < 3; ++i) {
    const QuestSlotSpec& s = slots[i];
    // The slot number becomes part of the object and handler names: slot 1 gives Quest1,
    // GetReward1 and GetReward1_Double.
    const std::string n = std::to_string(i);
    GameObject* slot = Child(e, "Quest" + n, screen);
    // The slider and its text sit inside this holder, so hiding it removes both at once while the
    // reward and description stay.
    GameObject* progress = Child(e, "Progress", slot);
    quests->*s.progress = progress;
    auto* slider = Child(e, "Slider", progress)->AddComponent<ui::Slider>();
    // The slider only displays progress, so the player must not be able to drag it.
    slider->interactable = false;
    quests->*s.slider = slider;
    quests->*s.sliderText = Text(e, "SliderText", progress);
    quests->*s.odulText = Text(e, "Reward", slot);
    quests->*s.aciklama = Text(e, "Description", slot);
    // Starts hidden and is kept in a field so it can be shown later. The double reward button
    // below starts shown and no field keeps it.
    quests->*s.getButton = HandlerButton(e, "Get", slot, quests, "GetReward" + n, false);
    HandlerButton(e, "GetDouble", slot, quests, "GetReward" + n + "_Double");
  }
  // Sits on the root, outside the hidden quest screen, so it can be pressed while that screen is
  // closed.
  HandlerButton(e, "QuestButton", root, quests, "QuestEkraniAc");
  GameObject* icon = Child(e, "QuestIcon", root);
  // Two images for one icon, of which the not completed one starts shown.
  quests->questCompleted = Child(e, "Completed", icon, false);
  quests->questNotCompleted = Child(e, "NotCompleted", icon);
  GameObject* badge = Child(e, "Badge", root, false);
  quests->bildirimGO = badge;
  // A child of the badge, so the number disappears together with it.
  quests->bildirimText = Text(e, "Text", badge);
  return quests;
}

// The XP table comes from the progression data; the widgets are only created and linked.
XpProgress* BuildLevelBadge(Engine& e, const ProgressionData& data) {
  GameObject* root = Child(e, "LevelBadge", nullptr);
  auto* level = root->AddComponent<XpProgress>();
  level->xpArtis = data.xpArtis();
  level->playerLevelTextNuvio = Text(e, "Level", root);
  level->uiSliderNuvio = Child(e, "XpBar", root)->AddComponent<ui::ProgressBar>();
  level->expLevel = Text(e, "XpText", root);
  ui::Label* banner = Text(e, "LevelUp", root);
  // The banner's object stays active, and zero alpha is what makes it invisible until a level-up.
  banner->setAlpha(0.f);
  level->lvlUpLabel = banner;
  // The banner pops in and fades out.
  auto* alpha = banner->gameObject().AddComponent<ui::TweenAlpha>();
  // Goes from fully visible to invisible in two seconds, so the banner ends in the same state it
  // starts in.
  alpha->from = 1.f;
  alpha->to = 0.f;
  alpha->duration = 2.f;
  level->lvlUpLabelAlphaTween = alpha;
  level->lvlLabelScaleTween = banner->gameObject().AddComponent<ui::TweenScale>();
  return level;
}

// The player's name has two labels, both called PlayerName: one on the root and one in the panel.
// Only the path tells them apart.
StatisticManager* BuildStatistics(Engine& e) {
  using S = StatisticManager;
  GameObject* root = Child(e, "Statistics", nullptr);
  auto* stats = root->AddComponent<StatisticManager>();
  stats->playerNameUI = Text(e, "PlayerName", root);
  GameObject* panel = Child(e, "Panel", root);
  stats->playerNameUIStats = Text(e, "PlayerName", panel);
  // Pairs a label name with the field that receives it. A new counter needs one entry here and a
  // member of the same type.
  const std::pair<const char*, S::Text S::*> labels[] = {
      {"Kills", &S::killsCountLabel},
      {"Deaths", &S::deathCountLabel},
      {"Headshots", &S::headshotCountLabel},
      {"DoubleKills", &S::doubleKillCountLabel},
      {"TripleKills", &S::tripleKillCountLabel},
      {"QuadroKills", &S::quadroKillCountLabel},
      {"PentaKills", &S::pentaKillCountLabel},
      {"Wins", &S::winCountLabel},
      {"Losses", &S::loseCountLabel},
      {"Draws", &S::drawCountLabel},
      {"Fights", &S::fightCountLabel},
  };
  for (const auto& [name, field] : labels) stats->*field = Text(e, name, panel);
  return stats;
}

}  // namespace

// The object's name comes from the class constant, so code that searches by that constant finds
// this object.
QuestController* MenuProgressBuilder::BuildQuestController(Engine& e) {
  return Child(e, QuestController::kObjectName, nullptr)->AddComponent<QuestController>();
}

// The four steps do not read each other's results, and each makes its own root object. The result
// holds raw pointers to the four components.
MenuProgressBuilder::Built MenuProgressBuilder::Build(Engine& e, const ProgressionData& data,
                                                      const engine::Ref<GameObject>& girisEkrani,
                                                      const engine::Ref<GameObject>& hangarPerde) {
  Built built;
  built.questController = BuildQuestController(e);
  built.quests = BuildQuests(e, data, girisEkrani, hangarPerde);
  built.level = BuildLevelBadge(e, data);
  built.statistics = BuildStatistics(e);
  return built;
}
