/*
 * Creates the menu's free-reward objects and connects them to their controllers. A typical helper
 * makes an object, adds the controller component, then creates the widgets and stores them in the
 * controller's fields; the controller comes first because the buttons take it as their click
 * target. MenuRewardsBuilder::Build runs the helpers in turn and hands the main controllers back
 * in Built. Wheel slices, waits and clock settings come from RewardsData, while names, hierarchy
 * and starting visibility are fixed here.
 */
#include "scenes/MenuRewardsBuilder.h"

#include <string>
#include <vector>

#include "economy/BoxPrizeSystem.h"
#include "economy/EcpmOfferSystem.h"
#include "economy/FreeMoneyManager.h"
#include "economy/IntegrationTimedRewards.h"
#include "economy/RankCounter.h"
#include "economy/RankSystem.h"
#include "economy/RewardsData.h"
#include "economy/SpinReward.h"
#include "economy/SpinSound.h"
#include "economy/TimedRewards.h"
#include "economy/TimedRewardsInterface.h"
#include "economy/TimedVideo.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/PrizeWheel.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TweenScale.h"
#include "scenes/SceneParts.h"

namespace {

using engine::Engine;
using engine::GameObject;

using sceneparts::Child;

ui::Label* Text(Engine& e, const std::string& name, GameObject* parent) {
  return Child(e, name, parent)->AddComponent<ui::Label>();
}

// The handler is a method name held in a string, so the compiler does not check it: renaming a
// handler on the target means changing the string passed here as well.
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
  // Icons are appended in index order, so ranks[i] is the object "Rank" plus i. All start hidden.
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

// The three box screens are separate hidden children of the root, so each can be shown without the
// others. In the first two the closed box starts active and the opened one inactive, so showing
// the screen presents the closed box first.
BoxPrizeSystem* BuildWinBox(Engine& e, const engine::Ref<GameObject>& girisEkrani) {
  GameObject* root = Child(e, "BoxPrizeSystem", nullptr);
  auto* box = root->AddComponent<BoxPrizeSystem>();
  box->girisEkrani = girisEkrani;
  box->prizeSlider = Child(e, "PrizeSlider", root)->AddComponent<ui::ProgressBar>();
  box->prizeText = Text(e, "PrizeText", root);
  // HandlerButton returns the component, but this field takes the object that carries it, so that
  // the whole button can be shown and hidden.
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

  // This screen has no closed stage: showing it presents the opened box at once. Its "Get" shares
  // its name with the buttons on the other screens but is bound to its own handler, so the three
  // payouts stay apart.
  GameObject* menuBox = Child(e, "OpenedVideoBox_FromMainMenu", root, false);
  menuBox->AddComponent<ui::TweenScale>();
  box->openedVideoBox_FromMainMenu = menuBox;
  box->goldTextVideo_FromMainMenu = Text(e, "Gold", menuBox);
  box->cashTextVideo_FromMainMenu = Text(e, "Cash", menuBox);
  HandlerButton(e, "Get", menuBox, box, "GetPrizeFree_FromMainMenu");
  return box;
}

// The timed rewards: the kept-alive countdowns, their holder and presenter, the spin screen and wheel.
SpinReward* BuildSpin(Engine& e, const RewardsData& data) {
  auto* timed = Child(e, TimedRewards::kObjectName, nullptr)->AddComponent<TimedRewards>();
  timed->worldClockUrl = data.worldClockUrl;
  timed->maxTime = data.maxTime;

  GameObject* root = Child(e, "TimedRewards", nullptr);
  root->AddComponent<IntegrationTimedRewards>();
  auto* presenter = root->AddComponent<TimedRewardsInterface>();
  // The canvas is hidden and so are its three panels. Activating the canvas alone therefore shows
  // just the claim button; each panel needs its own activation.
  GameObject* canvas = Child(e, "Canvas", root, false);
  presenter->canvas = canvas;
  presenter->panelDebug = Child(e, "PanelDebug", canvas, false);
  presenter->buttonClaim = HandlerButton(e, "ButtonClaim", canvas, presenter, "OnClaimClick");
  GameObject* reward = Child(e, "PanelReward", canvas, false);
  presenter->panelReward = reward;
  presenter->textReward = Text(e, "Text", reward);
  presenter->imageRewardMessage = Child(e, "Image", reward)->AddComponent<ui::Image>();
  presenter->buttonCloseReward = HandlerButton(e, "Close", reward, presenter, "OnCloseClick");
  GameObject* available = Child(e, "PanelAvailableRewards", canvas, false);
  presenter->panelAvailableRewards = available;
  presenter->rewardsGroup = Child(e, "Group", available);

  GameObject* screen = Child(e, "SpinEkrani", nullptr);
  auto* spin = screen->AddComponent<SpinReward>();
  spin->spinBilgilendirmeText = Text(e, "Info", screen);
  // No click handler is bound here. The button is handed to the wheel below through SetSpinButton,
  // and SpinReward gets just its object.
  auto* button = Child(e, "SpinButton", screen)->AddComponent<ui::Button>();
  spin->spinButtonGO = &button->gameObject();
  spin->bildirimGO = Child(e, "Badge", screen, false);
  GameObject* wheelObject = Child(e, "Wheel", screen);
  auto* wheel = wheelObject->AddComponent<ui::PrizeWheel>();
  // Slices keep the order of the data, so a slice has the same index in the wheel as in
  // RewardsData.
  for (const RewardsData::Slice& slice : data.wheel) wheel->slices.push_back({slice.amount, slice.kind});
  wheel->SetSpinButton(button);
  GameObject* pointer = Child(e, "Pointer", screen);
  pointer->AddComponent<SpinSound>();
  wheel->SetPointer(pointer);
  // The first argument is matched with the slice kind, so these strings must equal the kinds used
  // in the data. A new kind there needs its own line here.
  wheel->AddOnReward("cash", spin, "OduluVerNuvio");
  wheel->AddOnReward("gold", spin, "OduluVerNuvioGem");

  GameObject* strip = Child(e, "Strip", screen);
  // Fills odulTexts with "Label0" to "Label30" in order. The "Result" label shares the strip but
  // is held separately in odulText, so it is not part of that list.
  for (int i = 0; i < MenuRewardsBuilder::kStripLabels; ++i)
    spin->odulTexts.emplace_back(Text(e, "Label" + std::to_string(i), strip));
  spin->odulText = Text(e, "Result", strip);
  spin->odulEffectSprite = Child(e, "Sparkle", strip)->AddComponent<ui::Sprite>();
  // Only the sprite component is switched off; its object stays active, unlike the widgets hidden
  // through Child. Showing it takes enabling the component.
  spin->odulEffectSprite->setEnabled(false);
  return spin;
}

// One timed video offer: its button (bound to WatchVideo) and countdown label.
TimedVideo* Offer(Engine& e, GameObject* panel, const std::string& name, int id, long long waitMs, bool cash,
                  bool gold) {
  GameObject* go = Child(e, name, panel);
  auto* offer = go->AddComponent<TimedVideo>();
  offer->id = id;
  // A float holds whole milliseconds exactly up to 16,777,216, about 4.7 hours. Just above that it
  // moves in steps of 2 ms, so a longer wait may be rounded slightly.
  offer->msToWait = static_cast<float>(waitMs);
  // The flag names are shifted against the parameters: a cash offer sets isGold and a gold offer
  // sets isDiamond. With both parameters false, as for "Box", isBox is set instead.
  offer->isGold = cash;
  offer->isDiamond = gold;
  offer->isBox = !cash && !gold;
  offer->videoButton = HandlerButton(e, "Button", go, offer, "WatchVideo");
  offer->videoTimer = Text(e, "Timer", go);
  return offer;
}

// A panel of four chained offers of one currency, with its chain manager.
FreeMoneyManager* Chain(Engine& e, GameObject* panel, const std::vector<long long>& waits, bool cash) {
  auto* manager = panel->AddComponent<FreeMoneyManager>();
  // Pointers to the manager's four separate fields let the loop fill them by index.
  engine::Ref<TimedVideo>* slots[] = {&manager->timedVideoScript_0, &manager->timedVideoScript_1,
                                      &manager->timedVideoScript_2, &manager->timedVideoScript_3};
  TimedVideo* previous = nullptr;
  // The waits are read with unchecked indexing, so the list must hold at least four entries.
  for (int i = 0; i < 4; ++i) {
    // Passing cash and its negation sets exactly one currency flag, so a chained offer is never a
    // box offer.
    TimedVideo* offer = Offer(e, panel, (cash ? "Cash" : "Gold") + std::to_string(i), i,
                              waits[static_cast<std::size_t>(i)], cash, !cash);
    *slots[i] = offer;
    // Links each offer to the one after it: Cash0 to Cash1, Cash1 to Cash2, Cash2 to Cash3. The
    // first pass has no previous offer, and the last offer gets no successor.
    if (previous) previous->sonrakiTimedVideo = offer;
    previous = offer;
  }
  return manager;
}

}  // namespace

