// The web-database client's record loads, leaderboard, score report and upload helpers.
#include <algorithm>
#include <climits>
#include <cstdio>

#include "core/save/Profile.h"
#include "core/save/SM.h"
#include "core/save/SaveManager.h"
#include "economy/CoinController.h"
#include "economy/SilahSecim.h"
#include "economy/StatisticManager.h"
#include "platform/engine/Engine.h"
#include "platform/ui/ColorMarkup.h"
#include "player/WeaponCatalogue.h"
#include "services/FacebookManager.h"
#include "services/VornakDataBase.h"
#include "services/VornakLeaderboard.h"

namespace {

// Cuts at each separator and keeps empty pieces, so field numbers stay aligned: "a,,b" gives "a",
// "", "b". Empty text gives one empty piece, so the result always holds at least one element.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (;;) {
    const std::size_t at = text.find(separator, start);
    parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) return parts;
    start = at + 1;
  }
}

// UTF-8 continuation bytes have the bit pattern 10xxxxxx, so masking the top two bits leaves 0x80:
// 0xA9 gives 0x80, while the letter 'A' (0x41) gives 0x40.
bool IsContinuation(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Counts the bytes that start a character, so a two-byte letter adds one and not two.
std::size_t CodePoints(const std::string& text) {
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return !IsContinuation(c); }));
}

// The text without its last character (a whole UTF-8 sequence).
std::string WithoutLast(const std::string& text) {
  // The loop stops just after the last character's lead byte, and the cut then drops that byte as
  // well. For "a" plus a two-byte letter, end goes from 3 to 2 and the result is "a". Empty text
  // stays empty.
  std::size_t end = text.size();
  while (end > 0 && IsContinuation(text[end - 1])) --end;
  return text.substr(0, end > 0 ? end - 1 : 0);
}

bool Digit(char c) {
  return c >= '0' && c <= '9';
}

// The statistics of record fields 5 to 16 (field 6 and 7 are keys of their own).
void ApplyStatistic(std::size_t field, int value) {
  switch (field) {
    case 5: StatisticManager::SetKillCount(value); break;
    case 6: SaveManager::SetInt("ArmorSeviye", value); break;
    case 7: SaveManager::SetInt("RankType", value); break;
    case 8: StatisticManager::SetDeathCount(value); break;
    case 9: StatisticManager::SetDoubleKillStat(value); break;
    case 10: StatisticManager::SetTripleKill_Stat(value); break;
    case 11: StatisticManager::SetQuadroKill_Stat(value); break;
    case 12: StatisticManager::SetPentaKill_Stat(value); break;
    case 13: StatisticManager::SetHeadShots_Stat(value); break;
    case 14: StatisticManager::SetWin_Stat(value); break;
    case 15: StatisticManager::SetLose_Stat(value); break;
    case 16: StatisticManager::SetDraw_Stat(value); break;
    default: break;
  }
}

// A whole record is fields 0 to 16: 0 and 3 go to the wallet, 1 holds the owned weapons, 2 the
// level, 4 the weapon levels, and the rest go to ApplyStatistic.
constexpr std::size_t kRecordFields = 17;
constexpr std::size_t kLevelField = 2;

}  // namespace

// Sets how many weapons fields 1 and 4 must cover and how many the Order methods write. The
// catalogue's constant stands in while there is no arsenal or its price list is empty.
int VornakDataBase::WeaponCount() const {
  if (const SilahSecim* arsenal = SilahSecim::Static(); arsenal && !arsenal->gunPrices.empty())
    return static_cast<int>(arsenal->gunPrices.size());
  return WeaponCatalogue::kArsenalWeapons;
}

// ---- record loads ----

void VornakDataBase::GetPlayerDataFromWeb() {
  FacebookManager* account = FacebookManager::Instance();
  if (!account->IsLoggedIn) {
    engine::Debug::Log("facebook girisi yapilmamis");
    return;
  }
  const std::optional<std::string> user = UserId();
  if (!user) return;
  StartRoutine(LoadPlayerRecord(*user));
}

