#include "scenes/MenuRewardsBuilder.h"

#include <string>

#include "economy/RankCounter.h"
#include "economy/RankSystem.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TweenScale.h"

namespace {

using engine::Engine;
using engine::GameObject;

GameObject* Child(Engine& e, const std::string& name, GameObject* parent, bool active = true) {
  GameObject* go = e.CreateGameObject(name, parent ? &parent->transform() : nullptr);
  go->SetActive(active);
  return go;
}

ui::Label* Text(Engine& e, const std::string& name, GameObject* parent) {
  return Child(e, name, parent)->AddComponent<ui::Label>();
}

ui::Button* HandlerButton(Engine& e, const std::string& name, GameObject* parent, engine::Component* target,
                          const std::string& handler, bool active = true) {
  auto* button = Child(e, name, parent, active)->AddComponent<ui::Button>();
  button->AddOnClick(target, handler);
  return button;
}

RankSystem* BuildRankSystem(Engine& e, const engine::Ref<GameObject>& girisEkrani,
                            const engine::Ref<GameObject>& perde) {
  GameObject* root = Child(e, "RankSystem", nullptr);
  auto* rank = root->AddComponent<RankSystem>();
  rank->girisEkrani = girisEkrani;
  rank->perde = perde;
  for (int i = 0; i < MenuRewardsBuilder::kRankIcons; ++i)
    rank->ranks.emplace_back(Child(e, "Rank" + std::to_string(i), root, false));
  rank->cashText_Menu = Text(e, "CashMenu", root);
  rank->collectButton_Menu = HandlerButton(e, "CollectMenu", root, rank, "RankEkraniAc");
  GameObject* screen = Child(e, "RankCashEkrani", root, false);
  screen->AddComponent<ui::TweenScale>();
  rank->rankCashEkrani = screen;
  rank->cashText = Text(e, "Cash", screen);
  HandlerButton(e, "Collect", screen, rank, "GetRankPrize");
  HandlerButton(e, "Double", screen, rank, "ShowVideo");
  return rank;
}

}  // namespace

MenuRewardsBuilder::Built MenuRewardsBuilder::Build(Engine& e, const engine::Ref<GameObject>& girisEkrani,
                                                    const engine::Ref<GameObject>& perde) {
  Built built;
  built.rankCounter = Child(e, RankCounter::kObjectName, nullptr)->AddComponent<RankCounter>();
  built.rankSystem = BuildRankSystem(e, girisEkrani, perde);
  return built;
}
