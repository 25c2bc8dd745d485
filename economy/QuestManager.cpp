/*
 * Runs a cycle over three quest slots whose lasting state lives in the save store: draw a kind for
 * a free slot, set the quest up, show its progress, and after payment free the slot and go round
 * again. QuestRandomlariDagit drives each round and leaves the number of complete slots for the
 * badge and for QuestCheck. The fields are a working copy for drawing and display, while payment
 * reads the saved values anew. Member pointers let one routine serve every slot.
 */
#include "economy/QuestManager.h"

#include <memory>
#include <string>

#include "core/save/SaveManager.h"
#include "core/sound/SoundController.h"
#include "economy/CoinController.h"
#include "economy/QuestKinds.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Random.h"
#include "platform/ui/TweenScale.h"
#include "services/ADSManager.h"

using Q = QuestManager;

// One slot's fields, by member.
struct QuestManager::Slot {
  // Must equal the slot's position in kSlots, because the save keys are built from it.
  int index;
  int Q::*random;
  bool Q::*questActive;
  int Q::*goalInt;
  float Q::*odul;
  engine::Ref<ui::Slider> Q::*questSlider;
  Text Q::*sliderText;
  Text Q::*odulText;
  Text Q::*questAciklama;
  Screen Q::*getButton;
  Screen Q::*questProgress;
};

namespace {

void Show(const QuestManager::Screen& screen, bool shown) {
  if (engine::GameObject* go = screen.get()) go->SetActive(shown);
}

void SetText(const QuestManager::Text& label, const std::string& text) {
  if (ui::Label* l = label.get()) l->setText(text);
}

void PopIn(const QuestManager::Screen& screen) {
  if (engine::GameObject* go = screen.get()) ui::TweenScale::PopIn(*go);
}

}  // namespace

const QuestManager::Slot& QuestManager::SlotOf(int i) {
  static const Slot kSlots[QuestKinds::kSlots] = {
      {0, &Q::random0, &Q::questActive0, &Q::goalInt0, &Q::odul0, &Q::questSlider0, &Q::sliderText0,
       &Q::odulText0, &Q::questAciklama0, &Q::getButton0, &Q::questProgress0},
      {1, &Q::random1, &Q::questActive1, &Q::goalInt1, &Q::odul1, &Q::questSlider1, &Q::sliderText1,
       &Q::odulText1, &Q::questAciklama1, &Q::getButton1, &Q::questProgress1},
      {2, &Q::random2, &Q::questActive2, &Q::goalInt2, &Q::odul2, &Q::questSlider2, &Q::sliderText2,
       &Q::odulText2, &Q::questAciklama2, &Q::getButton2, &Q::questProgress2},
  };
  return kSlots[i];
}

void QuestManager::DeclareHandlers(engine::MethodTable& t) {
  t.Add("GetReward0", &Q::GetReward0);
  t.Add("GetReward1", &Q::GetReward1);
  t.Add("GetReward2", &Q::GetReward2);
  t.Add("GetReward0_Double", &Q::GetReward0_Double);
  t.Add("GetReward1_Double", &Q::GetReward1_Double);
  t.Add("GetReward2_Double", &Q::GetReward2_Double);
  t.Add("QuestEkraniAc", &Q::QuestEkraniAc);
  t.Add("QuestEkraniKapa", &Q::QuestEkraniKapa);
}

int& QuestManager::Count(int kind) {
  static constexpr int Q::*kCounts[QuestKinds::kCount] = {&Q::kill_count,       &Q::killDouble_Count,
                                                          &Q::killTriple_Count, &Q::win_Count,
                                                          &Q::headshot_Count,   &Q::damage_Count};
  return this->*kCounts[kind];
}

void QuestManager::Start() {
  // The icon is reset first so that a complete slot can switch it during the check; QuestCheck
  // comes last because it needs the number that check leaves.
  QuestIconKapa();
  QuestRandomlariDagit();
  QuestCheck();
}

// ---- draw and check ---------------------------------------------------------------------------------