// Writes the fields in order as they are checked. The first missing or malformed one ends the work
// with false, and the fields before it stay written.
bool VornakDataBase::ApplyRecord(const std::vector<std::string>& fields, bool withLevel) {
  silahSayisi = WeaponCount();
  const auto weapons = static_cast<std::size_t>(silahSayisi);
  for (std::size_t f = 0; f < kRecordFields; ++f) {
    if (f >= fields.size()) return false;
    const std::string& text = fields[f];
    if (f == 1) {
      // One digit per weapon, where any digit but 0 means owned: "102" stores 1, 0, 1 for three
      // weapons. A text that is too short fails at the first weapon without a digit; characters
      // beyond the last weapon are ignored.
      for (std::size_t i = 0; i < weapons; ++i) {
        if (i >= text.size() || !Digit(text[i])) return false;
        SaveManager::SetInt("SilahAlindi" + std::to_string(i), text[i] != '0' ? 1 : 0);
      }
      continue;
    }
    if (f == 4) {
      for (std::size_t i = 0; i < weapons; ++i) {
        // Two digits per weapon: "0312" gives weapon 0 level 3 and weapon 1 level 12. Testing the
        // second digit's index against the size covers the first one too.
        if (2 * i + 1 >= text.size() || !Digit(text[2 * i]) || !Digit(text[2 * i + 1])) return false;
        SaveManager::SetInt("SilahSeviye" + std::to_string(i),
                            (text[2 * i] - '0') * 10 + (text[2 * i + 1] - '0'));
      }
      continue;
    }
    const std::optional<int> value = ParseInteger(text);
    if (!value) return false;
    // Without a wallet the amounts are skipped, but they must still be numbers, since the parse
    // comes first.
    CoinController* wallet = CoinController::Static();
    if (f == 0) {
      if (wallet) wallet->LoadDataFromWeb(*value);
    } else if (f == kLevelField) {
      // The level must parse even when it is not to be stored; otherwise the fields after it are
      // not reached.
      if (withLevel) SaveManager::SetInt("PlayerLVL", *value);
    } else if (f == 3) {
      if (wallet) wallet->LoadDataFromWebGold(*value);
    } else {
      ApplyStatistic(f, *value);
    }
  }
  return true;
}

engine::Routine VornakDataBase::LoadPlayerRecord(std::string username) {
  return LoadRecord(std::move(username), false);
}

engine::Routine VornakDataBase::LoadPlayerRecordFirst(std::string username) {
  return LoadRecord(std::move(username), true);
}

// Shared body of both loads. The name is taken by value because the routine goes on after its
// caller has returned, when a reference to the caller's string would no longer hold.
engine::Routine VornakDataBase::LoadRecord(std::string username, bool firstLoad) {
  if (!NetworkReachable()) co_return;
  co_await engine::WaitSeconds(0.5f);
  const auto answer = Post(WithCredentials({{"action", "GetPlayerScore"}, {"username", username}}));
  if (!answer) co_return;
  engine::WaitUntil answered([answer] { return answer->done; });
  co_await answered;
  if (!answer->response.ok() || answer->response.body.empty()) co_return;
  const std::vector<std::string> fields = Split(answer->response.body, ',');
  if (!firstLoad) {
    // Eight fields are needed for the log loop below. A record with fewer than 17 is still applied
    // as far as it goes, because ApplyRecord stops at the first missing field.
    if (fields.size() < 8) co_return;
    for (std::size_t i = 0; i < 8; ++i) engine::Debug::Log(fields[i]);
    ApplyRecord(fields, true);
    co_return;
  }
  // The first load: the local record wins unless the server's level is higher.
  const std::optional<int> serverLevel =
      fields.size() > kLevelField ? ParseInteger(fields[kLevelField]) : std::nullopt;
  // Without a readable level there is nothing to compare, so the local record is left alone.
  if (!serverLevel) co_return;
  // Level 0 means the server has no saved record for this player.
  if (*serverLevel == 0) {
    engine::Debug::Log("veri kaydi yapilmamis.devam etme");
    co_return;
  }
  // Equal levels keep the local record: local 5 against server 5 ends here, server 6 goes on. A
  // missing local level counts as 0, so any positive server level beats it.
  if (SaveManager::GetInt("PlayerLVL", 0) >= *serverLevel) {
    engine::Debug::Log("Veriler eski bizdekilerle guncelle");
    co_return;
  }
  SaveManager::SetInt("PlayerLVL", *serverLevel);
  engine::Debug::Log("serverdaki verilerle guncelle");
  // The level was stored just above, so ApplyRecord is told not to write it.
  ApplyRecord(fields, false);
}

// ---- leaderboard ----

void VornakDataBase::GetLeaderboard() {
  engine::Debug::Log("BuradaAAA");
  Scores.clear();
  isLoading = true;
  StartRoutine(ReadLeaderboard());
}

