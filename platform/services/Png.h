// PNG files (8 bits per channel, RGB or RGBA, not interlaced) through zlib: what a captured frame is
// encoded as before it is posted, and the reverse for pictures the game is handed.
//
// Callers may rely on:
// - EncodePng writes the signature, IHDR, one IDAT (the rows, each with filter type 0, deflated at
//   zlib's default level) and IEND, with their CRCs; the same pixels always give the same bytes (with
//   the same zlib). It throws std::invalid_argument when the size is not positive, the channel count
//   is not 3 or 4, or the pixel bytes are not width x height x channels long.
// - DecodePng reads such files and any other non-interlaced 8-bit RGB or RGBA PNG (every filter type,
//   IDAT split over chunks); nullopt for anything else or a damaged file (a bad CRC, a short stream),
//   and for a picture above maxPixels, before it is unpacked.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace services {

struct PngImage {
  int width = 0;
  int height = 0;
  int channels = 0;    // 3 (RGB) or 4 (RGBA)
  std::string pixels;  // rows top to bottom, width x channels bytes each
};

std::string EncodePng(const PngImage& image);
std::optional<PngImage> DecodePng(std::string_view file, std::size_t maxPixels = 4096u * 4096u);

}  // namespace services
