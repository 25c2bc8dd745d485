// The kit's font metric and the code-point helpers its text widgets share.
//
// Headless there is no real font, so widths come from a fixed metric that every run and test agrees
// on: each character a player reads is half the font size wide. Markup is not drawn and so not
// measured: the colour markup ("[RRGGBBAA]", "[-]") and the style tags "<b>", "</b>", "<i>", "</i>".
// Callers may rely on: Width("", n) is 0, and a text's width grows by fontSize / 2 per character.
// Code points are counted on UTF-8; a malformed byte counts as one character.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ui {

class TextMetrics {
 public:
  // The drawn width of `text` at `fontSize`, in canvas units.
  static float Width(std::string_view text, int fontSize);
  // The text without colour markup and style tags: what is drawn.
  static std::string Drawn(std::string_view text);
  static std::size_t CodePointCount(std::string_view text);
  // The first `count` code points of `text` (all of it when it has fewer), never half a sequence.
  static std::string FirstCodePoints(std::string_view text, std::size_t count);
};

}  // namespace ui
