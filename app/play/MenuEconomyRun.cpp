/*
 * Plays the menu's economy screens headless: each step presses a button or calls a screen's
 * handler by name, runs frames of kStep, and reports the outcome from the screens' fields and the
 * saved balances. The steps share the saved cash and gold, so what an earlier step earns or spends
 * decides what a later one can afford. A missing or unwilling screen ends its own step early and
 * the next step still runs. Run does not call Countdown, and Spin prints nothing unless the timed
 * rewards have been restored by then, which is what Countdown waits for.
 */
#include "app/play/MenuEconomyRun.h"

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "core/save/SaveManager.h"
#include "economy/BoxPrizeSystem.h"
#include "economy/IntegrationTimedRewards.h"
#include "economy/RankCounter.h"
#include "economy/SilahSecim.h"
#include "economy/SkinSistemi.h"
#include "economy/SpinReward.h"
#include "economy/TimedRewards.h"
#include "economy/TimedRewardsInterface.h"
#include "economy/TimedVideo.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace {

// Reads the save at each call, so the difference between two calls is what changed in between.
int Cash() {
  return SaveManager::GetInt("TotalCoin");
}

int Gold() {
  return SaveManager::GetInt("TotalGold");
}

// A null reference counts as hidden, and so does an object whose parent is inactive.
bool Shown(const engine::Ref<engine::GameObject>& go) {
  return go && go->activeInHierarchy();
}

}  // namespace

// Runs whole frames until the summed time reaches s, so 1.1 s takes about 66 frames and 0 takes
// none.
void MenuEconomyRun::Seconds(float s) {
  for (float t = 0.f; t < s; t += kStep) game_.Step(kStep);
}

// False covers three cases alike: no object at the path, no Button on it, or a button that refuses
// the press.
bool MenuEconomyRun::Press(const char* path) {
  engine::GameObject* go = game_.Find(path);
  auto* button = go ? go->GetComponent<ui::Button>() : nullptr;
  return button && button->Press();
}

void MenuEconomyRun::Run() {
  Seconds(1.1f);  // the rank panel's first refresh
  RankPrize();
  Upgrades();
  GoldCase();
  WinBox();
  // The limit applies twice, once to the wait for the offer and once to the wait for the payment,
  // so this step can take about 60 s of game time.
  TimedCashVideo(30.f);
  Spin();
}

// Waits for offer 0's button to become enabled, presses it, then watches the saved cash until it
// changes. The button's state is the only sign used that a video is on offer.
void MenuEconomyRun::TimedCashVideo(float limitSeconds) {
  engine::GameObject* offer = game_.Find("FreeCashPanel/Cash0");
  auto* video = offer ? offer->GetComponent<TimedVideo>() : nullptr;
  if (!video || !video->videoButton) {
    std::printf("menu: timed cash video: no offer\n");
    return;
  }
  float waited = 0.f;
  for (; waited < limitSeconds && !video->videoButton->isEnabled(); waited += kStep) game_.Step(kStep);
  // Tests the button again instead of the elapsed time, because the loop also ends when the button
  // becomes enabled in the last permitted frame.
  if (!video->videoButton->isEnabled()) {
    std::printf("menu: timed cash video: offer 0 reads \"%s\", not offered in %.0f s\n",
                video->videoTimer ? video->videoTimer->text().c_str() : "", limitSeconds);
    return;
  }
  // Taken before the press, so that cash paid during the press itself is still counted.
  const int before = Cash();
  video->videoButton->Press();
  // Any change of the balance ends this wait. If none comes within the limit, the line below
  // reports 0 cash paid.
  float shown = 0.f;
  for (; shown < limitSeconds && Cash() == before; shown += kStep) game_.Step(kStep);
  Seconds(0.3f);
  std::printf("menu: timed cash video: offer 0 after %.1f s paid %d cash (cash %d); it reads \"%s\" now\n",
              waited, Cash() - before, Cash(), video->videoTimer ? video->videoTimer->text().c_str() : "");
}

// The two presses are chained: the second button is tried only when the first took its press, and
// a refusal of either prints the same line. The prize is read beforehand, so the line tells what
// was on offer even if collecting changes the counter.
void MenuEconomyRun::RankPrize() {
  const int prize = RankCounter::rankPrize;
  if (!Press("RankSystem/CollectMenu") || !Press("RankSystem/RankCashEkrani/Collect")) {
    std::printf("menu: rank prize %d: the collect button does not take the press (it opens from 50)\n",
                prize);
    return;
  }
  std::printf("menu: rank prize: collected %d cash (cash %d); \"RankPrize\" now %d\n", prize, Cash(),
              SaveManager::GetInt("RankPrize"));
}