MenuRewardsBuilder::Built MenuRewardsBuilder::Build(Engine& e, const RewardsData& data,
                                                    const engine::Ref<GameObject>& girisEkrani,
                                                    const engine::Ref<GameObject>& perde) {
  Built built;
  // On a return to the menu this is the new copy, which gives way to the kept one, so the pointer
  // is no lasting handle to the counter.
  built.rankCounter = Child(e, RankCounter::kObjectName, nullptr)->AddComponent<RankCounter>();
  built.rankSystem = BuildRankSystem(e, girisEkrani, perde);
  built.winBox = BuildWinBox(e, girisEkrani);
  built.spin = BuildSpin(e, data);
  GameObject* freeCash = Child(e, "FreeCashPanel", nullptr);
  built.freeCash = Chain(e, freeCash, data.cashWaitsMs, true);
  // Sits on the cash panel but outside its chain: no manager slot refers to it and it has no
  // successor. It shares id 0 with Cash0 and Gold0, so the id alone does not identify an offer;
  // the kind flags tell them apart.
  built.boxOffer = Offer(e, freeCash, "Box", 0, data.boxWaitMs, false, false);
  built.freeGold = Chain(e, Child(e, "FreeGoldPanel", nullptr), data.goldWaitsMs, false);
  GameObject* ecpmRoot = Child(e, "EcpmOffer", nullptr);
  auto* ecpm = ecpmRoot->AddComponent<EcpmOfferSystem>();
  // The offer and both of its states, "Ready" and "Loading", start hidden. Showing the offer is
  // not enough: one of the two states must be activated as well.
  GameObject* offer = Child(e, "FreeCoinOffer", ecpmRoot, false);
  ecpm->freeCoinOffer = offer;
  GameObject* ready = Child(e, "Ready", offer, false);
  ecpm->readyOffer = ready;
  ecpm->coinText = Text(e, "Coins", ready);
  HandlerButton(e, "Button", ready, ecpm, "ShowVideo");
  ecpm->loadingOffer = Child(e, "Loading", offer, false);
  built.ecpm = ecpm;

  return built;
}
