/*
 * Implements the rectangle-based controls as thin calls on the current client's GUIFrame. A
 * control asks Drawing for the frame, which is null outside a pass, records itself with Place, and
 * hands the index it gets back to Press, Slide or Scroll to learn what input it took. Windows,
 * groups and scroll views also open a scope after placing themselves, which a matching end call
 * must close. The settings skip the Drawing check and read or write the frame directly.
 */
#include "platform/ui/GUI.h"

#include "platform/engine/Debug.h"
#include "platform/ui/GUIService.h"

namespace ui {

namespace {
using detail::GUIFrame;

GUIFrame& State() {
  return GUIService::Current().frame();
}
GUIFrame* Drawing(const char* call) {
  return GUIService::Drawing(call);
}
void Text(GUIControl kind, const char* call, const Rect& rect, const std::string& text,
          const GUIStyle& style) {
  if (GUIFrame* f = Drawing(call)) f->Place(kind, text, style, rect);
}
bool Press(const Rect& rect, const std::string& text, const GUIStyle& style) {
  GUIFrame* f = Drawing("GUI.Button");
  if (!f) return false;
  // Place comes first because Press works on the index of the recorded element, so a button is in
  // the record whether or not it is pressed.
  return f->Press(f->Place(GUIControl::Button, text, style, rect));
}
}  // namespace

const std::shared_ptr<GUISkin>& GUI::skin() {
  return State().skin;
}
void GUI::setSkin(std::shared_ptr<GUISkin> skin) {
  State().skin = std::move(skin);
}
bool GUI::enabled() {
  return State().enabled;
}
void GUI::setEnabled(bool value) {
  State().enabled = value;
}
int GUI::depth() {
  return State().depth;
}
void GUI::setDepth(int value) {
  State().depth = value;
}
Color GUI::color() {
  return State().color;
}
void GUI::setColor(const Color& value) {
  State().color = value;
}
Color GUI::contentColor() {
  return State().contentColor;
}
void GUI::setContentColor(const Color& value) {
  State().contentColor = value;
}
Color GUI::backgroundColor() {
  return State().backgroundColor;
}
void GUI::setBackgroundColor(const Color& value) {
  State().backgroundColor = value;
}

// Matches the exact name against the nine styles listed here, so a name that differs in case
// counts as unknown.
const GUIStyle& GUI::SkinStyle(std::string_view name) {
  GUIFrame& f = State();
  const GUISkin& s = f.Skin();
  for (const GUIStyle* style : {&s.box, &s.button, &s.label, &s.textField, &s.toggle, &s.window,
                                &s.scrollView, &s.horizontalSlider, &s.verticalScrollbar}) {
    if (style->name == name) return *style;
  }
  static const GUIStyle none;  // never written: safe to share between clients
  // insert answers true in second only when the name was not in the set yet, which keeps a lookup
  // repeated in later calls from logging again.
  if (f.unknownStyles.insert(std::string(name)).second) {
    engine::Debug::LogError("GUI: the skin has no style \"" + std::string(name) + "\"");
  }
  return none;
}

void GUI::Label(const Rect& rect, const std::string& text) {
  Label(rect, text, State().Skin().label);
}
void GUI::Label(const Rect& rect, const std::string& text, const GUIStyle& style) {
  Text(GUIControl::Label, "GUI.Label", rect, text, style);
}
void GUI::Box(const Rect& rect, const std::string& text) {
  Box(rect, text, State().Skin().box);
}
void GUI::Box(const Rect& rect, const std::string& text, const GUIStyle& style) {
  Text(GUIControl::Box, "GUI.Box", rect, text, style);
}
bool GUI::Button(const Rect& rect, const std::string& text) {
  return Press(rect, text, State().Skin().button);
}
bool GUI::Button(const Rect& rect, const std::string& text, const GUIStyle& style) {
  return Press(rect, text, style);
}

float GUI::HorizontalSlider(const Rect& rect, float value, float leftValue, float rightValue) {
  GUIFrame* f = Drawing("GUI.HorizontalSlider");
  // Without a frame the value goes back as it came, not clamped, since clamping is left to Slide.
  if (!f) return value;
  const int index = f->Place(GUIControl::HorizontalSlider, {}, f->Skin().horizontalSlider, rect);
  return f->Slide(index, value, leftValue, rightValue);
}

void GUI::DrawTexture(const Rect& rect, const std::shared_ptr<Texture>& texture) {
  static const GUIStyle none;
  // Only the texture's name is recorded. A null texture still gives an element, with an empty
  // name.
  Text(GUIControl::Texture, "GUI.DrawTexture", rect, texture ? texture->name : std::string(), none);
}

Rect GUI::Window(int id, const Rect& rect, const WindowFunction& draw, const std::string& title) {
  return Window(id, rect, draw, title, State().Skin().window);
}

Rect GUI::Window(int id, const Rect& rect, const WindowFunction& draw, const std::string& title,
                 const GUIStyle& style) {
  GUIFrame* f = Drawing("GUI.Window");
  if (!f) return rect;
  const int index = f->Place(GUIControl::Window, title, style, rect);
  if (!f->BeginWindow(id, index, rect, style.padding)) {
    // BeginWindow needs the index of the window's element, so that element is placed before it is
    // known whether the window may open. When it may not, the element is taken back here; pop_back
    // removes the right one only while nothing else is recorded after Place.
    f->pass.elements.pop_back();
    return rect;
  }
  if (draw) draw(id);
  // EndWindow runs even when draw is empty, so that each opened window is closed. Its answer is
  // the number of groups the body left open, which is logged here.
  if (const int left = f->EndWindow(); left > 0) {
    engine::Debug::LogError("GUI.Window " + std::to_string(id) + ": " + std::to_string(left) +
                            " group(s) left open by its drawing function");
  }
  return rect;
}

void GUI::BeginGroup(const Rect& rect) {
  GUIFrame* f = Drawing("GUI.BeginGroup");
  if (!f) return;
  static const GUIStyle none;
  // The group's own rectangle is placed while the enclosing scope is still in force; only then
  // does the group become the scope for what follows.
  f->BeginGroup(f->Place(GUIControl::Group, {}, none, rect));
}

void GUI::EndGroup() {
  GUIFrame* f = Drawing("GUI.EndGroup");
  // The flag tells the two kinds of scope apart: false closes a plain group, true in EndScrollView
  // closes a scroll view.
  if (f && !f->EndGroup(false)) engine::Debug::LogError("GUI.EndGroup: no group is open");
}

engine::Vec2 GUI::BeginScrollView(const Rect& position, engine::Vec2 scrollPosition, const Rect& viewRect,
                                  bool alwaysShowHorizontal, bool alwaysShowVertical) {
  GUIFrame* f = Drawing("GUI.BeginScrollView");
  if (!f) return scrollPosition;
  const int index = f->Place(GUIControl::ScrollView, {}, f->Skin().scrollView, position);
  GUIPass::Element& e = f->element(index);
  e.contentSize = {viewRect.width, viewRect.height};
  // The content size has to be set before this call, and the resulting view before Scroll, which
  // needs both sizes to keep the position in range.
  e.view = detail::ScrollViewport(e.rect, e.contentSize, alwaysShowHorizontal, alwaysShowVertical,
                                  e.horizontalBar, e.verticalBar);
  const engine::Vec2 scroll =
      f->Scroll(index, scrollPosition, e.contentSize, engine::Vec2{e.view.width, e.view.height});
  // Fetched again by index, so the code below does not depend on Scroll leaving the element where
  // e refers to it.
  const GUIPass::Element& placed = f->element(index);
  // The first argument is where content point (0,0) lands on the screen. With the view at
  // (100,50), a scroll of (0,30) and viewRect at (0,0) it is (100,20), so content at y 30 appears
  // at y 50, the top edge of the view.
  f->BeginScroll(placed.view.position() - scroll - viewRect.position(), placed.view);
  return scroll;
}

void GUI::EndScrollView() {
  GUIFrame* f = Drawing("GUI.EndScrollView");
  if (f && !f->EndGroup(true)) engine::Debug::LogError("GUI.EndScrollView: no scroll view is open");
}

}  // namespace ui
