// The main menu's quest screen: it draws a quest for every empty slot of the three, shows each slot's
// progress, goal and reward, and pays a finished quest in gold, or twice that after a rewarded video.
// It meets the match-side counter (QuestController) only through the save store (keys in
// QuestKinds.h).
//
// Callers may rely on:
// - When the menu starts: the quest icon shows "not completed", the slots are drawn and checked
//   (QuestRandomlariDagit), and when a slot is complete the entry screen is hidden and the quest screen
//   pops in over the backdrop.
// - The draw gives each slot that is not active ("Qactive" + i is not 1) a uniform kind 0..n-1 of the
//   n quest objects, repeated until it differs from the two other slots' kinds as they stand, slots 0,
//   1, 2 in that order; so the three kinds differ, and on a fresh profile (every kind saved as 0) slots
//   0 and 1 never get kind 0. Fewer than three quest objects cannot give three kinds: nothing is
//   drawn and an error is logged.
// - Checking slot i of kind k: an inactive slot is set up first (kind, a uniform one of the kind's
//   first three goals, the kind's odul, "Qactive" 1, the kind's progress key 0); then the reward label
//   reads "+" + R + " GOLDS" with R = QuestKinds::Reward(odul, goal), the description the kind's text,
//   and while count < goal the slider shows count / goal with "count/goal" and the progress group,
//   else the slot counts as complete: collect button shown, progress group hidden, quest icon
//   "completed". A kind outside 0..5 (or without three goals) is skipped. The badge then shows
//   count + " REWARD(s)" for the complete slots, or hides.
// - GetReward i pays R gold through the wallet (CoinController::AddDiamond), frees the slot and draws
//   again, only while the slot is complete and a wallet exists; otherwise it changes nothing.
// - GetReward i _Double does nothing while the advert manager (ADSManager) has no rewarded ad ready;
//   otherwise it shows one, and its reward event pays 2 x R the same way, once per show: an answer of
//   false, a second reward event, or a quest screen gone by then pays nothing, and the quest stays
//   collectable until it is paid.
// - A missing widget or sound player skips only its own step.
#pragma once

#include <vector>

#include "economy/QuestObject.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MethodTable.h"
#include "platform/engine/Object.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"

class QuestManager : public engine::Component {
 public:
  ENGINE_NAMED_METHODS(QuestManager, engine::Component) { DeclareHandlers(t); }

  using Screen = engine::Ref<engine::GameObject>;
  using Text = engine::Ref<ui::Label>;

  // One quest object per kind, indexed by kind.
  std::vector<QuestObject> questObjeleri;

  // ---- state ------------------------------------------------------------------------------------
  int random0 = 0, random1 = 0, random2 = 0;  // the slots' kinds
  bool questActive0 = false, questActive1 = false, questActive2 = false;
  int goalInt0 = 0, goalInt1 = 0, goalInt2 = 0;
  float odul0 = 0.f, odul1 = 0.f, odul2 = 0.f;
  int kill_count = 0, killDouble_Count = 0, killTriple_Count = 0, win_Count = 0, headshot_Count = 0,
      damage_Count = 0;
  int tamamlananGorevSayisi = 0;  // slots found complete by the last check

  // ---- widgets ----------------------------------------------------------------------------------
  Screen questEkrani, girisEkrani, hangarPerde;
  Screen questCompleted, questNotCompleted;
  Screen bildirimGO;
  Text bildirimText;
  engine::Ref<ui::Slider> questSlider0, questSlider1, questSlider2;
  Text sliderText0, sliderText1, sliderText2;
  Text odulText0, odulText1, odulText2;
  Text questAciklama0, questAciklama1, questAciklama2;
  Screen getButton0, getButton1, getButton2;
  Screen questProgress0, questProgress1, questProgress2;

  void Start() override;

  // ---- buttons ----------------------------------------------------------------------------------
  void GetReward0();
  void GetReward1();
  void GetReward2();
  void GetReward0_Double();
  void GetReward1_Double();
  void GetReward2_Double();
  void QuestEkraniAc();
  void QuestEkraniKapa();

  // ---- steps ------------------------------------------------------------------------------------
  void QuestRandomlariDagit();
  void GorevKontrolQuest0();
  void GorevKontrolQuest1();
  void GorevKontrolQuest2();
  void QuestCheck();
  void QuestIconAc();
  void QuestIconKapa();

 private:
  static void DeclareHandlers(engine::MethodTable& t);

  struct Slot;
  static const Slot& SlotOf(int i);
  int& Count(int kind);
  void Draw(int slot);
  void GorevKontrol(const Slot& s);
  // The slot's saved reward when it holds a complete quest of a known kind; -1 otherwise.
  int CompleteReward(int slot) const;
  void GetReward(int slot);
  void GetRewardDouble(int slot);
  // Pays the slot's complete quest `times` over and draws its next one; false when nothing was paid.
  bool Pay(int slot, int times);
  void PlayClick();
};
