// A five-day daily-gift strip that pays nothing (its claim only logs). It sits in no scene of the game.
// Saved keys: "DaysCount" (the next day to collect, 0-based) and "LastGiftDateTime" (the date of the
// last collection as long date text, "Tuesday, 29 December 2026").
//
// Callers may rely on:
// - A "LastGiftDateTime" that does not read counts as absent; a "DaysCount" outside 0..MaxDayCount-1
//   counts as 0.
// - Started, it decides on today (the device's date, or with UseOnlineTime the date of the text
//   OnlineTimeUrl answers): collected yesterday, today's day is collectable; collected today, nothing
//   is; otherwise the strip restarts at day 0, collectable. An unreachable endpoint keeps the device's
//   date; an answer that does not read shows the no-internet panel and offers nothing.
// - GetGift collects today's day once (wrapping after the last day) and always saves and refreshes.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "economy/DailyGiftItem.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

class DailyGiftController : public engine::Component {
 public:
  bool LockeInActiveGifts = false;
  bool UseOnlineTime = false;
  bool ChangeDayName = true;
  bool ChangeGiftInfo = true;
  int DaysCount = 0;
  int MaxDayCount = 5;
  std::optional<std::chrono::year_month_day> LastGiftDateTime;
  bool CanUserGetGift = false;
  std::function<void(int)> OnUserWantGift;
  std::vector<engine::Ref<DailyGiftItem>> items;
  engine::Ref<engine::GameObject> NoInternetMessage;
  std::string OnlineTimeUrl;
  std::vector<std::string> dayNames = {"1 День", "2 День", "3 День", "4 День", "5 День"};
  std::vector<std::string> giftInfos = {"10 GOlD", "20 GOlD", "30 GOlD", "50 GOlD", "100 GOlD"};

  void GetGift();
  void UpdateItems();
  // Decides whether today's day may be collected.
  void Decide(std::chrono::year_month_day today);

  static std::string LongDate(std::chrono::year_month_day date);
  static std::optional<std::chrono::year_month_day> ParseLongDate(const std::string& text);
  // The date of an answer "yyyy-MM-ddTHH:mm:ss" with "Z", an offset or nothing after it.
  static std::optional<std::chrono::year_month_day> ParseOnlineDate(const std::string& text);

  void Start() override;

 private:
  void Load();
  void Save();
  engine::Routine AskOnlineTime();
  std::chrono::year_month_day Today() const;
  std::optional<std::chrono::year_month_day> today_;  // the date decided on
};
