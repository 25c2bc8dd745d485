// Text, date and compression helpers.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/util/Extension.h"
#include "platform/services/Base64.h"
#include "platform/services/Gzip.h"
#include "platform/services/Hash.h"
#include "platform/util/NumberText.h"

namespace {

// Upper bound for the length a packed text may claim, 64 * 2^20 = 67108864 bytes.
constexpr std::size_t kMaxDecompressedBytes = 64u << 20;

// Pads a single character only; longer numbers keep all their digits, so SecondsToMinuteFormat
// turns 6000 seconds into "100:00".
std::string TwoDigits(int v) {
  std::string s = std::to_string(v);
  return s.size() == 1 ? "0" + s : s;
}

}  // namespace

std::string Extension::FloatToDecimalString(float value) {
  std::string s = util::FormatFloat(value);
  for (char& c : s) {
    if (c == ',') c = '.';
  }
  auto dot = s.find('.');
  if (dot == std::string::npos) {
    s += '.';
    // The point just added is the last character. For "12" dot becomes 2, the padding runs to
    // length 5 and the result is "12.00".
    dot = s.size() - 1;
  }
  while (s.size() < dot + 3) s += '0';
  return s.substr(0, dot + 3);
}

std::string Extension::SecondsToMinuteFormat(int seconds) {
  return TwoDigits(seconds / 60) + ":" + TwoDigits(seconds % 60);
}

// An empty part is found in every text, while an empty list gives false.
bool Extension::ContainsAny(std::string_view text, const std::vector<std::string>& parts) {
  for (const std::string& p : parts) {
    if (text.find(p) != std::string_view::npos) return true;
  }
  return false;
}

std::vector<std::vector<std::string>> Extension::ParseCSVFile(std::string_view text, char delimiter) {
  std::vector<std::vector<std::string>> rows;
  std::size_t start = 0;
  // With <= an empty text still yields one row of one empty cell, and so does the end of a text
  // that closes with a line feed: "a;b\n" split at ";" gives {"a", "b"} and {""}.
  while (start <= text.size()) {
    // The min turns npos, for a last line without a line feed, into the end of the text.
    const std::size_t end = std::min(text.find('\n', start), text.size());
    const std::string_view line = text.substr(start, end - start);
    std::vector<std::string> cells;
    std::size_t c = 0;
    while (true) {
      const std::size_t next = line.find(delimiter, c);
      cells.emplace_back(line.substr(c, next == std::string_view::npos ? std::string_view::npos : next - c));
      if (next == std::string_view::npos) break;
      c = next + 1;
    }
    rows.push_back(std::move(cells));
    if (end == text.size()) break;
    start = end + 1;
  }
  return rows;
}

std::string Extension::CalculateMD5Hash(std::string_view text) {
  std::string ascii;
  ascii.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) {
      ascii += static_cast<char>(c);
      ++i;
      continue;
    }
    // One "?" per UTF-16 unit the character would take, as an ASCII encoder counts them.
    std::size_t n = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
    ascii += n == 4 ? "??" : "?";
    // Steps over the whole UTF-8 sequence announced by its first byte, so a two-byte letter adds
    // one "?" and not two. The min stops a sequence cut short at the end of the text.
    i += std::min(n, text.size() - i);
  }
  return services::Md5Hex(ascii);
}

std::string Extension::CompressString(std::string_view text) {
  const std::uint32_t n = static_cast<std::uint32_t>(text.size());
  std::string packed;
  // Low byte first: a length of 300 (0x12C) is stored as 2C 01 00 00. DecompressString reads the
  // same order, so both loops must change together.
  for (int i = 0; i < 4; ++i) packed += static_cast<char>((n >> (8 * i)) & 0xff);
  packed += services::GzipCompress(text);
  return services::Base64Encode(packed);
}

std::optional<std::string> Extension::DecompressString(std::string_view packedText) {
  const auto packed = services::Base64Decode(packedText);
  if (!packed || packed->size() < 4) return std::nullopt;
  std::uint32_t n = 0;
  // The cast to unsigned char matters where char is signed: a byte of 0x80 or more would otherwise
  // be sign-extended and fill the higher bits of n.
  for (int i = 0; i < 4; ++i)
    n |= static_cast<std::uint32_t>(static_cast<unsigned char>((*packed)[static_cast<std::size_t>(i)]))
         << (8 * i);
  // Tested before GzipDecompress runs, so an oversized claim costs no unpacking.
  if (n > kMaxDecompressedBytes) return std::nullopt;
  auto text = services::GzipDecompress(std::string_view(*packed).substr(4), n);
  // The unpacked size must equal the stored length exactly; a shorter result is refused too.
  if (!text || text->size() != n) return std::nullopt;
  return text;
}

std::optional<DateTime> Extension::ConvertStringToDateTime(std::string_view text) {
  // dd.MM.yyyy HH:mm:ss
  if (text.size() != 19 || text[2] != '.' || text[5] != '.' || text[10] != ' ' || text[13] != ':' ||
      text[16] != ':') {
    return std::nullopt;
  }
  // Accepts digits alone, so signs and blanks fail. Fields have at most four digits, which keeps
  // out far from overflow.
  auto number = [&](std::size_t at, std::size_t len, int& out) {
    out = 0;
    for (std::size_t i = at; i < at + len; ++i) {
      if (text[i] < '0' || text[i] > '9') return false;
      out = out * 10 + (text[i] - '0');
    }
    return true;
  };
  DateTime t;
  if (!number(0, 2, t.day) || !number(3, 2, t.month) || !number(6, 4, t.year) || !number(11, 2, t.hour) ||
      !number(14, 2, t.minute) || !number(17, 2, t.second)) {
    return std::nullopt;
  }
  // Four digits let "0000" through as a year, hence the extra test beside valid().
  if (t.year < 1 || !t.valid()) return std::nullopt;
  return t;
}

std::string Extension::ConvertDateTimeToString(const DateTime& t) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02d.%02d.%04d %02d:%02d:%02d", t.day, t.month, t.year, t.hour, t.minute,
                t.second);
  return buf;
}

int Extension::ConvertDateTimeToTimestamp(const DateTime& dt) {
  // Both sides are local readings, so the clock's offset at the epoch cancels out. If the clock
  // read 02:00 then, 03:00 on that day gives 10800 - 7200 = 3600.
  return static_cast<int>(dt.SecondsSinceEpoch() - DateTime::Local(0).SecondsSinceEpoch());
}

DateTime Extension::ConvertTimestampToDateTime(float seconds) {
  // floor rounds towards the past also before the epoch: -0.5 becomes -1, where the cast alone
  // would give 0.
  return DateTime::Local(static_cast<std::int64_t>(std::floor(seconds)));
}
