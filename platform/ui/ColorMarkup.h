// The kit's inline colour markup: "[RRGGBBAA]" (or "[RRGGBB]") opens a colour, "[-]" closes the
// innermost open one. Labels keep their raw text; what a player reads is the text without markup,
// each run in its colour.
//
// Callers may rely on: brackets that hold anything else stay literal text; a "[-]" with nothing open
// is dropped; colours still open at the end simply end there; "[[]" reads as a literal "[", which is
// how Escape keeps a text that others wrote (a player's name, a message) from opening or closing
// colours: every "[" of it becomes "[[]", so the text reads exactly as it was written.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Color.h"

namespace ui {

struct ColoredRun {
  std::string text;
  std::optional<Color32> color;  // none: the label's own colour
  bool operator==(const ColoredRun&) const = default;
};

class ColorMarkup {
 public:
  // "[7AE52CFF]" for a colour.
  static std::string Open(const Color32& c) { return "[" + ToHexRGBA(c) + "]"; }
  static constexpr const char* kClose = "[-]";
  static std::string Wrap(const Color32& c, std::string_view text) {
    return Open(c) + std::string(text) + kClose;
  }
  // The text without markup.
  static std::string Strip(std::string_view text);
  // The text with every "[" written as "[[]": shown, it reads as `text` itself, markup included.
  static std::string Escape(std::string_view text);
  // Runs of equal colour, in order; empty runs are left out.
  static std::vector<ColoredRun> Parse(std::string_view text);
};

}  // namespace ui
