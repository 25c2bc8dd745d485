// The immediate-mode GUI of the legacy windows: code that runs in a component's OnGUI calls these to
// draw windows, labels, boxes, buttons, sliders and pictures at rectangles, and reads the player's
// input from what they return. GUILayout.h places the same controls automatically.
//
// Headless nothing is drawn: each call is recorded in the frame's pass (GUIPass.h, read through
// GUIService::lastPass()), and the clicks and drags queued on the GUIService reach the controls they
// are aimed at (GUIService.h has the rules).
//
// Callers may rely on:
// - Calls act only inside a pass, that is from OnGUI; elsewhere they draw nothing, log an error, and
//   give false, the value passed in or the rectangle passed in.
// - Rectangles are in screen pixels from the top-left corner; inside a window's drawing function
//   relative to the window's top-left corner, inside a group to the group's, inside a scroll view to
//   its content. Windows, groups and scroll views clip what they hold.
// - The settings (skin, enabled, depth, color, contentColor, backgroundColor) are the GUI's for the
//   whole pass: every pass starts with no skin (the empty default skin), enabled, depth 0 and white
//   colours, and a setting changed by one component's OnGUI holds for the components after it in that
//   pass. Each element records the settings at its call. A lower depth is drawn over a higher one.
// - Button answers true in the pass in which it takes a click, only when enabled. HorizontalSlider
//   answers the value, clamped into the range, moved to the point of a drag or click it takes; a value
//   that is not a number gives the range's start. A disabled control shows but takes nothing.
// - Window draws its body at once, through `draw` with the window's id, and answers the rectangle
//   (windows do not move). Windows do not nest, and an id is drawn once per pass (logged errors).
// - Styles come with each call or from the skin ("label", "button", "box", "window",
//   "horizontalslider", "scrollview"); SkinStyle finds a skin style by name, and an unknown name gives
//   an empty style (logged once per name).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/Math.h"
#include "platform/ui/Color.h"
#include "platform/ui/GUISkin.h"
#include "platform/ui/GUIStyle.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Texture.h"

namespace ui {

class GUI {
 public:
  // ---- settings ----------------------------------------------------------------------------------
  static const std::shared_ptr<GUISkin>& skin();
  static void setSkin(std::shared_ptr<GUISkin> skin);
  static bool enabled();
  static void setEnabled(bool value);
  static int depth();
  static void setDepth(int value);
  static Color color();
  static void setColor(const Color& value);
  static Color contentColor();
  static void setContentColor(const Color& value);
  static Color backgroundColor();
  static void setBackgroundColor(const Color& value);
  static const GUIStyle& SkinStyle(std::string_view name);

  // ---- controls ----------------------------------------------------------------------------------
  static void Label(const Rect& rect, const std::string& text);
  static void Label(const Rect& rect, const std::string& text, const GUIStyle& style);
  static void Box(const Rect& rect, const std::string& text);
  static void Box(const Rect& rect, const std::string& text, const GUIStyle& style);
  static bool Button(const Rect& rect, const std::string& text);
  static bool Button(const Rect& rect, const std::string& text, const GUIStyle& style);
  static float HorizontalSlider(const Rect& rect, float value, float leftValue, float rightValue);
  static void DrawTexture(const Rect& rect, const std::shared_ptr<Texture>& texture);

  // ---- windows, groups, scroll views -------------------------------------------------------------
  using WindowFunction = std::function<void(int)>;
  static Rect Window(int id, const Rect& rect, const WindowFunction& draw, const std::string& title);
  static Rect Window(int id, const Rect& rect, const WindowFunction& draw, const std::string& title,
                     const GUIStyle& style);
  static void BeginGroup(const Rect& rect);
  static void EndGroup();
  // Shows the part of `viewRect` (content coordinates) at `scrollPosition` inside `position`; answers
  // the scroll position, kept within the content and moved by a drag on its bars. A bar shows when
  // asked to always or when the content does not fit.
  static engine::Vec2 BeginScrollView(const Rect& position, engine::Vec2 scrollPosition, const Rect& viewRect,
                                      bool alwaysShowHorizontal = false, bool alwaysShowVertical = false);
  static void EndScrollView();
};

}  // namespace ui
