/*
 * Runs a strip of daily gifts from two saved values, the next day's index and the date of the last
 * claim. Start collects the items, loads those values and gets a date from the device or from a
 * web answer; Decide compares it with the last claim and sets whether a gift is open. UpdateItems
 * turns the index and that flag into item states, and GetGift advances both and saves them. Load
 * must run before Decide, which reads the loaded date.
 */
#include "economy/DailyGiftController.h"

#include <array>
#include <memory>

#include "core/save/SaveManager.h"
#include "economy/DailyRewardsCore.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/services/Device.h"
#include "platform/services/HttpClient.h"

namespace {

using namespace std::chrono;

// Sunday comes first because c_encoding() counts weekdays from Sunday as 0. The names are fixed
// English text, so a saved date reads back whatever the device's language.
constexpr std::array<const char*, 7> kWeekdays = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                  "Thursday", "Friday", "Saturday"};
constexpr std::array<const char*, 12> kMonths = {"January",   "February", "March",    "April",
                                                 "May",       "June",     "July",     "August",
                                                 "September", "October",  "November", "December"};

bool Number(const std::string& s, std::size_t pos, std::size_t count, int& out) {
  return DailyRewardsCore::Digits(s, pos, count, out);
}

}  // namespace

// The date must be valid, since its month minus 1 indexes kMonths. The two-digit day fills the
// three-byte buffer exactly, with its terminator.
std::string DailyGiftController::LongDate(year_month_day date) {
  const weekday wd{sys_days{date}};
  char day[3];
  std::snprintf(day, sizeof day, "%02u", static_cast<unsigned>(date.day()));
  return std::string(kWeekdays[wd.c_encoding()]) + ", " + day + " " +
         kMonths[static_cast<unsigned>(date.month()) - 1] + " " +
         std::to_string(static_cast<int>(date.year()));
}

// In "Tuesday, 29 December 2026" the comma is at 7, the day at 9 and 10, the month starts at 12
// and ends before the space at 20, and the year fills 21 to 24, so the size must be 20 + 5 = 25.
std::optional<year_month_day> DailyGiftController::ParseLongDate(const std::string& text) {
  // "Tuesday, 29 December 2026", and the weekday must be that date's.
  const auto comma = text.find(", ");
  if (comma == std::string::npos) return std::nullopt;
  int d = 0, y = 0;
  if (!Number(text, comma + 2, 2, d) || text.size() < comma + 6 || text[comma + 4] != ' ')
    return std::nullopt;
  const auto monthEnd = text.find(' ', comma + 5);
  if (monthEnd == std::string::npos) return std::nullopt;
  const std::string monthName = text.substr(comma + 5, monthEnd - comma - 5);
  unsigned month = 0;
  for (unsigned m = 0; m < kMonths.size(); ++m) {
    if (monthName == kMonths[m]) month = m + 1;
  }
  if (month == 0 || text.size() != monthEnd + 5 || !Number(text, monthEnd + 1, 4, y)) return std::nullopt;
  const year_month_day date{year{y}, std::chrono::month{month}, std::chrono::day{static_cast<unsigned>(d)}};
  // Writing the date out again and comparing catches a wrong weekday, and also a year such as
  // "0999", which would be written as "999". ok() has to be tested first because LongDate needs a
  // valid month.
  if (!date.ok() || LongDate(date) != text) return std::nullopt;
  return date;
}

// Returns the calendar date as written, without applying the offset: "2026-12-29T23:30:00-05:00"
// gives 29 December, although it is already the 30th in UTC.
std::optional<year_month_day> DailyGiftController::ParseOnlineDate(const std::string& text) {
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
  // The length test comes first because the separators are then indexed directly. The time is
  // checked for range and otherwise dropped.
  if (text.size() < 19 || !Number(text, 0, 4, y) || text[4] != '-' || !Number(text, 5, 2, mo) ||
      text[7] != '-' || !Number(text, 8, 2, d) || text[10] != 'T' || !Number(text, 11, 2, h) ||
      text[13] != ':' || !Number(text, 14, 2, mi) || text[16] != ':' || !Number(text, 17, 2, s) || h > 23 ||
      mi > 59 || s > 59)
    return std::nullopt;
  const std::string rest = text.substr(19);
  int oh = 0, om = 0;
  const bool offset = rest.size() == 6 && (rest[0] == '+' || rest[0] == '-') && rest[3] == ':' &&
                      Number(rest, 1, 2, oh) && Number(rest, 4, 2, om);
  // Fractional seconds end up in this remainder too, so "2026-12-29T10:00:00.5Z" is refused.
  if (!rest.empty() && rest != "Z" && !offset) return std::nullopt;
  const year_month_day date{year{y}, std::chrono::month{static_cast<unsigned>(mo)},
                            std::chrono::day{static_cast<unsigned>(d)}};
  if (!date.ok()) return std::nullopt;
  return date;
}

year_month_day DailyGiftController::Today() const {
  return year_month_day{floor<days>(services::Device::Current().now().local())};
}

