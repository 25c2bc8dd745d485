/*
 * Splits marked-up text into coloured runs with a stack of open colours: a hex tag pushes one,
 * "[-]" pops one, and text takes the top. In "[FF0000]a[00FF00]b[-]c" the c is FF0000 again. Strip
 * joins the runs of Parse, so it also turns what Escape wrote back into the plain text.
 */
#include "platform/ui/ColorMarkup.h"

namespace ui {

std::vector<ColoredRun> ColorMarkup::Parse(std::string_view text) {
  std::vector<ColoredRun> runs;
  std::vector<Color32> open;
  std::string current;
  // Must run before the stack changes, as it gives the pending text the colour on top at that
  // moment.
  auto flush = [&] {
    if (current.empty()) return;
    std::optional<Color32> color;
    if (!open.empty()) color = open.back();
    if (!runs.empty() && runs.back().color == color) {
      runs.back().text += current;
    } else {
      runs.push_back({current, color});
    }
    current.clear();
  };
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '[') {
      const std::size_t close = text.find(']', i + 1);
      if (close != std::string_view::npos) {
        const std::string_view inner = text.substr(i + 1, close - i - 1);
        if (inner == "[") {  // an escaped bracket
          current += '[';
          i = close + 1;
          continue;
        }
        if (inner == "-") {
          flush();
          if (!open.empty()) open.pop_back();
          i = close + 1;
          continue;
        }
        if (auto c = ParseHexColor(inner)) {
          flush();
          open.push_back(*c);
          i = close + 1;
          continue;
        }
      }
    }
    // A bracket that starts no known tag stays as text and scanning goes on with the next
    // character, so the "[-]" in "[x[-]" still counts as a tag.
    current += text[i];
    ++i;
  }
  flush();
  return runs;
}

std::string ColorMarkup::Escape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    if (c == '[') {
      out += "[[]";
    } else {
      out += c;
    }
  }
  return out;
}

std::string ColorMarkup::Strip(std::string_view text) {
  std::string out;
  for (const auto& run : Parse(text)) out += run.text;
  return out;
}

}  // namespace ui
