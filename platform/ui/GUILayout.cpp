/*
 * Builds a tree of LayoutNodes from calls made one after another and leaves the placing to the
 * frame's layout. Leaf and Spacer add a node to the innermost open group, while Begin and End open
 * and close the groups themselves. What is visible is recorded as a pass element straight away,
 * without a rectangle, and the node keeps its index so that the solved rectangle can reach it.
 * Input is answered at once through that same index, before the area is solved.
 */
#include "platform/ui/GUILayout.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Debug.h"
#include "platform/ui/GUIService.h"

namespace ui {

namespace {
using detail::GUIFrame;
using detail::LayoutNode;
using Kind = LayoutNode::Kind;

constexpr float kSliderHeight = 12.f;
constexpr float kSliderWidth = 100.f;

// Options are applied in order, so the last one of a kind wins: Width(50) followed by Width(80)
// gives 80. Values that are not finite are skipped and leave the size as it was, and negative ones
// become 0.
void Apply(LayoutNode& n, GUILayout::Options options) {
  for (const GUILayoutOption& o : options) {
    if (!std::isfinite(o.value)) continue;
    (o.kind == GUILayoutOption::Kind::Width ? n.fixedWidth : n.fixedHeight) = std::max(0.f, o.value);
  }
}

int FontSize(const GUIStyle& s) {
  if (s.fontSize > 0) return s.fontSize;
  return s.font && s.font->size > 0 ? s.font->size : 16;
}

engine::Vec2 TextSize(const std::string& text, const GUIStyle& s) {
  // Counts UTF-8 code points by skipping continuation bytes, whose top two bits are 10. A two-byte
  // letter therefore counts once, and a line break counts as one more character, not as a new
  // line.
  const std::size_t codePoints = static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
  const float size = static_cast<float>(FontSize(s));
  // At font size 16 without padding, "OK" needs 0.5 * 16 * 2 = 16 pixels of width and 1.25 * 16 =
  // 20 of height.
  return {std::ceil(0.5f * size * static_cast<float>(codePoints)) +
              static_cast<float>(s.padding.left + s.padding.right),
          std::ceil(1.25f * size) + static_cast<float>(s.padding.top + s.padding.bottom)};
}

// Records a control for the innermost layout area; its index, or -1 outside a pass.
int Leaf(const char* call, GUIControl kind, const std::string& text, const GUIStyle& style,
         GUILayout::Options options, engine::Vec2 natural) {
  GUIFrame* f = GUIService::Drawing(call);
  if (!f) return -1;
  LayoutNode n;
  n.kind = Kind::Leaf;
  n.element = f->RecordForLayout(kind, text, style);
  n.natural = natural;
  // The options go on the node before Add, next to the natural size, which stays there as the
  // fallback for a side without an option.
  Apply(n, options);
  f->layout().Add(n);
  return n.element;
}

GUIFrame& Frame() {
  return GUIService::Current().frame();
}

void Spacer(const char* call, Kind kind, float pixels) {
  GUIFrame* f = GUIService::Drawing(call);
  if (!f) return;
  LayoutNode n;
  n.kind = kind;
  // The finite check is there for infinity, which std::max alone would let through into the sums
  // of the layout.
  n.space = std::isfinite(pixels) ? std::max(0.f, pixels) : 0.f;
  f->layout().Add(n);
}

void Begin(const char* call, Kind kind, const GUIStyle& style, GUILayout::Options options) {
  GUIFrame* f = GUIService::Drawing(call);
  if (!f) return;
  LayoutNode n;
  n.kind = kind;
  n.padding = style.padding;
  // A style without a name records no element, so such a group only arranges its items and adds
  // the style's padding. This is how the overloads without a style, which pass NoStyle, stay out
  // of the record.
  if (!style.name.empty()) n.element = f->RecordForLayout(GUIControl::Box, {}, style);  // what shows of it
  Apply(n, options);
  f->layout().Open(n);
}

void End(const char* call, Kind kind) {
  GUIFrame* f = GUIService::Drawing(call);
  if (f && !f->layout().Close(kind))
    engine::Debug::LogError(std::string(call) + ": it closes no group of its kind");
}

const GUIStyle& NoStyle() {
  static const GUIStyle none;  // never written: safe to share between clients
  return none;
}
}  // namespace

void GUILayout::Label(const std::string& text, Options options) {
  Label(text, Frame().Skin().label, options);
}
void GUILayout::Label(const std::string& text, const GUIStyle& style, Options options) {
  Leaf("GUILayout.Label", GUIControl::Label, text, style, options, TextSize(text, style));
}
void GUILayout::Box(const std::string& text, Options options) {
  Box(text, Frame().Skin().box, options);
}
void GUILayout::Box(const std::string& text, const GUIStyle& style, Options options) {
  Leaf("GUILayout.Box", GUIControl::Box, text, style, options, TextSize(text, style));
}
bool GUILayout::Button(const std::string& text, Options options) {
  return Button(text, Frame().Skin().button, options);
}
bool GUILayout::Button(const std::string& text, const GUIStyle& style, Options options) {
  const int index = Leaf("GUILayout.Button", GUIControl::Button, text, style, options, TextSize(text, style));
  // Outside a pass Leaf has already logged the call and answered -1, so the index is tested before
  // Press may use it.
  return index >= 0 && Frame().Press(index);
}

float GUILayout::HorizontalSlider(float value, float leftValue, float rightValue, Options options) {
  // The 100 pixels are only the natural width, used where the layout neither stretches the slider
  // nor is given a width.
  const int index = Leaf("GUILayout.HorizontalSlider", GUIControl::HorizontalSlider, {},
                         Frame().Skin().horizontalSlider, options, {kSliderWidth, kSliderHeight});
  return index < 0 ? value : Frame().Slide(index, value, leftValue, rightValue);
}

void GUILayout::Space(float pixels) {
  Spacer("GUILayout.Space", Kind::Space, pixels);
}
void GUILayout::FlexibleSpace() {
  Spacer("GUILayout.FlexibleSpace", Kind::Flexible, 0.f);
}

void GUILayout::BeginHorizontal(Options options) {
  Begin("GUILayout.BeginHorizontal", Kind::Horizontal, NoStyle(), options);
}
void GUILayout::BeginHorizontal(const GUIStyle& style, Options options) {
  Begin("GUILayout.BeginHorizontal", Kind::Horizontal, style, options);
}
void GUILayout::EndHorizontal() {
  End("GUILayout.EndHorizontal", Kind::Horizontal);
}
void GUILayout::BeginVertical(Options options) {
  Begin("GUILayout.BeginVertical", Kind::Vertical, NoStyle(), options);
}
void GUILayout::BeginVertical(const GUIStyle& style, Options options) {
  Begin("GUILayout.BeginVertical", Kind::Vertical, style, options);
}
void GUILayout::EndVertical() {
  End("GUILayout.EndVertical", Kind::Vertical);
}

engine::Vec2 GUILayout::BeginScrollView(engine::Vec2 scrollPosition, bool alwaysShowHorizontal,
                                        bool alwaysShowVertical, Options options) {
  GUIFrame* f = GUIService::Drawing("GUILayout.BeginScrollView");
  if (!f) return scrollPosition;
  LayoutNode n;
  n.kind = Kind::Scroll;
  n.element = f->RecordForLayout(GUIControl::ScrollView, {}, f->Skin().scrollView);
  n.alwaysHorizontal = alwaysShowHorizontal;
  n.alwaysVertical = alwaysShowVertical;
  Apply(n, options);
  // The content is measured when the area is solved; until then the last pass's measure bounds the
  // scroll position.
  const GUIPass::Element* last =
      f->PreviousControl(f->window(), f->NextControlNumber(), GUIControl::ScrollView);
  // The previous element is matched by window, control number and kind, so a control newly drawn
  // earlier in the window can make the match fail. A size of -1 then marks the content as not
  // measured, which an empty content of size 0 cannot be mistaken for.
  const engine::Vec2 content = last ? last->contentSize : engine::Vec2{-1.f, -1.f};
  const engine::Vec2 view = last ? engine::Vec2{last->view.width, last->view.height} : engine::Vec2{0.f, 0.f};
  // The position is settled before the content is drawn because the caller gets it back now. The
  // node carries the same value into the layout, so what is shown agrees with what was answered.
  n.scroll = f->Scroll(n.element, scrollPosition, content, view);
  f->layout().Open(n);
  return n.scroll;
}

void GUILayout::EndScrollView() {
  End("GUILayout.EndScrollView", Kind::Scroll);
}

void GUILayout::BeginArea(const Rect& rect) {
  GUIFrame* f = GUIService::Drawing("GUILayout.BeginArea");
  if (!f) return;
  // An area knows its rectangle up front, so its element is placed at once with Place, unlike the
  // groups above, which are recorded first and get their rectangles later.
  f->BeginArea(f->Place(GUIControl::Group, {}, NoStyle(), rect), rect);
}

void GUILayout::EndArea() {
  GUIFrame* f = GUIService::Drawing("GUILayout.EndArea");
  if (f && !f->EndArea()) engine::Debug::LogError("GUILayout.EndArea: no area is open");
}

}  // namespace ui
