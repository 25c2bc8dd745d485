/*
 * Measures text by counting the code points left once markup is removed. Counting and cutting step
 * through the text with the same SequenceLength, so they agree on what one character is.
 */
#include "platform/ui/TextMetrics.h"

#include <array>

#include "platform/ui/ColorMarkup.h"
#include "platform/util/Utf8.h"

namespace ui {

namespace {

constexpr std::array<std::string_view, 4> kStyleTags = {"<b>", "</b>", "<i>", "</i>"};

// Bytes of the UTF-8 sequence that starts at `i`; a malformed byte counts as one character.
std::size_t SequenceLength(std::string_view text, std::size_t i) {
  const std::size_t n = util::Utf8SequenceLength(text, i);
  // A step of 0 would leave the loops below standing on the malformed byte forever.
  return n == 0 ? 1 : n;
}

}  // namespace

std::string TextMetrics::Drawn(std::string_view text) {
  std::string plain = ColorMarkup::Strip(text);
  for (std::string_view tag : kStyleTags) {
    // The search resumes at the same place because erasing moves the following text there, perhaps
    // another tag.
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
  // "<b>Hi</b>" at size 20 measures 2 * 20 * 0.5 = 20.
  return static_cast<float>(CodePointCount(Drawn(text))) * static_cast<float>(fontSize) * 0.5f;
}

}  // namespace ui
