#include "platform/ui/TextMetrics.h"

#include <array>

#include "platform/ui/ColorMarkup.h"

namespace ui {

namespace {

constexpr std::array<std::string_view, 4> kStyleTags = {"<b>", "</b>", "<i>", "</i>"};

// Bytes of the UTF-8 sequence that starts with `lead`; 1 for a malformed lead byte.
std::size_t SequenceLength(std::string_view text, std::size_t i) {
  const auto lead = static_cast<unsigned char>(text[i]);
  std::size_t n = 1;
  if (lead >= 0xF0 && lead <= 0xF4) {
    n = 4;
  } else if (lead >= 0xE0) {
    n = lead <= 0xEF ? 3 : 1;
  } else if (lead >= 0xC2) {
    n = 2;
  }
  if (i + n > text.size()) return 1;
  for (std::size_t k = 1; k < n; ++k) {
    if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return 1;
  }
  return n;
}

}  // namespace

std::string TextMetrics::Drawn(std::string_view text) {
  std::string plain = ColorMarkup::Strip(text);
  for (std::string_view tag : kStyleTags) {
    for (std::size_t at = plain.find(tag); at != std::string::npos; at = plain.find(tag, at)) {
      plain.erase(at, tag.size());
    }
  }
  return plain;
}

std::size_t TextMetrics::CodePointCount(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < text.size(); i += SequenceLength(text, i)) ++count;
  return count;
}

std::string TextMetrics::FirstCodePoints(std::string_view text, std::size_t count) {
  std::size_t i = 0;
  for (std::size_t taken = 0; i < text.size() && taken < count; ++taken) i += SequenceLength(text, i);
  return std::string(text.substr(0, i));
}

float TextMetrics::Width(std::string_view text, int fontSize) {
  return static_cast<float>(CodePointCount(Drawn(text))) * static_cast<float>(fontSize) * 0.5f;
}

}  // namespace ui
