// Text, date and compression helpers.
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/util/Extension.h"
#include "platform/services/Base64.h"
#include "platform/util/NumberText.h"

namespace {

constexpr std::size_t kMaxDecompressedBytes = 64u << 20;

// ---- MD5 (RFC 1321) -----------------------------------------------------------------------------
std::string Md5Hex(const std::string& message) {
  static const std::uint32_t K[64] = {
      0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
      0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
      0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
      0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
      0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
      0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
      0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
      0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};
  static const int S[64] = {7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22,
                            5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20,
                            4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23,
                            6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21};
  std::string data = message;
  const std::uint64_t bits = static_cast<std::uint64_t>(message.size()) * 8;
  data += static_cast<char>(0x80);
  while (data.size() % 64 != 56) data += '\0';
  for (int i = 0; i < 8; ++i) data += static_cast<char>((bits >> (8 * i)) & 0xff);
  std::uint32_t h[4] = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
  auto rotl = [](std::uint32_t x, int c) { return (x << c) | (x >> (32 - c)); };
  for (std::size_t chunk = 0; chunk < data.size(); chunk += 64) {
    std::uint32_t m[16];
    for (int i = 0; i < 16; ++i) {
      const auto* p =
          reinterpret_cast<const unsigned char*>(data.data() + chunk + 4 * static_cast<std::size_t>(i));
      m[i] = p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
    }
    std::uint32_t a = h[0], b = h[1], c = h[2], d = h[3];
    for (int i = 0; i < 64; ++i) {
      std::uint32_t f;
      int g;
      if (i < 16) {
        f = (b & c) | (~b & d);
        g = i;
      } else if (i < 32) {
        f = (d & b) | (~d & c);
        g = (5 * i + 1) % 16;
      } else if (i < 48) {
        f = b ^ c ^ d;
        g = (3 * i + 5) % 16;
      } else {
        f = c ^ (b | ~d);
        g = (7 * i) % 16;
      }
      const std::uint32_t next = d;
      d = c;
      c = b;
      b = b + rotl(a + f + K[i] + m[g], S[i]);
      a = next;
    }
    h[0] += a;
    h[1] += b;
    h[2] += c;
    h[3] += d;
  }
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  for (std::uint32_t word : h) {
    for (int i = 0; i < 4; ++i) {
      const unsigned byte = (word >> (8 * i)) & 0xff;
      out += kHex[byte >> 4];
      out += kHex[byte & 15];
    }
  }
  return out;
}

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
    dot = s.size() - 1;
  }
  while (s.size() < dot + 3) s += '0';
  return s.substr(0, dot + 3);
}

std::string Extension::SecondsToMinuteFormat(int seconds) {
  return TwoDigits(seconds / 60) + ":" + TwoDigits(seconds % 60);
}

bool Extension::ContainsAny(std::string_view text, const std::vector<std::string>& parts) {
  for (const std::string& p : parts) {
    if (text.find(p) != std::string_view::npos) return true;
  }
  return false;
}

std::vector<std::vector<std::string>> Extension::ParseCSVFile(std::string_view text, char delimiter) {
  std::vector<std::vector<std::string>> rows;
  std::size_t start = 0;
  while (start <= text.size()) {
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
    i += std::min(n, text.size() - i);
  }
  return Md5Hex(ascii);
}

std::string Extension::CompressString(std::string_view text) {
  z_stream zs{};
  deflateInit2(&zs, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
  std::string gz;
  gz.resize(deflateBound(&zs, static_cast<uLong>(text.size())) + 32);
  zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
  zs.avail_in = static_cast<uInt>(text.size());
  zs.next_out = reinterpret_cast<Bytef*>(gz.data());
  zs.avail_out = static_cast<uInt>(gz.size());
  deflate(&zs, Z_FINISH);
  gz.resize(zs.total_out);
  deflateEnd(&zs);
  const std::uint32_t n = static_cast<std::uint32_t>(text.size());
  std::string packed;
  for (int i = 0; i < 4; ++i) packed += static_cast<char>((n >> (8 * i)) & 0xff);
  packed += gz;
  return services::Base64Encode(packed);
}

std::optional<std::string> Extension::DecompressString(std::string_view packedText) {
  const auto packed = services::Base64Decode(packedText);
  if (!packed || packed->size() < 4) return std::nullopt;
  std::uint32_t n = 0;
  for (int i = 0; i < 4; ++i)
    n |= static_cast<std::uint32_t>(static_cast<unsigned char>((*packed)[static_cast<std::size_t>(i)]))
         << (8 * i);
  if (n > kMaxDecompressedBytes) return std::nullopt;
  std::string out(n, '\0');
  z_stream zs{};
  if (inflateInit2(&zs, 15 + 16) != Z_OK) return std::nullopt;
  zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed->data() + 4));
  zs.avail_in = static_cast<uInt>(packed->size() - 4);
  zs.next_out = reinterpret_cast<Bytef*>(out.data());
  zs.avail_out = static_cast<uInt>(out.size());
  const int rc = inflate(&zs, Z_FINISH);
  const std::size_t produced = zs.total_out;
  inflateEnd(&zs);
  if (rc != Z_STREAM_END || produced != n) return std::nullopt;
  return out;
}

std::optional<DateTime> Extension::ConvertStringToDateTime(std::string_view text) {
  // dd.MM.yyyy HH:mm:ss
  if (text.size() != 19 || text[2] != '.' || text[5] != '.' || text[10] != ' ' || text[13] != ':' ||
      text[16] != ':') {
    return std::nullopt;
  }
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
  return static_cast<int>(dt.SecondsSinceEpoch() - DateTime::Local(0).SecondsSinceEpoch());
}

DateTime Extension::ConvertTimestampToDateTime(float seconds) {
  return DateTime::Local(static_cast<std::int64_t>(std::floor(seconds)));
}