// Tries one armour upgrade, then one of the equipped primary. Levels and balances are read before
// each attempt, because the price's currency depends on the old level: 29 is priced in cash, 30
// and above in gold.
void MenuEconomyRun::Upgrades() {
  SilahSecim* arsenal = SilahSecim::Static();
  if (!arsenal) {
    std::printf("menu: upgrades: no arsenal\n");
    return;
  }
  // Waits for the roll to finish, but at most 200 frames (about 3.3 s), so a roll that never ends
  // cannot hang the run. One more frame always follows, even when nothing was upgrading.
  const auto settle = [this, arsenal] {
    for (int i = 0; i < 200 && arsenal->upgrading(); ++i) game_.Step(kStep);
    game_.Step(kStep);
  };
  arsenal->Methods().Call(*arsenal, "ArmorPanel");
  const int armour = SilahSecim::SavedArmorLevel();
  const int cash = Cash(), gold = Gold();
  const int seviyeBefore = armour;
  arsenal->Methods().Call(*arsenal, "ArmorUpgradeEkraniAc");
  settle();
  // Both balances unchanged is taken to mean that the price was not paid. The gun below is judged
  // differently, by whether its upgrade panel opened.
  if (Cash() == cash && Gold() == gold) {
    std::printf("menu: armour +%d (%d points): price %d %s, too little (cash %d, gold %d)\n", armour,
                arsenal->armorValue, arsenal->upgradeCostFinal, armour >= 30 ? "gold" : "cash", cash, gold);
  } else {
    std::printf(
        "menu: armour +%d: roll %d against %d, level now %d, \"ArmorValue\" %d, paid %d %s (cash %d)\n",
        seviyeBefore, arsenal->randomUpgrade, arsenal->totalUpgradeChance, SilahSecim::SavedArmorLevel(),
        SaveManager::GetInt("ArmorValue", 150), arsenal->upgradeCostFinal, armour >= 30 ? "gold" : "cash",
        Cash());
  }
  // All three closing handlers are called whichever way the armour went, before the primary is
  // brought up.
  arsenal->Methods().Call(*arsenal, "SatisEkraniKapa");
  arsenal->Methods().Call(*arsenal, "UpgradeSuccec_OK");
  arsenal->Methods().Call(*arsenal, "UpgradeFailed_OK");
  // The equipped primary, brought on show as its item would.
  const int primary = SilahSecim::SavedPrimary() + SilahSecim::kFirstPrimary;
  // The saved primary is relative to kFirstPrimary, so the sum is the index that Entry and
  // SavedLevel take. gunIndex is static and has to be set before the arsenal refreshes its
  // controls in the next call.
  SilahSecim::gunIndex = primary;
  arsenal->SilahUpgradeBuyControl();
  const int level = SilahSecim::SavedLevel(primary);
  const WeaponStats* entry = arsenal->Entry(primary);
  const std::string name = entry ? entry->name : "?";
  const int cashBefore = Cash(), goldBefore = Gold();
  arsenal->Methods().Call(*arsenal, "UpgradeEkraniAc");
  // A hidden panel after the opening call means the upgrade was not offered, so Upgrade is not
  // called and no roll is made.
  if (!Shown(arsenal->satisEkraniUpgrade)) {
    std::printf("menu: upgrade %s +%d: price %d %s, too little (cash %d, gold %d)\n", name.c_str(), level,
                arsenal->upgradeCostFinal, level >= 30 ? "gold" : "cash", cashBefore, goldBefore);
    arsenal->Methods().Call(*arsenal, "SatisEkraniKapa");
  } else {
    arsenal->Methods().Call(*arsenal, "Upgrade");
    settle();
    std::printf("menu: upgrade %s +%d: roll %d against %d, level now %d, paid %d %s (cash %d, gold %d)\n",
                name.c_str(), level, arsenal->randomUpgrade, arsenal->totalUpgradeChance,
                SilahSecim::SavedLevel(primary), arsenal->upgradeCostFinal, level >= 30 ? "gold" : "cash",
                Cash(), Gold());
    // Exactly one result handler is called here: the success one if its panel is showing,
    // otherwise the failure one, which also covers a missing success panel.
    arsenal->Methods().Call(*arsenal, arsenal->upgradeSuccessEkrani && Shown(arsenal->upgradeSuccessEkrani)
                                          ? "UpgradeSuccec_OK"
                                          : "UpgradeFailed_OK");
  }

  arsenal->Methods().Call(*arsenal, "SatisEkraniKapa");
  arsenal->Methods().Call(*arsenal, "UpgradeSuccec_OK");
  arsenal->Methods().Call(*arsenal, "UpgradeFailed_OK");
}