engine::Routine VornakDataBase::ReadLeaderboard() {
  const auto answer = Post(WithCredentials({{"action", "GetScores"}}));
  if (!answer) co_return;
  engine::WaitUntil answered([answer] { return answer->done; });
  co_await answered;
  // Cleared before the answer is judged, so a failed or short answer also ends the loading state.
  isLoading = false;
  const std::string& body = answer->response.body;
  // The minimum is counted in characters, not bytes, so accented names do not make a short answer
  // look longer.
  if (!answer->response.ok() || CodePoints(body) < 20) co_return;
  // The last character is dropped before the split; if it is a separator, this avoids an empty
  // extra part at the end.
  const std::vector<std::string> parts = Split(WithoutLast(body), ',');
  if (parts.size() < 4) co_return;
  // Name, points and country make one row. The division rounds down, so 7 parts give 2 rows and
  // the leftover part is ignored.
  const std::size_t triples = parts.size() / 3;
  for (std::size_t k = 0; k < triples; ++k) {
    const std::optional<int> points = ParseInteger(parts[3 * k + 1]);
    const std::optional<int> country = ParseInteger(parts[3 * k + 2]);
    // The first bad number ends the list, and the rows read before it are still shown. Ranks
    // follow the position in the answer, starting at 1.
    if (!points || !country) break;
    Scores.emplace_back(static_cast<int>(k) + 1, parts[3 * k], *points, *country);
  }
  ListLeaderboard();
}

// Draws nothing unless there is a widget row for every score. With fewer scores than rows, the
// remaining rows keep what they showed.
void VornakDataBase::ListLeaderboard() {
  VornakLeaderboard* board = VornakLeaderboard::Static();
  if (!board || board->playerInfos.empty() || Scores.empty() || Scores.size() > board->playerInfos.size())
    return;
  for (std::size_t i = 0; i < Scores.size(); ++i) {
    PlayerInfo* row = board->playerInfos[i].get();
    if (!row) continue;
    const Score_Class& s = Scores[i];
    if (row->rank) row->rank->setText(std::to_string(s._rank));
    // The name is the one free text in a row; the other values are formatted from integers and
    // need no escaping.
    if (row->name) row->name->setText(ui::ColorMarkup::Escape(s._username));
    if (row->kill) row->kill->setText(std::to_string(s._score));
    if (row->flag) row->flag->setSpriteName(std::to_string(s._countryID));
  }
}

// ---- local score and report ----

void VornakDataBase::AddScore(int value) {
  // Adding in long long keeps the sum from overflowing before the clamp: INT_MAX plus 1 stays at
  // INT_MAX instead of wrapping.
  const long long sum = static_cast<long long>(score) + value;
  score = static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
  SaveManager::SetInt("score", score);
}

void VornakDataBase::ReportScore(const std::string& username) {
  Scores.clear();
  isLoading = true;
  // The score is copied here, so a later AddScore does not change the value being posted.
  StartRoutine(SendScore(username, score));
}

engine::Routine VornakDataBase::SendScore(std::string username, int value) {
  const auto answer =
      Post({{"action", "AddScore"}, {"username", username}, {"score", std::to_string(value)}});
  if (!answer) co_return;
  engine::WaitUntil answered([answer] { return answer->done; });
  co_await answered;
  SaveManager::SetString("RegisteredUsername", username);
  isMainPanel = false;
  isUsernamePanel = false;
  isScorePanel = true;
  isLoading = true;
}

// ---- upload (composed by nothing that sends) ----

void VornakDataBase::PrefsHazirla() {
  // A missing level reads as 1 here, while LoadRecord reads it as 0 for its comparison.
  playerLevel = SaveManager::GetInt("PlayerLVL", 1);
  if (Profile* profile = SM::Profile()) playerName = profile->Username();
  countryID = SaveManager::GetInt("UlkeInt", 0);
}

// Builds the text that ApplyRecord reads as field 1. The keys hold 0 or 1 when ApplyRecord wrote
// them, which keeps it at one character per weapon.
std::string VornakDataBase::OrderInvertory() {
  inventoryList.clear();
  for (int i = 0; i < WeaponCount(); ++i)
    inventoryList += std::to_string(SaveManager::GetInt("SilahAlindi" + std::to_string(i), 0));
  return inventoryList;
}

// Builds the text that ApplyRecord reads as field 4. Padding turns level 3 into "03", so the pairs
// stay aligned for levels 0 to 99. The buffer has room for any int.
std::string VornakDataBase::OrderGunLevels() {
  gunLevelString.clear();
  for (int i = 0; i < WeaponCount(); ++i) {
    char piece[16];
    std::snprintf(piece, sizeof piece, "%02d", SaveManager::GetInt("SilahSeviye" + std::to_string(i), 0));
    gunLevelString += piece;
  }
  return gunLevelString;
}

engine::Routine VornakDataBase::StartUpdateDatabase() {
  co_return;  // the upload ends at its first step: no record is ever sent
}

engine::Routine VornakDataBase::SaveMoneyToWeb() {
  co_return;  // as the upload: nothing is sent
}
