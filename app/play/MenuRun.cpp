/*
 * Prints what the menu's progression screens show and then earns cash from one rewarded video. The
 * texts come from the live labels rather than the save, so the output is what a player would read;
 * only the video's payment is measured from the saved "TotalCoin". Show should run first, since
 * its opening frame starts the menu's components, and CashVideo then steps the same engine until
 * the advert facade has a video and the cash changes.
 */
#include "app/play/MenuRun.h"

#include <cstdio>
#include <string>

#include "core/save/SaveManager.h"
#include "economy/QuestKinds.h"
#include "economy/QuestManager.h"
#include "economy/SilahSecim.h"
#include "economy/StatisticManager.h"
#include "economy/XpProgress.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "services/KilnAds.h"
#include "services/VideoAdsController.h"

namespace {

std::string Text(const engine::Ref<ui::Label>& label) {
  return label ? label->plainText() : std::string("<none>");
}

bool Shown(const engine::Ref<engine::GameObject>& go) {
  return go && go->activeInHierarchy();
}

}  // namespace

// Each panel is looked up separately, so a missing one drops only its own lines.
void MenuRun::Show() {
  game_.Step(kStep);  // the menu's components start in the frame after its load
  if (QuestManager* quests = game_.FindObjectOfType<QuestManager>()) {
    // The table holds pointers to the manager's own references, pairing each slot's description
    // with its collect button. These arrays list three slots, so kSlots must not exceed three.
    const std::pair<const engine::Ref<ui::Label>*, const engine::Ref<engine::GameObject>*> texts[] = {
        {&quests->questAciklama0, &quests->getButton0},
        {&quests->questAciklama1, &quests->getButton1},
        {&quests->questAciklama2, &quests->getButton2}};
    const engine::Ref<ui::Label>* progress[] = {&quests->sliderText0, &quests->sliderText1,
                                                &quests->sliderText2};
    const engine::Ref<ui::Label>* rewards[] = {&quests->odulText0, &quests->odulText1, &quests->odulText2};
    for (int i = 0; i < QuestKinds::kSlots; ++i) {
      // A visible collect button is what marks a quest as complete; its progress text is then left
      // out.
      const bool complete = Shown(*texts[i].second);
      std::printf("menu: quest %d \"%s\": %s, %s\n", i, Text(*texts[i].first).c_str(),
                  complete ? "complete (collect)" : Text(*progress[i]).c_str(), Text(*rewards[i]).c_str());
    }
    // The quoted badge text is a temporary that lives until the printf call ends, so its c_str()
    // stays valid for the call.
    std::printf("menu: quest badge %s; quest screen %s\n",
                Shown(quests->bildirimGO) ? ("\"" + Text(quests->bildirimText) + "\"").c_str() : "hidden",
                Shown(quests->questEkrani) ? "shown" : "hidden");
  }
  if (XpProgress* level = XpProgress::Static()) {
    std::printf("menu: level %s, experience %s\n", Text(level->playerLevelTextNuvio).c_str(),
                Text(level->expLevel).c_str());
  }
  if (StatisticManager* stats = StatisticManager::Static()) {
    std::printf(
        "menu: statistics of \"%s\": kills %s, deaths %s, headshots %s, double %s, triple %s, quadro %s, "
        "penta %s, wins %s, losses %s, draws %s, fights %s\n",
        Text(stats->playerNameUIStats).c_str(), Text(stats->killsCountLabel).c_str(),
        Text(stats->deathCountLabel).c_str(), Text(stats->headshotCountLabel).c_str(),
        Text(stats->doubleKillCountLabel).c_str(), Text(stats->tripleKillCountLabel).c_str(),
        Text(stats->quadroKillCountLabel).c_str(), Text(stats->pentaKillCountLabel).c_str(),
        Text(stats->winCountLabel).c_str(), Text(stats->loseCountLabel).c_str(),
        Text(stats->drawCountLabel).c_str(), Text(stats->fightCountLabel).c_str());
  }
  PrintVideoLabels("now");
}

// Finds the video controller on the arsenal's weapon screen and prints nothing if either is
// missing. The argument only tags the line, so the labels from before and after a video became
// ready can be told apart.
void MenuRun::PrintVideoLabels(const char* when) {
  SilahSecim* arsenal = SilahSecim::Static();
  VideoAdsController* videos =
      arsenal && arsenal->silahEkrani ? arsenal->silahEkrani->GetComponent<VideoAdsController>() : nullptr;
  if (!videos) return;
  std::printf(
      "menu: arsenal videos (%s): rent \"%s\", chance \"%s\", chance 2 \"%s\", gold chance \"%s\", case "
      "\"%s\"\n",
      when, Text(videos->rentInfoLabel).c_str(), Text(videos->chanceInfoLabel).c_str(),
      Text(videos->chanceInfoLabel1).c_str(), Text(videos->chanceInfoLabel2).c_str(),
      Text(videos->caseInfoLabel).c_str());
}

// Has two waits, each with the full limit: one for a video to be offered, one for the cash to
// arrive. With the default 30 s the call can therefore take a little over 60 s of game time.
bool MenuRun::CashVideo(float limitSeconds) {
  KilnAds* ads = KilnAds::Static();
  if (!ads) {
    std::printf("menu: cash video: no rewarded-video facade\n");
    return false;
  }
  const float start = engine::Time::time();
  while (!ads->gostermeyeHazir && engine::Time::time() - start < limitSeconds) game_.Step(kStep);
  // The flag decides, not the clock, so a video that became ready in the last frame still counts.
  if (!ads->gostermeyeHazir) {
    std::printf("menu: cash video: none offered in %.0f s\n", limitSeconds);
    return false;
  }
  game_.StepFor(0.4f, kStep);  // the buttons' loop follows
  PrintVideoLabels("a video ready");
  engine::GameObject* go = game_.Find("Arsenal/SilahEkrani/CashVideoButton");
  ui::Button* button = go ? go->GetComponent<ui::Button>() : nullptr;
  // Read before the press, as the baseline for both the wait and the amount paid.
  const int before = SaveManager::GetInt("TotalCoin");
  std::printf("menu: cash video: offered after %.1f s; pilot presses the cash video button (cash %d)\n",
              engine::Time::time() - start, before);
  if (!button || !button->Press()) {
    std::printf("menu: cash video: the button cannot be pressed\n");
    return false;
  }
  const float shown = engine::Time::time();
  // Time is measured from the press, and any change in the saved cash ends the wait.
  while (SaveManager::GetInt("TotalCoin") == before && engine::Time::time() - shown < limitSeconds)
    game_.Step(kStep);
  const int after = SaveManager::GetInt("TotalCoin");
  if (after == before) {
    std::printf("menu: cash video: nothing paid\n");
    return false;
  }
  std::printf("menu: cash video: paid %d cash after %.1f s of advert (cash %d); next video in %.0f s\n",
              after - before, engine::Time::time() - shown, after, ads->beklemeRewarded);
  return true;
}