void QuestManager::QuestRandomlariDagit() {
  // All three kinds are loaded before any draw, since Draw compares against the slots after it as
  // well as those before.
  for (int i = 0; i < QuestKinds::kSlots; ++i) {
    const Slot& s = SlotOf(i);
    this->*s.questActive = SaveManager::GetInt(QuestKinds::ActiveKey(i)) == 1;
    this->*s.random = SaveManager::GetInt(QuestKinds::TypeKey(i));
  }
  // With too few objects the loop in Draw might never end: two objects, both taken by the other
  // slots, leave nothing to pick. The checks below still run for the slots as saved.
  if (questObjeleri.size() < QuestKinds::kSlots) {
    engine::Debug::LogError("QuestManager: " + std::to_string(questObjeleri.size()) +
                            " quest objects cannot give three different quests; nothing is drawn");
  } else {
    for (int i = 0; i < QuestKinds::kSlots; ++i) Draw(i);
  }
  // Each check adds to this number, so without the reset the badge would count earlier rounds
  // again.
  tamamlananGorevSayisi = 0;
  GorevKontrolQuest0();
  GorevKontrolQuest1();
  GorevKontrolQuest2();
  if (tamamlananGorevSayisi > 0) {
    Show(bildirimGO, true);
    SetText(bildirimText, std::to_string(tamamlananGorevSayisi) + " REWARD(s)");
  } else {
    Show(bildirimGO, false);
  }
}

void QuestManager::Draw(int slot) {
  const Slot& s = SlotOf(slot);
  if (this->*s.questActive) return;
  const int n = static_cast<int>(questObjeleri.size());
  // The modulo finds the two other slots: for slot 2 they are 0 and 1.
  const int other0 = this->*SlotOf((slot + 1) % QuestKinds::kSlots).random;
  const int other1 = this->*SlotOf((slot + 2) % QuestKinds::kSlots).random;
  int kind;
  // With six objects and the others on kinds 2 and 5, a roll of 2 or 5 is repeated and 0, 1, 3 and
  // 4 stay equally likely. The slot's own previous kind is not excluded, so a paid quest's kind
  // can come up again.
  do {
    kind = engine::Random::Range(0, n);
  } while (kind == other0 || kind == other1);
  this->*s.random = kind;
}

void QuestManager::GorevKontrolQuest0() {
  GorevKontrol(SlotOf(0));
}

void QuestManager::GorevKontrolQuest1() {
  GorevKontrol(SlotOf(1));
}

void QuestManager::GorevKontrolQuest2() {
  GorevKontrol(SlotOf(2));
}

void QuestManager::GorevKontrol(const Slot& s) {
  const int i = s.index;
  const int kind = this->*s.random;
  // The second test guards the index below: a saved kind can be valid while the list is shorter.
  if (!QuestKinds::Valid(kind) || kind >= static_cast<int>(questObjeleri.size())) return;
  const QuestObject& quest = questObjeleri[static_cast<std::size_t>(kind)];
  const std::vector<int>& goals = quest.Goals(kind);
  const char* progressKey = QuestKinds::ProgressKey(kind);
  // Setup happens once per quest; the saved flag then keeps its goal and odul fixed across menu
  // visits until it is paid.
  if (SaveManager::GetInt(QuestKinds::ActiveKey(i)) != 1) {
    // Leaves before anything is saved, so the slot stays inactive and is drawn again next round.
    if (goals.size() < 3) {
      engine::Debug::LogError("QuestManager: quest kind " + std::to_string(kind) +
                              " has fewer than three goals");
      return;
    }
    SaveManager::SetInt(QuestKinds::TypeKey(i), kind);
    SaveManager::SetInt(QuestKinds::GoalKey(i), goals[static_cast<std::size_t>(engine::Random::Range(0, 3))]);
    SaveManager::SetFloat(QuestKinds::OdulKey(i), quest.odul);
    SaveManager::SetInt(QuestKinds::ActiveKey(i), 1);
    // Progress belongs to the kind, so a count left by an earlier quest of this kind could
    // complete the new one at once.
    SaveManager::SetInt(progressKey, 0);
  }
  const int count = SaveManager::GetInt(progressKey);
  Count(kind) = count;
  const int goal = SaveManager::GetInt(QuestKinds::GoalKey(i));
  this->*s.goalInt = goal;
  this->*s.odul = SaveManager::GetFloat(QuestKinds::OdulKey(i));
  // The fraction is dropped: odul 1.5 with goal 5 makes 7.5 and shows "+7 GOLDS".
  SetText(this->*s.odulText, "+" + std::to_string(QuestKinds::Reward(this->*s.odul, goal)) + " GOLDS");
  // A count of 3 towards 12 sets the slider to 0.25; a count past the goal is complete, just like
  // an equal one.
  if (count < goal) {
    if (ui::Slider* slider = (this->*s.questSlider).get())
      slider->setValue(static_cast<float>(count) / static_cast<float>(goal));
    SetText(this->*s.sliderText, std::to_string(count) + "/" + std::to_string(goal));
    Show(this->*s.questProgress, true);
    Show(this->*s.getButton, false);
    if (i == 0 && (kind == 0 || kind == 1)) QuestIconKapa();
  } else {
    ++tamamlananGorevSayisi;
    QuestIconAc();
    Show(this->*s.getButton, true);
    Show(this->*s.questProgress, false);
  }
  SetText(this->*s.questAciklama, QuestKinds::Description(kind, goal));
}

