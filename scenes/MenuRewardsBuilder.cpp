#include "scenes/MenuRewardsBuilder.h"

#include <string>

#include "economy/BoxPrizeSystem.h"
#include "economy/RankCounter.h"
#include "economy/RankSystem.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"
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

BoxPrizeSystem* BuildWinBox(Engine& e, const engine::Ref<GameObject>& girisEkrani) {
  GameObject* root = Child(e, "BoxPrizeSystem", nullptr);
  auto* box = root->AddComponent<BoxPrizeSystem>();
  box->girisEkrani = girisEkrani;
  box->prizeSlider = Child(e, "PrizeSlider", root)->AddComponent<ui::ProgressBar>();
  box->prizeText = Text(e, "PrizeText", root);
  box->getPrizeButton =
      &HandlerButton(e, "GetPrizeButton", root, box, "PrizeEkraniniAc", false)->gameObject();

  GameObject* screen = Child(e, "OpenBoxEkrani", root, false);
  box->openBoxEkrani = screen;
  GameObject* closed = Child(e, "CloseBox", screen);
  box->closeBox = closed;
  HandlerButton(e, "Open", closed, box, "OpenBox");
  GameObject* opened = Child(e, "OpenBox", screen, false);
  opened->AddComponent<ui::TweenScale>();
  box->openBox = opened;
  box->goldText = Text(e, "Gold", opened);
  box->cashText = Text(e, "Cash", opened);
  HandlerButton(e, "Get", opened, box, "GetPrize");

  GameObject* offer = Child(e, "OpenFreeBoxEkrani", root, false);
  box->openFreeBoxEkrani = offer;
  GameObject* closedVideo = Child(e, "ClosedVideoBox", offer);
  box->closedVideoBox = closedVideo;
  HandlerButton(e, "Accept", closedVideo, box, "AcceptFreeCase");
  HandlerButton(e, "Cancel", closedVideo, box, "CancelFreeCase");
  GameObject* openedVideo = Child(e, "OpenedVideoBox", offer, false);
  openedVideo->AddComponent<ui::TweenScale>();
  box->openedVideoBox = openedVideo;
  box->goldTextVideo = Text(e, "Gold", openedVideo);
  box->cashTextVideo = Text(e, "Cash", openedVideo);
  HandlerButton(e, "Get", openedVideo, box, "GetPrizeFree");

  GameObject* menuBox = Child(e, "OpenedVideoBox_FromMainMenu", root, false);
  menuBox->AddComponent<ui::TweenScale>();
  box->openedVideoBox_FromMainMenu = menuBox;
  box->goldTextVideo_FromMainMenu = Text(e, "Gold", menuBox);
  box->cashTextVideo_FromMainMenu = Text(e, "Cash", menuBox);
  HandlerButton(e, "Get", menuBox, box, "GetPrizeFree_FromMainMenu");
  return box;
}

}  // namespace

MenuRewardsBuilder::Built MenuRewardsBuilder::Build(Engine& e, const engine::Ref<GameObject>& girisEkrani,
                                                    const engine::Ref<GameObject>& perde) {
  Built built;
  built.rankCounter = Child(e, RankCounter::kObjectName, nullptr)->AddComponent<RankCounter>();
  built.rankSystem = BuildRankSystem(e, girisEkrani, perde);
  built.winBox = BuildWinBox(e, girisEkrani);
  return built;
}
