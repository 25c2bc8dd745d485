/*
 * Shows the player's name and lifetime counters, and gives other code typed access to the saved
 * values. Start settles the name first, then StatGuncelle reads the counters through the same
 * getters that outside callers use. The counters are not cached here: each getter reads the save
 * and each setter writes it, so labels change only when StatGuncelle runs again.
 */
#include "economy/StatisticManager.h"

#include "core/save/Profile.h"
#include "core/save/SM.h"
#include "core/save/SaveManager.h"
#include "core/singletons/LastWoken.h"
#include "economy/QuestKinds.h"
#include "platform/engine/Random.h"
#include "platform/ui/ColorMarkup.h"

namespace {

void Show(const StatisticManager::Text& label, const std::string& text) {
  if (ui::Label* l = label.get()) l->setText(text);
}

}  // namespace

StatisticManager* StatisticManager::Static() {
  return LastWoken<StatisticManager>::Get();
}

void StatisticManager::Awake() {
  LastWoken<StatisticManager>::Set(this);
}

void StatisticManager::Start() {
  // The random name is a fallback. Its upper bound is exclusive, so the number always has five
  // digits.
  playerName = "Player " + std::to_string(engine::Random::Range(11111, 99999));
  // The profile pointer is tested before its name is read, so having no profile simply keeps the
  // fallback.
  if (Profile* profile = SM::Profile(); profile && !profile->Username().empty())
    playerName = profile->Username();
  // Only the displayed copy is escaped; playerName keeps the raw text for other users. Without
  // escaping, a name containing colour codes would restyle the label.
  const std::string shown = ui::ColorMarkup::Escape(playerName);
  Show(playerNameUI, shown);
  Show(playerNameUIStats, shown);
  StatGuncelle();
}

void StatisticManager::StatGuncelle() {
  // Pairs each label with its value, so a new counter needs just one more row. Pointers are stored
  // to refer to the member labels without copying them.
  const std::pair<const Text*, int> rows[] = {
      {&killsCountLabel, GetKillCount()},
      {&deathCountLabel, GetDeathCount()},
      {&headshotCountLabel, GetHeadShots_Stat()},
      {&doubleKillCountLabel, GetDoubleKillStat()},
      {&tripleKillCountLabel, GetTripleKill_Stat()},
      {&quadroKillCountLabel, GetQuadroKill_Stat()},
      {&pentaKillCountLabel, GetPentaKill_Stat()},
      {&winCountLabel, GetWin_Stat()},
      {&loseCountLabel, GetLose_Stat()},
      {&drawCountLabel, GetDraw_Stat()},
      {&fightCountLabel, FightCount()},
  };
  for (const auto& [label, value] : rows) Show(*label, std::to_string(value));
}

int StatisticManager::FightCount() {
  // The sum is built in two steps so each addition is held within the int range: 12 wins, 7 losses
  // and 3 draws give 22, while a total too large stays at the limit.
  return QuestKinds::Add(QuestKinds::Add(GetWin_Stat(), GetLose_Stat()), GetDraw_Stat());
}

int StatisticManager::GetKillCount() {
  return SaveManager::GetInt("Kills_Stat");
}
void StatisticManager::SetKillCount(int value) {
  // Replaces the stored count rather than adding to it, so a caller recording one more kill must
  // read, add and write back. The other setters work the same way.
  SaveManager::SetInt("Kills_Stat", value);
}
int StatisticManager::GetDeathCount() {
  return SaveManager::GetInt("Deaths_Stat");
}
void StatisticManager::SetDeathCount(int value) {
  SaveManager::SetInt("Deaths_Stat", value);
}
int StatisticManager::GetDoubleKillStat() {
  // This key has no underscore before "Stat", unlike the other counters. Changing it would leave
  // existing saved counts unread.
  return SaveManager::GetInt("DoubleKillStat");
}
void StatisticManager::SetDoubleKillStat(int value) {
  SaveManager::SetInt("DoubleKillStat", value);
}
int StatisticManager::GetTripleKill_Stat() {
  return SaveManager::GetInt("TripleKill_Stat");
}
void StatisticManager::SetTripleKill_Stat(int value) {
  SaveManager::SetInt("TripleKill_Stat", value);
}
int StatisticManager::GetQuadroKill_Stat() {
  return SaveManager::GetInt("QuadroKill_Stat");
}
void StatisticManager::SetQuadroKill_Stat(int value) {
  SaveManager::SetInt("QuadroKill_Stat", value);
}
int StatisticManager::GetPentaKill_Stat() {
  return SaveManager::GetInt("PentaKill_Stat");
}
void StatisticManager::SetPentaKill_Stat(int value) {
  SaveManager::SetInt("PentaKill_Stat", value);
}
int StatisticManager::GetHeadShots_Stat() {
  return SaveManager::GetInt("HeadShots_Stat");
}
void StatisticManager::SetHeadShots_Stat(int value) {
  SaveManager::SetInt("HeadShots_Stat", value);
}
int StatisticManager::GetWin_Stat() {
  return SaveManager::GetInt("Win_Stat");
}
void StatisticManager::SetWin_Stat(int value) {
  SaveManager::SetInt("Win_Stat", value);
}
int StatisticManager::GetLose_Stat() {
  return SaveManager::GetInt("Lose_Stat");
}
void StatisticManager::SetLose_Stat(int value) {
  SaveManager::SetInt("Lose_Stat", value);
}
int StatisticManager::GetDraw_Stat() {
  return SaveManager::GetInt("Draw_Stat");
}
void StatisticManager::SetDraw_Stat(int value) {
  SaveManager::SetInt("Draw_Stat", value);
}