void DailyGiftController::Load() {
  DaysCount = SaveManager::GetInt("DaysCount");
  if (DaysCount < 0 || DaysCount >= MaxDayCount) DaysCount = 0;
  // Cleared first, so a missing key leaves no date from an earlier load.
  LastGiftDateTime.reset();
  if (SaveManager::HasKey("LastGiftDateTime"))
    LastGiftDateTime = ParseLongDate(SaveManager::GetString("LastGiftDateTime"));
}

void DailyGiftController::Save() {
  SaveManager::SetInt("DaysCount", DaysCount);
  // Without a last claim the stored date is left untouched.
  if (LastGiftDateTime) SaveManager::SetString("LastGiftDateTime", LongDate(*LastGiftDateTime));
}

void DailyGiftController::Start() {
  items.clear();
  // An item's position in this list is its day index, so the order in which the children are
  // returned decides which day each one shows.
  for (DailyGiftItem* item : gameObject().GetComponentsInChildren<DailyGiftItem>()) {
    item->controller = this;
    items.emplace_back(item);
  }
  OnUserWantGift = [](int dayIndex) {
    if (dayIndex == 0) engine::Debug::Log("User get 10 GOLD");
    if (dayIndex == 1) engine::Debug::Log("User get 20 GOLD");
  };
  Load();
  if (UseOnlineTime) {
    StartRoutine(AskOnlineTime());
  } else {
    Decide(Today());
  }
}

engine::Routine DailyGiftController::AskOnlineTime() {
  struct Pending {
    bool done = false;
    services::HttpResponse response;
  };
  // The callback shares ownership of the result, so an answer that arrives after the routine has
  // ended still has somewhere to be written.
  auto pending = std::make_shared<Pending>();
  services::HttpClient::Current().Get(OnlineTimeUrl, {}, [pending](const services::HttpResponse& r) {
    pending->response = r;
    pending->done = true;
  });
  while (!pending->done) co_await engine::NextFrame();
  // Taken after the wait, so a midnight passed while waiting counts. A failed or empty answer
  // keeps this date and leaves the message panel as it was.
  year_month_day today = Today();
  const services::HttpResponse& r = pending->response;
  if (r.ok() && !r.body.empty()) {
    const auto online = ParseOnlineDate(r.body);
    if (!online) {
      if (engine::GameObject* p = NoInternetMessage.get()) p->SetActive(true);
      // Index 0 with no open gift makes UpdateItems show each item as waiting. Decide is skipped,
      // so today_ is not set from this answer.
      DaysCount = 0;
      CanUserGetGift = false;
      UpdateItems();
      co_return;
    }
    if (engine::GameObject* p = NoInternetMessage.get()) p->SetActive(false);
    today = *online;
  }
  Decide(today);
}

void DailyGiftController::Decide(year_month_day today) {
  today_ = today;
  // Subtracting on sys_days carries over month and year ends: 1 January 2027 gives 31 December
  // 2026.
  const year_month_day yesterday{sys_days{today} - days{1}};
  const auto sameDay = [](year_month_day a, year_month_day b) {
    return a.day() == b.day() && a.month() == b.month();
  };
  if (LastGiftDateTime && sameDay(*LastGiftDateTime, yesterday)) {
    CanUserGetGift = true;
  } else if (LastGiftDateTime && sameDay(*LastGiftDateTime, today)) {
    CanUserGetGift = false;
  } else {
    DaysCount = 0;
    CanUserGetGift = true;
  }
  UpdateItems();
}

void DailyGiftController::UpdateItems() {
  for (std::size_t i = 0; i < items.size(); ++i) {
    DailyGiftItem* item = items[i].get();
    if (!item) continue;
    const int index = static_cast<int>(i);
    using S = DailyGiftItem::State;
    // Must be set before SetState, which reads it to choose the locked panel.
    item->UseLockedPanel = LockeInActiveGifts;
    // With DaysCount 2 and a gift open, items 0 and 1 are collected, 2 is collectable and the rest
    // wait. Once it is claimed, DaysCount is 3 and item 2 counts as collected.
    item->SetState(index == DaysCount && CanUserGetGift ? S::Collectable
                   : index < DaysCount                  ? S::Collected
                                                        : S::Waiting);
    if (ChangeDayName && item->day && i < dayNames.size()) item->day->setText(dayNames[i]);
    if (ChangeGiftInfo && item->giftInfo)
      item->giftInfo->setText(ChangeDayName && i < giftInfos.size() ? giftInfos[i] : "");
  }
}

void DailyGiftController::GetGift() {
  if (CanUserGetGift) {
    // The handler gets the index of the day being claimed, so it must run before the index
    // advances.
    if (OnUserWantGift) OnUserWantGift(DaysCount);
    // From the last of five days, (4 + 1) % 5 gives 0, and the strip then shows all items waiting.
    // MaxDayCount must not be 0, as it is the divisor.
    DaysCount = (DaysCount + 1) % MaxDayCount;
    // Uses the date Decide worked with, so a claim made under online time is stamped with the
    // online date and not the device's.
    LastGiftDateTime = today_ ? *today_ : Today();
    CanUserGetGift = false;
  }
  Save();
  UpdateItems();
}