void QuestManager::QuestCheck() {
  if (tamamlananGorevSayisi <= 0) return;
  Show(girisEkrani, false);
  PopIn(questEkrani);
  Show(hangarPerde, true);
}

void QuestManager::QuestIconAc() {
  Show(questCompleted, true);
  Show(questNotCompleted, false);
}

void QuestManager::QuestIconKapa() {
  Show(questCompleted, false);
  Show(questNotCompleted, true);
}

// ---- collecting ---------------------------------------------------------------------------------------

int QuestManager::CompleteReward(int slot) const {
  // Decides from saved values alone, so stale fields cannot cause a payment. The failure value is
  // -1 because 0 is a real reward, as with an odul of 0.
  if (SaveManager::GetInt(QuestKinds::ActiveKey(slot)) != 1) return -1;
  const int kind = SaveManager::GetInt(QuestKinds::TypeKey(slot));
  if (!QuestKinds::Valid(kind)) return -1;
  const int goal = SaveManager::GetInt(QuestKinds::GoalKey(slot));
  if (SaveManager::GetInt(QuestKinds::ProgressKey(kind)) < goal) return -1;
  return QuestKinds::Reward(SaveManager::GetFloat(QuestKinds::OdulKey(slot)), goal);
}

bool QuestManager::Pay(int slot, int times) {
  const int reward = CompleteReward(slot);
  CoinController* wallet = CoinController::Static();
  // Both tests come before any change, so without a wallet the quest stays collectable.
  if (reward < 0 || !wallet) return false;
  wallet->AddDiamond(reward * times);  // rewards stay within half the int range
  // Frees the slot before the new round; otherwise Draw would keep the quest and it could be
  // collected again.
  SaveManager::SetInt(QuestKinds::ActiveKey(slot), 0);
  QuestRandomlariDagit();
  return true;
}

void QuestManager::GetReward(int slot) {
  PlayClick();
  Pay(slot, 1);
}

void QuestManager::GetRewardDouble(int slot) {
  PlayClick();
  ADSManager* ads = ADSManager::Instance();
  if (!ads || !ads->IsRewardedLoaded()) return;
  // The advert may answer after this screen is gone, so the callback holds a Ref and tests it
  // instead of using this.
  engine::Ref<QuestManager> self(this);
  // Shared, so that copies of the callback see one flag. It takes the result of Pay, so a payment
  // that fails does not use up the show.
  auto paid = std::make_shared<bool>(false);
  ads->ShowRewarded([self, paid, slot](bool rewarded) {
    QuestManager* quests = self.get();
    if (!rewarded || *paid || !quests) return;
    *paid = quests->Pay(slot, 2);
  });
}

void QuestManager::GetReward0_Double() {
  GetRewardDouble(0);
}

void QuestManager::GetReward1_Double() {
  GetRewardDouble(1);
}

void QuestManager::GetReward2_Double() {
  GetRewardDouble(2);
}

void QuestManager::GetReward0() {
  GetReward(0);
}

void QuestManager::GetReward1() {
  GetReward(1);
}

void QuestManager::GetReward2() {
  GetReward(2);
}

void QuestManager::PlayClick() {
  if (SoundController* sound = SoundController::Static()) sound->PlayClickSound();
}

// ---- the screen -------------------------------------------------------------------------------------

void QuestManager::QuestEkraniAc() {
  // Opening draws and checks nothing: the slots show what the last QuestRandomlariDagit wrote.
  Show(hangarPerde, true);
  PlayClick();
  PopIn(questEkrani);
  Show(girisEkrani, false);
}

void QuestManager::QuestEkraniKapa() {
  // Closing changes screens only, so an uncollected reward is still there at the next opening.
  Show(hangarPerde, false);
  PlayClick();
  PopIn(girisEkrani);
  Show(questEkrani, false);
}
