/*
 * Obtains the starting time for timed rewards and converts moments to and from text.
 * InitializeDate either takes the device's time or requests the world clock until an answer parses
 * or the retries run out, then leaves the outcome in now and isInitialized or in the error fields.
 * The parsers read fixed character positions, share DateAndMinutes and Offset, and give no value
 * for text that departs from the pattern. Add and Seconds work on instants in ticks of 100 ns.
 */
#include "economy/DailyRewardsCore.h"

#include <cmath>
#include <cstdio>
#include <memory>

#include "platform/engine/Debug.h"
#include "platform/services/Device.h"
#include "platform/services/HttpClient.h"

thread_local engine::Event<bool, std::string> DailyRewardsCore::onInitialize;

namespace {

using DateTime = services::LocalDateTime;
using std::chrono::minutes;

bool Digits(const std::string& s, std::size_t pos, std::size_t count, int& out) {
  return DailyRewardsCore::Digits(s, pos, count, out);
}

// "+hh:mm" / "-hh:mm" at `pos`, exactly to the end.
std::optional<minutes> Offset(const std::string& s, std::size_t pos) {
  // The exact length is tested first, which both guards the indexing and refuses trailing text.
  if (s.size() != pos + 6 || (s[pos] != '+' && s[pos] != '-') || s[pos + 3] != ':') return std::nullopt;
  int h = 0, m = 0;
  if (!Digits(s, pos + 1, 2, h) || !Digits(s, pos + 4, 2, m) || h > 14 || m > 59) return std::nullopt;
  const minutes off{h * 60 + m};
  // The sign applies to hours and minutes together: "-03:30" is 210 minutes negated, and "-00:30"
  // still comes out as -30.
  return s[pos] == '-' ? -off : off;
}

// "yyyy-MM-ddTHH:mm" at the start; the calendar checked.
std::optional<std::chrono::local_time<DateTime::Ticks>> DateAndMinutes(const std::string& s) {
  int y = 0, mo = 0, d = 0, h = 0, mi = 0;
  if (s.size() < 16 || !Digits(s, 0, 4, y) || s[4] != '-' || !Digits(s, 5, 2, mo) || s[7] != '-' ||
      !Digits(s, 8, 2, d) || s[10] != 'T' || !Digits(s, 11, 2, h) || s[13] != ':' || !Digits(s, 14, 2, mi))
    return std::nullopt;
  const std::chrono::year_month_day ymd{std::chrono::year{y}, std::chrono::month{static_cast<unsigned>(mo)},
                                        std::chrono::day{static_cast<unsigned>(d)}};
  // Year 0 passes the calendar check, so it is refused separately; "24:00" is refused as well.
  if (!ymd.ok() || y < 1 || h > 23 || mi > 59) return std::nullopt;
  return std::chrono::local_days{ymd} + std::chrono::hours{h} + minutes{mi};
}

}  // namespace

// Takes digits only, so a sign or a space fails. On failure out may already hold 0 or the digits
// read so far, so use it only after true. Keep count at 9 or below, or the int can overflow.
bool DailyRewardsCore::Digits(const std::string& s, std::size_t pos, std::size_t count, int& out) {
  if (pos + count > s.size()) return false;
  out = 0;
  for (std::size_t i = pos; i < pos + count; ++i) {
    if (s[i] < '0' || s[i] > '9') return false;
    out = out * 10 + (s[i] - '0');
  }
  return true;
}

std::optional<DateTime> DailyRewardsCore::ParseWorldClockTime(const std::string& text) {
  const auto local = DateAndMinutes(text);
  if (!local) return std::nullopt;
  // The offset has to start right after the minutes and end the text, so seconds or a "Z" make the
  // answer unreadable.
  const auto off = Offset(text, 16);
  if (!off) return std::nullopt;
  return DateTime::FromLocal(*local, *off);
}

std::string DailyRewardsCore::FormatO(const DateTime& at) {
  const auto local = at.local();
  // floor, not truncation, keeps the time of day from going negative for dates before 1970.
  const auto days = std::chrono::floor<std::chrono::days>(local);
  const std::chrono::year_month_day ymd{days};
  const auto inDay = local - days;
  const long long ticks = inDay.count();
  // There are 10000000 ticks in a second. For 12:34:56 secs is 45296, which splits into 45296 /
  // 3600 = 12, 754 % 60 = 34 and 45296 % 60 = 56.
  const long long secs = ticks / 10000000;
  const int off = static_cast<int>(at.offset().count());
  char buf[64];
  std::snprintf(buf, sizeof buf, "%04d-%02u-%02uT%02lld:%02lld:%02lld.%07lld%c%02d:%02d",
                static_cast<int>(ymd.year()), static_cast<unsigned>(ymd.month()),
                static_cast<unsigned>(ymd.day()), secs / 3600, secs / 60 % 60, secs % 60, ticks % 10000000,
                off < 0 ? '-' : '+', std::abs(off) / 60, std::abs(off) % 60);
  return buf;
}

