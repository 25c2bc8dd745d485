// The quest counter of the match: it counts the events the match code reports (kills, headshot kills,
// double and triple kills, wins, damage) for the kinds of the three quest slots, saves the counts at
// once, and raises the match HUD's quest-completed banner when a slot's count reaches its goal. It also
// counts every win for the win box ("Prize"). It meets the menu's quest screen (QuestManager) only
// through the save store (keys in QuestKinds.h).
//
// Its scene object "QuestController" is created by the menu scene and lives across scene loads; scene
// 0's start-up controller destroys it by name.
//
// Callers may rely on:
// - instance() is the first counter created on this client that still exists: a later one destroys its
//   own object (at the end of the frame) and stays out of the slot. Callers test it before use.
// - QuestTypeReset reads the three slots' kinds ("QuestType" + i), switches each kind's counting on
//   and sets the slot's title (QuestKinds::MatchTitle); kinds are never switched off in a run. A kind
//   outside 0..5 leaves its slot alone in every step.
// - Each count goes to its cached field and to the save store at once (held within the int range),
//   then slots 0, 1, 2 are checked: currentInt i and goalInt i become the slot's count and its saved
//   goal, and the banner (GorevTamam) is raised when the count equals the goal exactly, once per slot
//   until QuestVeriReset. A slot whose saved goal is below 1 holds no quest and raises nothing.
// - KillEkle checks the slots after every kill, counted or not; WinEkle adds 1 to "Prize" on every
//   win (prizeDurum is the new value). The `map` arguments are not used.
#pragma once

#include <string>

#include "platform/engine/Component.h"

class QuestController : public engine::Component {
 public:
  static constexpr const char* kObjectName = "QuestController";

  static QuestController* instance();

  int questType0 = 0, questType1 = 0, questType2 = 0;  // the slots' kinds as last read

  // Activity flags: a kind counts only while its flag is set.
  bool kill = false, killDouble = false, killTriple = false, win = false, headshot = false,
       damageQuest = false;

  // Cached counts of the six kinds.
  int kill_count = 0, killDouble_Count = 0, killTriple_Count = 0, win_Count = 0, headshot_Count = 0,
      damage_Count = 0;

  // Each slot's goal and count as last checked; the HUD's quest panel reads them.
  int goalInt0 = 0, goalInt1 = 0, goalInt2 = 0;
  int currentInt0 = 0, currentInt1 = 0, currentInt2 = 0;
  // The slot's banner has been raised since the last QuestVeriReset.
  bool gorevTamam0 = false, gorevTamam1 = false, gorevTamam2 = false;
  // The slots' titles in the match ("KILL", "DOUBLE KILL", ...).
  std::string questTitle_0, questTitle_1, questTitle_2;
  // The win-box progress after the last win.
  int prizeDurum = 0;

  void Awake() override;

  void QuestTypeReset();
  void QuestVeriReset();
  // One kill by the local player, of a soldier or a bot; headShotKill for a kill by a head hit.
  void KillEkle(int map, bool headShotKill);
  void DoubleEkle();
  void tripleEkle();
  void WinEkle(int map);
  void DamageEkle(int damage);
  void GorevKontrol0();
  void GorevKontrol1();
  void GorevKontrol2();
  void GorevTamam();

 private:
  struct Slot;
  static const Slot& SlotOf(int i);
  void GorevKontrol(const Slot& slot);
  void CheckSlots();
  // The cached count and activity flag of a kind (0..5).
  int& Count(int kind);
  bool& Active(int kind);
  // Adds n to a kind's saved count and its cached field.
  void Count(int kind, int n);
};
