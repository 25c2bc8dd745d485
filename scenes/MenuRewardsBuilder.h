// Builds the free rewards of the menu scene: the rank prize and what later joins it, what the editor
// placed for them, written in code. Part of the menu scene (MenuSceneBuilder).
//
// Build creates, inside the caller's construction scope:
// - "RankCounter": the rank prize's accumulator on its own root object, kept alive across scene loads
//   (a later menu's copy destroys itself);
// - "RankSystem": the rank panel with its icons "Rank0".."Rank5", the menu's label "CashMenu" and
//   collect button "CollectMenu" (bound to RankEkraniAc), and the prize screen "RankCashEkrani"
//   (hidden, with a scale tween) holding "Cash", "Collect" (GetRankPrize) and "Double" (ShowVideo).
//   Its entry screen and backdrop are the lobby's, given here;
// - "BoxPrizeSystem": the win box with "PrizeSlider", "PrizeText", "GetPrizeButton" (PrizeEkraniniAc),
//   the box screen "OpenBoxEkrani" ("CloseBox/Open", "OpenBox" with "Gold", "Cash", "Get"), the bonus
//   offer "OpenFreeBoxEkrani" ("ClosedVideoBox" with "Accept" and "Cancel", "OpenedVideoBox" with
//   "Gold", "Cash", "Get") and the menu's video box "OpenedVideoBox_FromMainMenu" ("Gold", "Cash",
//   "Get");
// - "TimedRewardsManager": the kept-alive countdowns (TimedRewards) on the world clock of the data;
//   "TimedRewards": their holder (IntegrationTimedRewards) and presenter (TimedRewardsInterface, its
//   claim panel "Canvas" hidden); "SpinEkrani": the spin screen (SpinReward) with "Info", "SpinButton"
//   (it spins "Wheel", the prize wheel of the data's slices, cash paying OduluVerNuvio and gold
//   OduluVerNuvioGem), "Badge", "Pointer" (SpinSound) and the prize strip "Strip" ("Label0".."Label30",
//   "Result", "Sparkle"; no button is bound to its Spin);
// - "FreeCashPanel": the cash chain "Cash0".."Cash3" (TimedVideo, ids 0..3, chained, each with
//   "Button" bound to WatchVideo and "Timer") with its FreeMoneyManager, and the box offer "Box";
//   "FreeGoldPanel": the gold chain "Gold0".."Gold3" with its manager. The waits come from the data;
// - "EcpmOffer": the eCPM offer (EcpmOfferSystem) with "FreeCoinOffer" (hidden) holding "Ready"
//   ("Coins", "Button" bound to ShowVideo) and "Loading".
// The daily-gift strip, TestSil and RecordYonetim sit in no scene.
// Nothing here throws.
#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace engine {
class Engine;
}

class BoxPrizeSystem;
class RankCounter;
class EcpmOfferSystem;
class FreeMoneyManager;
class RankSystem;
class TimedVideo;
class SpinReward;
struct RewardsData;

class MenuRewardsBuilder {
 public:
  static constexpr int kRankIcons = 6;
  static constexpr int kStripLabels = 31;

  struct Built {
    RankCounter* rankCounter = nullptr;
    RankSystem* rankSystem = nullptr;
    BoxPrizeSystem* winBox = nullptr;
    SpinReward* spin = nullptr;
    FreeMoneyManager* freeCash = nullptr;
    FreeMoneyManager* freeGold = nullptr;
    TimedVideo* boxOffer = nullptr;
    EcpmOfferSystem* ecpm = nullptr;
  };
  static Built Build(engine::Engine& engine, const RewardsData& data,
                     const engine::Ref<engine::GameObject>& girisEkrani,
                     const engine::Ref<engine::GameObject>& perde);
};
