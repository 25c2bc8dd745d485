// What one drawing pass of the immediate-mode GUI showed (GUI.h): every window, label, box, button,
// slider, picture, group and scroll view in the order drawn, with where it stood, how it looked and
// whether it took the pass's click or drag. Headless, this record is the screen.
//
// Callers may rely on:
// - Elements are in drawing order; a window comes before what its drawing function drew, a group or
//   scroll view before its contents.
// - rect is in screen pixels from the top-left corner; local is the same rectangle relative to the
//   top-left corner of the window it is drawn in (equal to rect outside windows). clip is the part of
//   the screen its window, groups and scroll views let show; shown() is whether any of it shows.
// - Find and FindAll compare the text exactly; nth counts matches from 0; nullptr or an empty list
//   when there is none.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/ui/Color.h"
#include "platform/ui/Rect.h"

namespace ui {

enum class GUIControl { Window, Label, Box, Button, HorizontalSlider, Texture, Group, ScrollView };

const char* GUIControlName(GUIControl kind);

struct GUIPass {
  struct Element {
    GUIControl kind = GUIControl::Label;
    std::string text;   // label, box and button text, window title, picture name
    std::string style;  // name of the style it was drawn with
    Rect rect;
    Rect local;
    Rect clip;
    int window = -1;  // id of the window drawn in; -1 on the screen itself
    int depth = 0;    // the GUI depth at the call
    bool enabled = true;
    bool layout = false;               // placed by GUILayout
    Color color = Color::white();      // the GUI colour (tint) at the call
    Color textColor = Color::black();  // the style's text colour times the content colour and the tint
    bool activated = false;            // took this pass's click or drag
    // Sliders: value after the pass's event, and the range. Scroll views: the scroll position.
    float value = 0.f, min = 0.f, max = 0.f;
    engine::Vec2 scroll{0.f, 0.f};
    Rect view;                           // scroll views: the visible content area
    engine::Vec2 contentSize{0.f, 0.f};  // scroll views: size of what they hold
    bool horizontalBar = false, verticalBar = false;
    int control = -1;  // buttons, sliders and scroll views: their number among those of their window

    bool shown() const { return !rect.Intersect(clip).empty(); }
    bool interactive() const { return control >= 0; }
  };

  std::uint64_t frame = 0;  // engine frame of the pass
  std::vector<Element> elements;

  const Element* Find(GUIControl kind, std::string_view text, int nth = 0) const;
  std::vector<const Element*> FindAll(GUIControl kind) const;
  const Element* FindWindow(int id) const;
  // Everything drawn in the window with that id, in order.
  std::vector<const Element*> InWindow(int id) const;
  // One line per element: kind, text, rectangle (local inside windows), and what differs from the
  // plain look (style, disabled, tint, value).
  std::string Describe() const;
};

}  // namespace ui