std::optional<DateTime> DailyRewardsCore::ParseO(const std::string& text) {
  const auto local = DateAndMinutes(text);
  int sec = 0, fraction = 0;
  if (!local || text.size() < 27 || text[16] != ':' || !Digits(text, 17, 2, sec) || sec > 59 ||
      text[19] != '.' || !Digits(text, 20, 7, fraction))
    return std::nullopt;
  // Seven fraction digits are a tick count as they stand: "0000001" is one tick and "5000000" is
  // half a second.
  const auto at = *local + std::chrono::seconds{sec} + DateTime::Ticks{fraction};
  minutes off{0};
  if (text.size() == 27) {
    // This is the device's offset at the time of reading, which may differ from the one in force
    // at the written date, for example across a daylight-saving change.
    off = services::Device::Current().now().offset();
  } else if (text.size() == 28 && text[27] == 'Z') {
    off = minutes{0};
  } else if (const auto o = Offset(text, 27)) {
    off = *o;
  } else {
    return std::nullopt;
  }
  return DateTime::FromLocal(at, off);
}

DateTime DailyRewardsCore::Add(const DateTime& at, double seconds) {
  // Rounds to the nearest tick, so a tiny error in the double does not cost a tick; 1.5 s is
  // 15000000 ticks.
  const auto by = DateTime::Ticks{static_cast<std::int64_t>(std::llround(seconds * 1e7))};
  return DateTime(at.instant() + by, at.offset());
}

// Compares instants, so offsets do not matter: from 12:00+03:00 to 09:00+00:00 is 0. The result is
// negative when `to` is earlier.
double DailyRewardsCore::Seconds(const DateTime& from, const DateTime& to) {
  return static_cast<double>((to.instant() - from.instant()).count()) / 1e7;
}

engine::Routine DailyRewardsCore::InitializeDate() {
  if (!useWorldClockApi) {
    now = services::Device::Current().now();
    isInitialized = true;
    co_return;
  }
  struct Pending {
    bool done = false;
    services::HttpResponse response;
  };
  for (;;) {
    // Each attempt gets its own result, kept alive by the callback, so a late answer to one
    // request cannot be taken for the next one's.
    auto pending = std::make_shared<Pending>();
    services::HttpOptions options;
    options.timeoutSeconds = requestTimeoutSeconds;
    services::HttpClient::Current().Get(worldClockUrl, options, [pending](const services::HttpResponse& r) {
      pending->response = r;
      pending->done = true;
    });
    while (!pending->done) co_await engine::NextFrame();

    const services::HttpResponse& r = pending->response;
    // An empty why means no failure so far; the transport error takes precedence over the HTTP
    // status, and the body is parsed only when both are fine.
    std::string why = r.error;
    if (why.empty() && !r.ok()) why = "HTTP " + std::to_string(r.status);
    if (why.empty()) {
      if (const auto answer = WorldClock::Parse(r.body)) {
        worldClock = *answer;
        if (const auto at = ParseWorldClockTime(answer->currentDateTime)) {
          // The service tells whole minutes; the device's seconds fill them in.
          const auto deviceLocal = services::Device::Current().now().local();
          const auto inMinute = deviceLocal - std::chrono::floor<minutes>(deviceLocal);
          // An answer of 12:34 with the device at 10:02:41 gives 12:34:41. The device supplies
          // only the part within the minute; hour, date and offset come from the service.
          now = DateTime(at->instant() + inMinute, at->offset());
          isInitialized = true;
          co_return;
        }
        why = "unreadable currentDateTime \"" + answer->currentDateTime + "\"";
      } else {
        why = "the answer is no world-clock object";
      }
    }
    // The first request is not counted, so a maxRetries of 3 allows four requests. The count is a
    // member and is not reset here, so a later call continues from it. The next request follows
    // without a pause.
    if (connectrionRetries < maxRetries) {
      ++connectrionRetries;
      engine::Debug::LogWarning("Error Loading World Clock. Retrying connection " +
                                std::to_string(connectrionRetries));
      continue;
    }
    isErrorConnect = true;
    errorMessage = why;
    engine::Debug::LogError("Error Loading World Clock:" + why);
    co_return;
  }
}
