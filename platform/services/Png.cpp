#include "platform/services/Png.h"

#include <zlib.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>

namespace services {

namespace {

constexpr std::array<unsigned char, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

void PutU32(std::string& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((v >> shift) & 0xff));
}

std::uint32_t GetU32(std::string_view s, std::size_t at) {
  std::uint32_t v = 0;
  for (int i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(s[at + i]);
  return v;
}

std::uint32_t Crc(std::string_view bytes) {
  uLong crc = crc32(0L, Z_NULL, 0);
  return static_cast<std::uint32_t>(
      crc32(crc, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size())));
}

void PutChunk(std::string& out, const char* type, std::string_view data) {
  PutU32(out, static_cast<std::uint32_t>(data.size()));
  std::string body(type, 4);
  body.append(data);
  out.append(body);
  PutU32(out, Crc(body));
}

int Paeth(int a, int b, int c) {
  const int p = a + b - c;
  const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  if (pa <= pb && pa <= pc) return a;
  return pb <= pc ? b : c;
}

// Undoes the row filters in place; false for an unknown filter type.
bool Unfilter(const std::string& raw, int height, std::size_t stride, int bpp, std::string& pixels) {
  pixels.assign(stride * static_cast<std::size_t>(height), '\0');
  auto* out = reinterpret_cast<unsigned char*>(pixels.data());
  const auto* in = reinterpret_cast<const unsigned char*>(raw.data());
  for (int y = 0; y < height; ++y) {
    const unsigned char filter = in[y * (stride + 1)];
    const unsigned char* src = in + y * (stride + 1) + 1;
    unsigned char* row = out + y * stride;
    const unsigned char* up = y > 0 ? row - stride : nullptr;
    for (std::size_t x = 0; x < stride; ++x) {
      const int a = x >= static_cast<std::size_t>(bpp) ? row[x - bpp] : 0;
      const int b = up ? up[x] : 0;
      const int c = up && x >= static_cast<std::size_t>(bpp) ? up[x - bpp] : 0;
      int predicted = 0;
      switch (filter) {
        case 0: predicted = 0; break;
        case 1: predicted = a; break;
        case 2: predicted = b; break;
        case 3: predicted = (a + b) / 2; break;
        case 4: predicted = Paeth(a, b, c); break;
        default: return false;
      }
      row[x] = static_cast<unsigned char>(src[x] + predicted);
    }
  }
  return true;
}

}  // namespace

std::string EncodePng(const PngImage& image) {
  if (image.width <= 0 || image.height <= 0) throw std::invalid_argument("png: the size must be positive");
  if (image.channels != 3 && image.channels != 4) throw std::invalid_argument("png: 3 or 4 channels");
  const std::size_t stride = static_cast<std::size_t>(image.width) * image.channels;
  if (image.pixels.size() != stride * static_cast<std::size_t>(image.height))
    throw std::invalid_argument("png: the pixels do not match the size");

  std::string raw;
  raw.reserve((stride + 1) * image.height);
  for (int y = 0; y < image.height; ++y) {
    raw.push_back('\0');
    raw.append(image.pixels, y * stride, stride);
  }
  uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
  std::string packed(packedSize, '\0');
  if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize,
                reinterpret_cast<const Bytef*>(raw.data()), static_cast<uLong>(raw.size()),
                Z_DEFAULT_COMPRESSION) != Z_OK)
    throw std::runtime_error("png: deflate failed");
  packed.resize(packedSize);

  std::string out(reinterpret_cast<const char*>(kSignature.data()), kSignature.size());
  std::string header;
  PutU32(header, static_cast<std::uint32_t>(image.width));
  PutU32(header, static_cast<std::uint32_t>(image.height));
  header.push_back(8);                                               // bits per channel
  header.push_back(static_cast<char>(image.channels == 3 ? 2 : 6));  // colour type: RGB or RGBA
  header.append(3, '\0');                                            // deflate, filter set 0, no interlace
  PutChunk(out, "IHDR", header);
  PutChunk(out, "IDAT", packed);
  PutChunk(out, "IEND", {});
  return out;
}

std::optional<PngImage> DecodePng(std::string_view file, std::size_t maxPixels) {
  if (file.size() < kSignature.size() ||
      file.substr(0, kSignature.size()) !=
          std::string_view(reinterpret_cast<const char*>(kSignature.data()), kSignature.size()))
    return std::nullopt;
  PngImage image;
  std::string packed;
  bool header = false, end = false;
  std::size_t at = kSignature.size();
  while (!end) {
    if (file.size() - at < 12) return std::nullopt;
    const std::uint32_t length = GetU32(file, at);
    if (length > file.size() - at - 12) return std::nullopt;
    const std::string_view typeAndData = file.substr(at + 4, 4 + length);
    if (Crc(typeAndData) != GetU32(file, at + 8 + length)) return std::nullopt;
    const std::string_view type = typeAndData.substr(0, 4);
    const std::string_view data = typeAndData.substr(4);
    if (type == "IHDR") {
      if (header || length != 13) return std::nullopt;
      image.width = static_cast<int>(GetU32(data, 0));
      image.height = static_cast<int>(GetU32(data, 4));
      const int depth = static_cast<unsigned char>(data[8]);
      const int colour = static_cast<unsigned char>(data[9]);
      if (image.width <= 0 || image.height <= 0 || depth != 8 || (colour != 2 && colour != 6) ||
          data[10] != 0 || data[11] != 0 || data[12] != 0)
        return std::nullopt;
      if (static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) > maxPixels)
        return std::nullopt;
      image.channels = colour == 2 ? 3 : 4;
      header = true;
    } else if (type == "IDAT") {
      if (!header) return std::nullopt;
      packed.append(data);
    } else if (type == "IEND") {
      end = true;
    }
    at += 12 + length;
  }
  if (!header) return std::nullopt;
  const std::size_t stride = static_cast<std::size_t>(image.width) * image.channels;
  uLongf rawSize = static_cast<uLongf>((stride + 1) * image.height);
  std::string raw(rawSize, '\0');
  if (uncompress(reinterpret_cast<Bytef*>(raw.data()), &rawSize,
                 reinterpret_cast<const Bytef*>(packed.data()), static_cast<uLong>(packed.size())) != Z_OK ||
      rawSize != raw.size())
    return std::nullopt;
  if (!Unfilter(raw, image.height, stride, image.channels, image.pixels)) return std::nullopt;
  return image;
}

}  // namespace services
