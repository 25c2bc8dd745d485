// The menu's profile statistics: the player's name on the menu and on the statistics panel, and the
// ten lifetime counters with the fights played, and the accessors through which other code reads and
// writes those counters.
//
// Keys (saved ints, default 0): "Kills_Stat", "Deaths_Stat", "DoubleKillStat", "TripleKill_Stat",
// "QuadroKill_Stat", "PentaKill_Stat", "HeadShots_Stat", "Win_Stat", "Lose_Stat", "Draw_Stat". The
// match writes them; fights played are wins + losses + draws, computed, not stored.
//
// Callers may rely on:
// - Static() is the component created last on this client (set in Awake), nullptr once it is gone.
// - At its start playerName is "Player " + a uniform 11111..99998, replaced by the current profile's
//   user name when that is not empty; it is not saved. Both name labels show it as written (its
//   colour markup escaped), then StatGuncelle fills the eleven counter labels. A missing label is
//   skipped.
// - Each Get... returns its key's int, each Set... stores its argument under the key.
#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/ui/Label.h"

class StatisticManager : public engine::Component {
 public:
  using Text = engine::Ref<ui::Label>;

  static StatisticManager* Static();

  std::string playerName;
  Text playerNameUI, playerNameUIStats;
  Text killsCountLabel, deathCountLabel, headshotCountLabel, doubleKillCountLabel, tripleKillCountLabel,
      quadroKillCountLabel, pentaKillCountLabel, winCountLabel, loseCountLabel, drawCountLabel,
      fightCountLabel;

  void Awake() override;
  void Start() override;

  void StatGuncelle();
  // Wins + losses + draws, held within the int range.
  static int FightCount();

  static int GetKillCount();
  static void SetKillCount(int value);
  static int GetDeathCount();
  static void SetDeathCount(int value);
  static int GetDoubleKillStat();
  static void SetDoubleKillStat(int value);
  static int GetTripleKill_Stat();
  static void SetTripleKill_Stat(int value);
  static int GetQuadroKill_Stat();
  static void SetQuadroKill_Stat(int value);
  static int GetPentaKill_Stat();
  static void SetPentaKill_Stat(int value);
  static int GetHeadShots_Stat();
  static void SetHeadShots_Stat(int value);
  static int GetWin_Stat();
  static void SetWin_Stat(int value);
  static int GetLose_Stat();
  static void SetLose_Stat(int value);
  static int GetDraw_Stat();
  static void SetDraw_Stat(int value);
};
