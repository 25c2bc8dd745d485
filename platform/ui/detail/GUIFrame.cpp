/*
 * Runs one pass of an immediate-mode GUI: Begin resets the state and aims the event using the
 * previous pass's elements, the drawing calls append new elements, and End closes what is open and
 * hands the record over. A control is recognised across passes by its window, its number there and
 * its kind, so the event reaches it only if the drawing order holds. Windows, groups and scroll
 * views form one stack and layout areas another; a window notes the height of the second so that
 * EndWindow can unwind both.
 */
#include "platform/ui/detail/GUIFrame.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/engine/Debug.h"

namespace ui::detail {

namespace {
Color Multiply(const Color& a, const Color& b) {
  return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

Rect Visible(const GUIPass::Element& e) {
  return e.rect.Intersect(e.clip);
}

// Whether a point falls on the part of a control that takes events; for a scroll view that is its
// bars, and `horizontal` tells which.
bool Hits(const GUIPass::Element& e, engine::Vec2 p, bool& horizontal) {
  if (e.kind != GUIControl::ScrollView) return Visible(e).Contains(p);
  // The bars lie just outside the view: one at y 10 with height 100 has its horizontal bar start
  // at y 110.
  const Rect hBar{e.view.x, e.view.yMax(), e.view.width, kScrollBarThickness};
  const Rect vBar{e.view.xMax(), e.view.y, kScrollBarThickness, e.view.height};
  if (e.horizontalBar && hBar.Intersect(e.clip).Contains(p)) {
    horizontal = true;
    return true;
  }
  if (e.verticalBar && vBar.Intersect(e.clip).Contains(p)) {
    horizontal = false;
    return true;
  }
  return false;
}
}  // namespace

// `previous` must not refer to this frame's own `pass`, which is cleared before `previous` is
// read.
void GUIFrame::Begin(std::uint64_t frameNumber, std::optional<GUIEvent> e, const GUIPass& previous,
                     Rect screen) {
  open = true;
  pass = GUIPass{};
  pass.frame = frameNumber;
  event = e;
  target.reset();
  skin.reset();
  enabled = true;
  color = contentColor = backgroundColor = Color::white();
  depth = 0;
  screen_ = screen;
  contexts_.clear();
  layouts_.clear();
  // The screen's area stays at the bottom until End, so layout() has an area to return throughout
  // the pass.
  layouts_.push_back(Area{AreaKind::Screen, LayoutTree(screen, screen, {0.f, 0.f})});
  nextControl_.clear();
  windowsDrawn_.clear();
  previousControls_.clear();
  for (const GUIPass::Element& el : previous.elements) {
    if (el.interactive()) previousControls_.emplace(std::make_pair(el.window, el.control), el);
  }
  if (event) Aim(previous);
}

// Works in two stages: windows first compete as wholes with the controls outside them, then the
// winning window's own controls are searched. Only the event's start point counts, so a drag
// belongs to the control it began on.
void GUIFrame::Aim(const GUIPass& previous) {
  const engine::Vec2 p = event->from;
  const auto& els = previous.elements;
  // On top: the lowest depth; of equal depths, the one drawn last.
  int top = -1;
  bool topBar = false;
  for (std::size_t i = 0; i < els.size(); ++i) {
    const GUIPass::Element& e = els[i];
    bool bar = false;
    const bool candidate = e.kind == GUIControl::Window
                               ? Visible(e).Contains(p)
                               : (e.window < 0 && e.interactive() && Hits(e, p, bar));
    if (!candidate) continue;
    // With depths 0, 0, 1 under the point, the second element wins: the equality lets a later one
    // replace an earlier one, and depth 1 lies beneath.
    if (top < 0 || e.depth <= els[static_cast<std::size_t>(top)].depth) {
      top = static_cast<int>(i);
      topBar = bar;
    }
  }
  if (top < 0) return;
  const GUIPass::Element* chosen = &els[static_cast<std::size_t>(top)];
  if (chosen->kind == GUIControl::Window) {
    const int id = chosen->window;
    chosen = nullptr;
    for (const GUIPass::Element& e : els) {
      bool bar = false;
      if (e.kind != GUIControl::Window && e.window == id && e.interactive() && Hits(e, p, bar)) {
        chosen = &e;  // the last one drawn there is on top
        topBar = bar;
      }
    }
    if (!chosen) return;  // the window's empty part takes it
  }
  target = GUITarget{chosen->window, chosen->control, chosen->kind, *chosen, topBar};
}

GUIPass GUIFrame::End() {
  int unclosed = 0;
  // Contexts go first because EndWindow also closes the areas opened inside its window. An area
  // left open counts as one, plus its own open groups; the screen's area adds only its groups.
  while (!contexts_.empty()) {
    if (contexts_.back().kind == ContextKind::Window) {
      unclosed += EndWindow();
    } else {
      ++unclosed;
      contexts_.pop_back();
    }
  }
  while (layouts_.size() > 1) unclosed += 1 + CloseArea();
  unclosed += CloseArea();
  if (unclosed > 0) {
    engine::Debug::LogError("GUI: " + std::to_string(unclosed) +
                            " group(s) left open at the end of the pass");
  }
  open = false;
  event.reset();
  target.reset();
  // A member is not moved implicitly on return; without the move the whole record would be copied.
  // `pass` is not usable again until Begin resets it.
  return std::move(pass);
}

const GUISkin& GUIFrame::Skin() const {
  static const GUISkin empty;  // never written: safe to share between clients
  return skin ? *skin : empty;
}

// Copies the settings as they stand, so later changes affect only later elements. The text colour
// multiplies three colours: with a style alpha of 1, contentColor and color alphas of 0.5 each
// give 0.25.
GUIPass::Element GUIFrame::Make(GUIControl kind, std::string text, const GUIStyle& style) const {
  GUIPass::Element e;
  e.kind = kind;
  e.text = std::move(text);
  e.style = style.name;
  e.window = window();
  e.depth = depth;
  e.enabled = enabled;
  e.color = color;
  e.textColor = Multiply(Multiply(style.normal.textColor, contentColor), color);
  e.clip = clip();
  return e;
}

int GUIFrame::Place(GUIControl kind, std::string text, const GUIStyle& style, const Rect& local) {
  GUIPass::Element e = Make(kind, std::move(text), style);
  // `rect` is in screen space and `local` is relative to the window, not the group. In a window at
  // (100, 50) with a group at (10, 20), a child at (5, 5) gets rect (115, 75) and local (15, 25).
  e.rect = local.Offset(origin());
  e.local = e.rect.Offset(-windowOrigin());
  pass.elements.push_back(std::move(e));
  return static_cast<int>(pass.elements.size() - 1);
}

int GUIFrame::RecordForLayout(GUIControl kind, std::string text, const GUIStyle& style) {
  GUIPass::Element e = Make(kind, std::move(text), style);
  e.layout = true;
  pass.elements.push_back(std::move(e));
  // Callers keep an index, not a reference, because a later push_back may move the elements.
  return static_cast<int>(pass.elements.size() - 1);
}

bool GUIFrame::TakeControl(int index) {
  GUIPass::Element& e = element(index);
  // The number is used up even when the control is disabled or not the target, so the controls
  // after it keep theirs.
  e.control = nextControl_[e.window]++;
  if (!target || target->window != e.window || target->control != e.control || target->kind != e.kind) {
    return false;
  }
  // Returning true implies that both target and event are set, since Begin aims only when there is
  // an event; Press, Slide and Scroll rely on this.
  e.activated = e.enabled;
  return e.enabled;
}

bool GUIFrame::Press(int index) {
  if (!TakeControl(index)) return false;
  // Tests against the rectangle of the last pass, since a layout element has no place yet in this
  // one. A drag presses only if it ends on the button it started on.
  return !event->drag || Visible(target->previous).Contains(event->to);
}

float GUIFrame::Slide(int index, float value, float left, float right) {
  // std::clamp needs ordered bounds, and `left` may be the larger end. NaN becomes `left`.
  float v = std::isnan(value) ? left : std::clamp(value, std::min(left, right), std::max(left, right));
  if (TakeControl(index)) {
    const Rect& r = target->previous.rect;
    const float along = r.width > 0.f ? std::clamp((event->to.x - r.x) / r.width, 0.f, 1.f) : 0.f;
    // With left 10, right 0 and a bar at x 100 of width 200, an event at x 150 gives 10 + 0.25 *
    // (0 - 10) = 7.5.
    v = left + along * (right - left);
  }
  GUIPass::Element& e = element(index);
  e.value = v;
  e.min = left;
  e.max = right;
  return v;
}

engine::Vec2 GUIFrame::Scroll(int index, engine::Vec2 scroll, engine::Vec2 content, engine::Vec2 view) {
  engine::Vec2 s{std::isfinite(scroll.x) ? scroll.x : 0.f, std::isfinite(scroll.y) ? scroll.y : 0.f};
  if (TakeControl(index)) {
    // The bar stands for the content: moving its handle across the bar moves the content across all
    // of itself.
    const GUIPass::Element& p = target->previous;
    const engine::Vec2 delta = event->to - event->from;
    // With a view 100 wide over content 400 wide, dragging the bar by 10 scrolls by 40.
    if (target->horizontalBar && p.view.width > 0.f) s.x += delta.x * p.contentSize.x / p.view.width;
    if (!target->horizontalBar && p.view.height > 0.f) s.y += delta.y * p.contentSize.y / p.view.height;
  }
  // Content smaller than the view makes the upper bound negative, and the outer max turns that
  // into 0. For unknown content only the lower bound holds.
  s.x = std::max(0.f, content.x >= 0.f ? std::min(s.x, content.x - view.x) : s.x);
  s.y = std::max(0.f, content.y >= 0.f ? std::min(s.y, content.y - view.y) : s.y);
  element(index).scroll = s;
  return s;
}

int GUIFrame::NextControlNumber() const {
  auto it = nextControl_.find(window());
  return it == nextControl_.end() ? 0 : it->second;
}

// The pointer stays valid until the next Begin clears the map.
const GUIPass::Element* GUIFrame::PreviousControl(int windowId, int control, GUIControl kind) const {
  auto it = previousControls_.find({windowId, control});
  return it != previousControls_.end() && it->second.kind == kind ? &it->second : nullptr;
}

// When this returns false nothing was opened, so EndWindow must not follow: for a nested window it
// would end the outer one.
bool GUIFrame::BeginWindow(int id, int index, const Rect& rect, const RectOffset& padding) {
  if (inWindow()) {
    engine::Debug::LogError("GUI.Window " + std::to_string(id) + ": drawn inside window " +
                            std::to_string(window()) + "; windows do not nest");
    return false;
  }
  if (!windowsDrawn_.insert(id).second) {
    engine::Debug::LogError("GUI.Window " + std::to_string(id) + ": the id was drawn twice in one pass");
    return false;
  }
  GUIPass::Element& e = element(index);
  e.window = id;
  // The rectangle is already in screen space; an enclosing group neither offsets nor clips a
  // window.
  e.rect = e.local = rect;
  e.clip = screen_;
  // The area count is taken before the window's own area is pushed; EndWindow depends on that.
  contexts_.push_back(Context{ContextKind::Window, rect.position(), rect.Intersect(screen_), id,
                              rect.position(), layouts_.size()});
  const Rect content{rect.x + static_cast<float>(padding.left), rect.y + static_cast<float>(padding.top),
                     rect.width - static_cast<float>(padding.left + padding.right),
                     rect.height - static_cast<float>(padding.top + padding.bottom)};
  layouts_.push_back(Area{AreaKind::Window, LayoutTree(content, contexts_.back().clip, rect.position())});
  return true;
}

int GUIFrame::EndWindow() {
  int unclosed = 0;
  while (!contexts_.empty() && contexts_.back().kind != ContextKind::Window) {
    contexts_.pop_back();
    ++unclosed;
  }
  if (contexts_.empty()) return unclosed;
  // With keep at 1 and four areas open, the top two are counted as left open, and the third from
  // the top is the window's own, which is closed without being counted.
  const std::size_t keep = contexts_.back().layouts;  // the window's own area is the first above this
  while (layouts_.size() > keep + 1) unclosed += 1 + CloseArea();
  unclosed += CloseArea();
  contexts_.pop_back();
  return unclosed;
}

// Reads the element's rectangle, so the element must already be placed. Intersecting with the
// current clip means nested groups can only narrow what shows.
void GUIFrame::BeginGroup(int index) {
  const GUIPass::Element& e = element(index);
  contexts_.push_back(Context{ContextKind::Group, e.rect.position(), clip().Intersect(e.rect), window(),
                              windowOrigin(), layouts_.size()});
}

void GUIFrame::BeginScroll(engine::Vec2 contentOrigin, const Rect& view) {
  contexts_.push_back(Context{ContextKind::Scroll, contentOrigin, clip().Intersect(view), window(),
                              windowOrigin(), layouts_.size()});
}

// On a mismatch the stack is left as it was. Layout areas opened inside the group are not closed
// here.
bool GUIFrame::EndGroup(bool scroll) {
  if (contexts_.empty() || contexts_.back().kind != (scroll ? ContextKind::Scroll : ContextKind::Group))
    return false;
  contexts_.pop_back();
  return true;
}

void GUIFrame::BeginArea(int index, const Rect& local) {
  const Rect rect = local.Offset(origin());
  GUIPass::Element& e = element(index);
  e.rect = rect;
  e.local = rect.Offset(-windowOrigin());
  layouts_.push_back(Area{AreaKind::Area, LayoutTree(rect, clip().Intersect(rect), windowOrigin())});
}

bool GUIFrame::EndArea() {
  // Refuses the screen's and a window's own area, which only End and EndWindow may close.
  if (layouts_.back().kind != AreaKind::Area) return false;
  CloseArea();
  return true;
}

int GUIFrame::CloseArea() {
  const int unclosed = layouts_.back().tree.CloseAll();
  // Solving writes into `pass`, so it has to happen before the tree is popped and before End moves
  // the record out.
  layouts_.back().tree.Solve(pass);
  layouts_.pop_back();
  return unclosed;
}

}  // namespace ui::detail
