// A text label. Its text may carry the kit's colour markup ("[RRGGBBAA]...[-]", see ColorMarkup.h);
// plainText() is what a player reads and runs() the coloured pieces; preferredWidth() is the width the
// text needs at the label's font size (TextMetrics.h).
#pragma once

#include <string>
#include <vector>

#include "platform/ui/ColorMarkup.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/Widget.h"

namespace ui {

class Label : public Widget {
 public:
  const std::string& text() const { return text_; }
  void setText(std::string text) { text_ = std::move(text); }
  std::string plainText() const { return ColorMarkup::Strip(text_); }
  std::vector<ColoredRun> runs() const { return ColorMarkup::Parse(text_); }
  int fontSize() const { return fontSize_; }
  void setFontSize(int size) { fontSize_ = size; }
  float preferredWidth() const { return TextMetrics::Width(text_, fontSize_); }

 private:
  std::string text_;
  int fontSize_ = 20;
};

}  // namespace ui
