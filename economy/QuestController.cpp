/*
 * Adds match events to saved totals per quest kind and announces a slot whose total meets its
 * goal. QuestTypeReset has to run before events can count, because it sets the flags that the
 * event methods test. A counted event passes through Count(kind, n), which updates the save store
 * and the cache, and then CheckSlots, which reads the totals back and compares them with the
 * goals. Member pointers let one routine serve all three slots.
 */
#include "economy/QuestController.h"

#include "core/save/SaveManager.h"
#include "core/sound/SoundController.h"
#include "economy/QuestKinds.h"
#include "match/Nuvio_Control.h"
#include "platform/engine/Engine.h"

namespace {

engine::Ref<QuestController>& InstanceSlot() {
  static thread_local engine::Ref<QuestController> slot;
  return slot;
}

}  // namespace

// One slot's fields, by member.
struct QuestController::Slot {
  int index;
  int QuestController::*questType;
  int QuestController::*goalInt;
  int QuestController::*currentInt;
  bool QuestController::*gorevTamam;
  std::string QuestController::*questTitle;
};

using Q = QuestController;

QuestController* QuestController::instance() {
  return InstanceSlot().get();
}

void QuestController::Awake() {
  QuestController* current = InstanceSlot().get();
  // The older counter wins because it carries its flags and counts across scene loads, while a new
  // one starts with every flag off.
  if (current && current != this) {
    engine().Destroy(&gameObject());
    return;
  }
  InstanceSlot() = this;
  engine().DontDestroyOnLoad(&gameObject());
}

int& QuestController::Count(int kind) {
  // The position is the kind number, so this order must match QuestKinds. The index is not
  // checked: callers test Valid first or pass a constant.
  static constexpr int Q::*kCounts[QuestKinds::kCount] = {&Q::kill_count,       &Q::killDouble_Count,
                                                          &Q::killTriple_Count, &Q::win_Count,
                                                          &Q::headshot_Count,   &Q::damage_Count};
  return this->*kCounts[kind];
}

bool& QuestController::Active(int kind) {
  static constexpr bool Q::*kFlags[QuestKinds::kCount] = {&Q::kill, &Q::killDouble, &Q::killTriple,
                                                          &Q::win,  &Q::headshot,   &Q::damageQuest};
  return this->*kFlags[kind];
}

void QuestController::Count(int kind, int n) {
  const char* key = QuestKinds::ProgressKey(kind);
  // Adds to the saved total, not the cached one, so a stale cache cannot overwrite progress.
  const int value = QuestKinds::Add(SaveManager::GetInt(key), n);
  Count(kind) = value;
  SaveManager::SetInt(key, value);
}

void QuestController::QuestTypeReset() {
  for (int i = 0; i < QuestKinds::kSlots; ++i) {
    const Slot& s = SlotOf(i);
    const int kind = SaveManager::GetInt(QuestKinds::TypeKey(i));
    // Stored even when invalid, so that GorevKontrol sees the bad kind and skips the slot too.
    this->*s.questType = kind;
    if (!QuestKinds::Valid(kind)) continue;
    Active(kind) = true;
    this->*s.questTitle = QuestKinds::MatchTitle(kind);
  }
  // A quest whose saved count already equals its goal raises its banner here, unless its
  // gorevTamam flag is still set.
  CheckSlots();
}

void QuestController::QuestVeriReset() {
  gorevTamam0 = gorevTamam1 = gorevTamam2 = false;
}

void QuestController::KillEkle(int /*map*/, bool headShotKill) {
  // A headshot kill adds to both kinds when both are active; one check afterwards serves both.
  if (kill) Count(0, 1);
  if (headshot && headShotKill) Count(4, 1);
  CheckSlots();
}

void QuestController::DoubleEkle() {
  if (!killDouble) return;
  Count(1, 1);
  CheckSlots();
}

void QuestController::tripleEkle() {
  if (!killTriple) return;
  Count(2, 1);
  CheckSlots();
}

void QuestController::WinEkle(int /*map*/) {
  // Comes before the flag test because the win box advances even when no slot asks for wins.
  prizeDurum = QuestKinds::Add(SaveManager::GetInt("Prize"), 1);
  SaveManager::SetInt("Prize", prizeDurum);
  if (!win) return;
  Count(3, 1);
  CheckSlots();
}

void QuestController::DamageEkle(int damage) {
  if (!damageQuest) return;
  Count(5, damage);
  CheckSlots();
}

void QuestController::GorevKontrol0() {
  GorevKontrol(SlotOf(0));
}

void QuestController::GorevKontrol1() {
  GorevKontrol(SlotOf(1));
}

void QuestController::GorevKontrol2() {
  GorevKontrol(SlotOf(2));
}

void QuestController::CheckSlots() {
  GorevKontrol0();
  GorevKontrol1();
  GorevKontrol2();
}

void QuestController::GorevKontrol(const Slot& s) {
  const int kind = this->*s.questType;
  if (!QuestKinds::Valid(kind)) return;
  const int count = SaveManager::GetInt(QuestKinds::ProgressKey(kind));
  Count(kind) = count;
  this->*s.currentInt = count;
  const int goal = SaveManager::GetInt(QuestKinds::GoalKey(s.index));
  this->*s.goalInt = goal;
  // A goal below 1 is no quest (a slot never drawn): nothing to complete.
  if (goal < 1 || this->*s.gorevTamam || count != goal) return;
  GorevTamam();
  this->*s.gorevTamam = true;
}

void QuestController::GorevTamam() {
  if (SoundController* sound = SoundController::Static()) sound->PlayGorevTamam();
  if (Nuvio_Control* hud = Nuvio_Control::Static()) hud->GorevTamam();
}

const QuestController::Slot& QuestController::SlotOf(int i) {
  // Each index must equal its position, since GorevKontrol builds the goal key from it.
  static const Slot kSlots[QuestKinds::kSlots] = {
      {0, &Q::questType0, &Q::goalInt0, &Q::currentInt0, &Q::gorevTamam0, &Q::questTitle_0},
      {1, &Q::questType1, &Q::goalInt1, &Q::currentInt1, &Q::gorevTamam1, &Q::questTitle_1},
      {2, &Q::questType2, &Q::goalInt2, &Q::currentInt2, &Q::gorevTamam2, &Q::questTitle_2},
  };
  return kSlots[i];
}