// Opens the case screen, asks for a gold case and learns from opening() whether the purchase went
// through.
void MenuEconomyRun::GoldCase() {
  SkinSistemi* skins = SkinSistemi::Static();
  if (!skins) {
    std::printf("menu: skins: no skin screen\n");
    return;
  }
  const int gold = Gold();
  skins->Methods().Call(*skins, "CaseEkraniAc");
  skins->Methods().Call(*skins, "OpenCaseGold");
  if (!skins->opening()) {
    std::printf("menu: gold case: %d gold, 50 needed: nothing opens\n", gold);
    skins->Methods().Call(*skins, "CaseEkraniKapa");
    return;
  }
  // Bounded at 300 frames, which is 5 s of game time, in case the opening does not end.
  for (int i = 0; i < 300 && skins->opening(); ++i) game_.Step(kStep);
  // The skin is printed before Get is called, while the screen still holds the result. A missing
  // picture or texture prints as "?".
  std::printf(
      "menu: gold case: paid 50 gold (gold %d), skin %d \"%s\"\n", Gold(), skins->randomSkin,
      skins->gelenSkin && skins->gelenSkin->texture() ? skins->gelenSkin->texture()->name.c_str() : "?");
  skins->Methods().Call(*skins, "Get");
}

// Collects the box only when its prize button is showing; otherwise it prints the progress and
// leaves the box alone.
void MenuEconomyRun::WinBox() {
  BoxPrizeSystem* box = BoxPrizeSystem::Static();
  if (!box) {
    std::printf("menu: win box: none\n");
    return;
  }
  // Copied before collecting, so the final line shows the progress of the box that was opened.
  const std::string progress = box->prizeText ? box->prizeText->text() : "?";
  if (!Shown(box->getPrizeButton)) {
    std::printf("menu: win box %s: not ready (a won match counts one)\n", progress.c_str());
    return;
  }
  Press("BoxPrizeSystem/GetPrizeButton");
  box->Methods().Call(*box, "OpenBox");
  // The balances are read after OpenBox, so the printed amounts cover what GetPrize pays and
  // nothing earlier.
  const int gold = Gold(), cash = Cash();
  box->Methods().Call(*box, "GetPrize");
  std::printf("menu: win box %s: paid %d gold and %d cash; the next box needs %d wins\n", progress.c_str(),
              Gold() - gold, Cash() - cash, box->hedef);
}

// The wait ends in one of three ways: the timer is restored, the connection fails, or the
// game-time limit is reached. The last two share the branch that prints the error text.
void MenuEconomyRun::Countdown(float limitSeconds) {
  TimedRewards* timed = TimedRewards::instance();
  SpinReward* spin = SpinReward::Static();
  if (!timed || !spin) {
    std::printf("menu: spin: no spin screen\n");
    return;
  }
  // The world clock answers on another thread: frames paced a little on the wall clock.
  for (float t = 0.f; t < limitSeconds && !timed->restored() && !timed->isErrorConnect; t += kStep) {
    game_.Step(kStep);
    // At 2 ms a frame, the default 10 s of game time (about 600 frames) lasts at least 1.2 s of
    // real time, which gives the other thread a chance to answer.
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  if (!timed->restored()) {
    Seconds(0.2f);
    std::printf("menu: spin: \"%s\" (%s)\n",
                spin->spinBilgilendirmeText ? spin->spinBilgilendirmeText->text().c_str() : "",
                timed->errorMessage.c_str());
    return;
  }
  // Zero or less means the spin is ready; a positive value is the time still to wait.
  const double left = timed->timer;
  std::printf("menu: spin: world clock %s; countdown %s\n", DailyRewardsCore::FormatO(timed->now).c_str(),
              left <= 0.0 ? "SPIN READY!" : TimedRewardsInterface::Clock(left).c_str());
}

// Returns without a line when the timed rewards are missing or not restored, or when the spin
// button is disabled because there is nothing to spin yet.
void MenuEconomyRun::Spin() {
  TimedRewards* timed = TimedRewards::instance();
  SpinReward* spin = SpinReward::Static();
  if (!timed || !spin || !timed->restored()) return;
  IntegrationTimedRewards* shown = IntegrationTimedRewards::Static();
  std::printf("menu: spin: the info label reads \"%s\"\n", shown ? shown->timeString.c_str() : "");
  auto* button = spin->spinButtonGO ? spin->spinButtonGO->GetComponent<ui::Button>() : nullptr;
  if (!button || !button->isEnabled()) return;
  const int cash = Cash(), gold = Gold();
  if (!button->Press()) {
    std::printf("menu: spin: the wheel does not turn\n");
    return;
  }
  // The winnings are measured after a fixed 5 s, about 300 frames, so a payment that came later
  // would not be in the printed amounts.
  Seconds(5.f);
  std::printf("menu: spin: the wheel paid %d cash and %d gold; countdown %s\n", Cash() - cash, Gold() - gold,
              TimedRewardsInterface::Clock(timed->timer).c_str());
}
