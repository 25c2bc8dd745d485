// The state of the immediate-mode GUI's open pass: the record being drawn, the GUI's settings, the
// windows, groups and scroll views open, the layout areas, and where the pass's event goes.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/ui/Color.h"
#include "platform/ui/GUIPass.h"
#include "platform/ui/GUISkin.h"
#include "platform/ui/GUIStyle.h"
#include "platform/ui/Rect.h"
#include "platform/ui/detail/GUILayoutTree.h"

namespace ui::detail {

struct GUIEvent {
  bool drag = false;
  engine::Vec2 from{0.f, 0.f};
  engine::Vec2 to{0.f, 0.f};
};

// The control the pass's event is aimed at, as the last pass showed it.
struct GUITarget {
  int window = -1;
  int control = -1;
  GUIControl kind = GUIControl::Button;
  GUIPass::Element previous;
  bool horizontalBar = false;  // scroll views: the bar the event starts on
};

class GUIFrame {
 public:
  bool open = false;
  GUIPass pass;
  std::optional<GUIEvent> event;
  std::optional<GUITarget> target;

  // The GUI's settings, put back at the start of every pass.
  std::shared_ptr<GUISkin> skin;
  bool enabled = true;
  Color color = Color::white();
  Color contentColor = Color::white();
  Color backgroundColor = Color::white();
  int depth = 0;
  std::set<std::string, std::less<>> unknownStyles;  // logged once each, for the client's life

  void Begin(std::uint64_t frameNumber, std::optional<GUIEvent> e, const GUIPass& previous, Rect screen);
  // Closes what the drawing code left open (logged) and lays out what is left; gives the record.
  GUIPass End();

  const GUISkin& Skin() const;
  int window() const { return contexts_.empty() ? -1 : contexts_.back().window; }
  bool inWindow() const { return window() >= 0; }

  // Records an element at a rectangle relative to the open window or group; returns its index.
  int Place(GUIControl kind, std::string text, const GUIStyle& style, const Rect& local);
  // Records an element that the innermost layout area places when it is solved.
  int RecordForLayout(GUIControl kind, std::string text, const GUIStyle& style);
  GUIPass::Element& element(int index) { return pass.elements[static_cast<std::size_t>(index)]; }
  // Numbers a button, slider or scroll view among its window's controls; answers whether the pass's
  // event goes to it (and it is enabled), marking it activated.
  bool TakeControl(int index);
  // TakeControl and the outcome of the pass's event for a button (pressed), a slider (the value) and a
  // scroll view (the scroll position; `content` and `view` sizes bound it, below 0: unknown).
  bool Press(int index);
  float Slide(int index, float value, float left, float right);
  engine::Vec2 Scroll(int index, engine::Vec2 scroll, engine::Vec2 content, engine::Vec2 view);
  // The number the next control of the open window will get.
  int NextControlNumber() const;
  // The control with that number in the last pass, if it was one of that kind.
  const GUIPass::Element* PreviousControl(int window, int control, GUIControl kind) const;

  // ---- windows, groups, scroll views -------------------------------------------------------------
  // Starts a window: false (logged) when another window is open or the id was drawn in this pass.
  bool BeginWindow(int id, int element, const Rect& rect, const RectOffset& padding);
  // Ends the open window, closing what its drawing code left open; answers how many that was.
  int EndWindow();
  // A group's contents are placed relative to the group element's rectangle and clipped to it.
  void BeginGroup(int element);
  // A scroll view's content: `contentOrigin` is where content (0, 0) shows, `view` the part shown.
  void BeginScroll(engine::Vec2 contentOrigin, const Rect& view);
  // Closes the innermost group or scroll view; false when that is not what is open.
  bool EndGroup(bool scroll);

  // ---- layout areas ------------------------------------------------------------------------------
  LayoutTree& layout() { return layouts_.back().tree; }
  void BeginArea(int element, const Rect& local);
  bool EndArea();

 private:
  enum class ContextKind { Window, Group, Scroll };
  struct Context {
    ContextKind kind;
    engine::Vec2 origin;  // screen position of local (0, 0)
    Rect clip;
    int window;
    engine::Vec2 windowOrigin;
    std::size_t layouts;  // layout areas open when it began
  };
  enum class AreaKind { Screen, Window, Area };
  struct Area {
    AreaKind kind;
    LayoutTree tree;
  };

  engine::Vec2 origin() const { return contexts_.empty() ? engine::Vec2{0.f, 0.f} : contexts_.back().origin; }
  engine::Vec2 windowOrigin() const {
    return contexts_.empty() ? engine::Vec2{0.f, 0.f} : contexts_.back().windowOrigin;
  }
  Rect clip() const { return contexts_.empty() ? screen_ : contexts_.back().clip; }
  GUIPass::Element Make(GUIControl kind, std::string text, const GUIStyle& style) const;
  void Aim(const GUIPass& previous);
  int CloseArea();  // answers how many of its groups were left open

  Rect screen_;
  std::vector<Context> contexts_;
  std::vector<Area> layouts_;
  std::map<int, int> nextControl_;  // per window id (-1: the screen)
  std::set<int> windowsDrawn_;
  std::map<std::pair<int, int>, GUIPass::Element> previousControls_;
};

}  // namespace ui::detail
