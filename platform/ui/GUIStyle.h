// The look of one kind of element of the immediate-mode GUI of the legacy windows: background
// pictures per state, text colour, font, size, alignment and padding.
//
// A plain value: copying a style copies its look (the game makes variants by copying a skin's style
// and changing one property). A default style is empty: no font, no backgrounds, size 0 (the font's
// own), upper-left alignment, no padding.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/Texture.h"

namespace ui {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

struct RectOffset {
  int left = 0, right = 0, top = 0, bottom = 0;
  RectOffset() = default;
  RectOffset(int l, int r, int t, int b) : left(l), right(r), top(t), bottom(b) {}
  bool operator==(const RectOffset&) const = default;
};

struct GUIStyleState {
  std::shared_ptr<Texture> background;
  Color textColor = Color::black();
};

struct GUIStyle {
  std::string name;
  GUIStyleState normal, hover, active, focused;
  std::shared_ptr<Font> font;
  int fontSize = 0;
  TextAnchor alignment = TextAnchor::UpperLeft;
  RectOffset padding;
  RectOffset margin;
  bool wordWrap = false;

  GUIStyle() = default;
  explicit GUIStyle(std::string n) : name(std::move(n)) {}
};

}  // namespace ui
