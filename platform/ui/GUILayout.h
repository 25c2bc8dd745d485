// Automatic placement for the immediate-mode GUI (GUI.h): controls called one after another are laid
// out in columns (vertical groups) and rows (horizontal groups), inside a window's content, an area
// or the screen, instead of at rectangles.
//
// Callers may rely on:
// - Everything GUI.h says of passes, settings, events and styles holds here.
// - A window's content, an area and the screen are columns. A column stacks its items from the top,
//   a row from the left, within the padding of the group's style. Each item takes its asked size
//   along the group (Width and Height options, else what it needs); flexible spaces share what is
//   left. Across a column an item stretches to the column's width unless a width is given; across a
//   row a control keeps the height it needs and a group stretches, unless a height is given.
// - Headless there are no glyphs, so a control needs a line of text: its style's font size (else its
//   font's, else 16) times 1.25, rounded up, plus the style's vertical padding, and half the font size
//   per character (code point), rounded up, plus the horizontal padding, for its width. A slider needs
//   12 pixels of height.
// - Rectangles are known once the area is complete (the end of the window, the area or the pass): the
//   pass's record has them. Clicks and drags are aimed at the last pass, so a control reacts as soon as
//   it is drawn.
// - A scroll view holds a column of GUILayout controls and shows the part at its scroll position, which
//   is kept within its content (as measured in the last pass) and moved by drags on its bars.
// - GUILayout controls go to the innermost open layout area, whatever GUI group or scroll view (GUI.h)
//   is open; GUI controls stay at their rectangles inside a layout scroll view's window.
// - A group closed by the wrong End call, or left open, is logged as an error; what is left open
//   closes with its window, area or pass.
#pragma once

#include <initializer_list>
#include <string>

#include "platform/engine/Math.h"
#include "platform/ui/GUIStyle.h"
#include "platform/ui/Rect.h"

namespace ui {

struct GUILayoutOption {
  enum class Kind { Width, Height };
  Kind kind;
  float value;
};

class GUILayout {
 public:
  using Options = std::initializer_list<GUILayoutOption>;
  static GUILayoutOption Width(float pixels) { return {GUILayoutOption::Kind::Width, pixels}; }
  static GUILayoutOption Height(float pixels) { return {GUILayoutOption::Kind::Height, pixels}; }

  static void Label(const std::string& text, Options options = {});
  static void Label(const std::string& text, const GUIStyle& style, Options options = {});
  static void Box(const std::string& text, Options options = {});
  static void Box(const std::string& text, const GUIStyle& style, Options options = {});
  static bool Button(const std::string& text, Options options = {});
  static bool Button(const std::string& text, const GUIStyle& style, Options options = {});
  static float HorizontalSlider(float value, float leftValue, float rightValue, Options options = {});
  static void Space(float pixels);
  static void FlexibleSpace();

  static void BeginHorizontal(Options options = {});
  static void BeginHorizontal(const GUIStyle& style, Options options = {});
  static void EndHorizontal();
  static void BeginVertical(Options options = {});
  static void BeginVertical(const GUIStyle& style, Options options = {});
  static void EndVertical();
  static engine::Vec2 BeginScrollView(engine::Vec2 scrollPosition, bool alwaysShowHorizontal = false,
                                      bool alwaysShowVertical = false, Options options = {});
  static void EndScrollView();
  // A column at a rectangle (relative to the open window or group), laid out on its own.
  static void BeginArea(const Rect& rect);
  static void EndArea();
};

}  // namespace ui
