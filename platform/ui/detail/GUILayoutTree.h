// The automatic layout of one GUILayout area (a window's content, an area, the screen): the groups and
// controls of a pass as they were called, placed once the area is complete.
#pragma once

#include <vector>

#include "platform/engine/Math.h"
#include "platform/ui/GUIPass.h"
#include "platform/ui/GUIStyle.h"
#include "platform/ui/Rect.h"

namespace ui::detail {

inline constexpr float kScrollBarThickness = 16.f;

// The part of a scroll view at `outer` that shows its content: a bar shows when asked to always or
// when the content does not fit, and takes room from the other direction, so each test sees the other
// bar's answer.
Rect ScrollViewport(const Rect& outer, engine::Vec2 content, bool alwaysHorizontal, bool alwaysVertical,
                    bool& horizontalBar, bool& verticalBar);

struct LayoutNode {
  enum class Kind { Leaf, Space, Flexible, Vertical, Horizontal, Scroll };
  Kind kind = Kind::Leaf;
  int element = -1;                             // its record in the pass, if any
  float fixedWidth = -1.f, fixedHeight = -1.f;  // below 0: none given
  engine::Vec2 natural{0.f, 0.f};               // leaves: the size they ask for
  float space = 0.f;                            // Space: pixels along the group's direction
  RectOffset padding;                           // groups drawn with a style
  engine::Vec2 scroll{0.f, 0.f};                // Scroll
  bool alwaysHorizontal = false, alwaysVertical = false;
  std::vector<int> children;
};

class LayoutTree {
 public:
  // `area` is in screen pixels; `windowOrigin` the top-left corner of the window it lies in (or 0, 0).
  LayoutTree(Rect area, Rect clip, engine::Vec2 windowOrigin);

  void Add(LayoutNode node);
  void Open(LayoutNode group);
  // Closes the innermost open group; false when it is of another kind or none but the area is open.
  bool Close(LayoutNode::Kind kind);
  bool balanced() const { return open_.size() == 1; }
  // Closes whatever is still open; answers how many groups that was.
  int CloseAll();

  // Sets rect, local and clip of every element placed in the area (and the scroll views' view,
  // content size, bars and clamped scroll).
  void Solve(GUIPass& pass);

 private:
  void Measure(int node);
  void Place(int node, const Rect& rect, const Rect& clip, GUIPass& pass);
  void PlaceChildren(const LayoutNode& group, bool vertical, const Rect& inner, const Rect& clip,
                     GUIPass& pass);
  void Record(const LayoutNode& node, const Rect& rect, const Rect& clip, GUIPass& pass) const;

  std::vector<LayoutNode> nodes_;
  std::vector<engine::Vec2> sizes_;    // measured, per node
  std::vector<engine::Vec2> content_;  // scroll views: the size of what they hold
  std::vector<int> open_;
  Rect area_, clip_;
  engine::Vec2 windowOrigin_;
};

}  // namespace ui::detail
