/*
 * Collects layout groups and controls into one flat vector of nodes, then turns them into screen
 * rectangles. Nodes name their children by index, node 0 is the vertical root standing for the
 * whole area, and open_ is the stack of groups still being filled. Solve works in two walks:
 * Measure goes from the leaves up to find sizes, then Place goes from the root down to share out
 * the room and write the results into the pass. The second walk depends on the sizes_ and content_
 * entries left by the first.
 */
#include "platform/ui/detail/GUILayoutTree.h"

#include <algorithm>

namespace ui::detail {

namespace {
using Kind = LayoutNode::Kind;

bool IsGroup(Kind k) {
  return k == Kind::Vertical || k == Kind::Horizontal || k == Kind::Scroll;
}
engine::Vec2 Padded(engine::Vec2 size, const RectOffset& p) {
  return {size.x + static_cast<float>(p.left + p.right), size.y + static_cast<float>(p.top + p.bottom)};
}
Rect Inside(const Rect& r, const RectOffset& p) {
  return {r.x + static_cast<float>(p.left), r.y + static_cast<float>(p.top),
          std::max(0.f, r.width - static_cast<float>(p.left + p.right)),
          std::max(0.f, r.height - static_cast<float>(p.top + p.bottom))};
}
}  // namespace

Rect ScrollViewport(const Rect& outer, engine::Vec2 content, bool alwaysHorizontal, bool alwaysVertical,
                    bool& horizontalBar, bool& verticalBar) {
  const float bar = kScrollBarThickness;
  verticalBar = alwaysVertical || content.y > outer.height;
  horizontalBar = alwaysHorizontal || content.x > outer.width - (verticalBar ? bar : 0.f);
  // The vertical answer is tested again because a horizontal bar may have just taken height. In a
  // 100 x 100 view, content of 120 x 90 fits in height at first, but the horizontal bar leaves 84,
  // so both bars show.
  verticalBar = verticalBar || content.y > outer.height - (horizontalBar ? bar : 0.f);
  return {outer.x, outer.y, std::max(0.f, outer.width - (verticalBar ? bar : 0.f)),
          std::max(0.f, outer.height - (horizontalBar ? bar : 0.f))};
}

LayoutTree::LayoutTree(Rect area, Rect clip, engine::Vec2 windowOrigin)
    : area_(area), clip_(clip), windowOrigin_(windowOrigin) {
  LayoutNode root;
  root.kind = Kind::Vertical;
  nodes_.push_back(root);
  open_.push_back(0);
}

void LayoutTree::Add(LayoutNode node) {
  nodes_.push_back(std::move(node));
  // The parent is looked up by index after the push, since growing nodes_ may move its elements.
  nodes_[static_cast<std::size_t>(open_.back())].children.push_back(static_cast<int>(nodes_.size() - 1));
}

void LayoutTree::Open(LayoutNode group) {
  Add(std::move(group));
  open_.push_back(static_cast<int>(nodes_.size() - 1));
}

bool LayoutTree::Close(Kind kind) {
  // The root stays on the stack, so Add has a parent at any time. A close of the wrong kind leaves
  // the stack as it was.
  if (open_.size() <= 1) return false;
  const bool same = nodes_[static_cast<std::size_t>(open_.back())].kind == kind;
  if (same) open_.pop_back();
  return same;
}

int LayoutTree::CloseAll() {
  const int n = static_cast<int>(open_.size()) - 1;
  open_.resize(1);
  return n;
}

// Children are measured before their group. The reference n stays valid through the recursion
// because nothing here adds to nodes_.
void LayoutTree::Measure(int index) {
  const LayoutNode& n = nodes_[static_cast<std::size_t>(index)];
  engine::Vec2 size{0.f, 0.f};
  switch (n.kind) {
    case Kind::Leaf: size = n.natural; break;
    case Kind::Space: size = {n.space, n.space}; break;
    case Kind::Flexible: break;
    case Kind::Vertical:
    case Kind::Horizontal:
    case Kind::Scroll: {
      const bool vertical = n.kind != Kind::Horizontal;
      for (int c : n.children) {
        Measure(c);
        const LayoutNode& child = nodes_[static_cast<std::size_t>(c)];
        const engine::Vec2 s = sizes_[static_cast<std::size_t>(c)];
        // A Space measures the same in both directions, so its cross size is left out; otherwise a
        // 20 pixel gap in a column would make the column at least 20 wide.
        const bool space = child.kind == Kind::Space;
        if (vertical) {
          size.y += s.y;
          if (!space) size.x = std::max(size.x, s.x);
        } else {
          size.x += s.x;
          if (!space) size.y = std::max(size.y, s.y);
        }
      }
      size = Padded(size, n.padding);
      if (n.kind == Kind::Scroll) {
        // The content size includes the padding but no bars. Bars that are asked for always
        // enlarge the scroll view's own size below, while a bar that appears for lack of room is
        // not foreseen here.
        content_[static_cast<std::size_t>(index)] = size;
        if (n.alwaysVertical) size.x += kScrollBarThickness;
        if (n.alwaysHorizontal) size.y += kScrollBarThickness;
      }
      break;
    }
  }
  // Given sizes replace the measured ones last, padding and bars included; 0 counts as a given
  // size.
  if (n.fixedWidth >= 0.f) size.x = n.fixedWidth;
  if (n.fixedHeight >= 0.f) size.y = n.fixedHeight;
  sizes_[static_cast<std::size_t>(index)] = size;
}

void LayoutTree::Solve(GUIPass& pass) {
  // Groups left open are closed first, and both arrays get one entry per node because Measure
  // writes to them by node index.
  CloseAll();
  sizes_.assign(nodes_.size(), engine::Vec2{0.f, 0.f});
  content_.assign(nodes_.size(), engine::Vec2{0.f, 0.f});
  Measure(0);
  Place(0, area_, clip_, pass);
}

void LayoutTree::Record(const LayoutNode& node, const Rect& rect, const Rect& clip, GUIPass& pass) const {
  // Nodes without a record, such as the root, are still laid out but write nothing.
  if (node.element < 0 || static_cast<std::size_t>(node.element) >= pass.elements.size()) return;
  GUIPass::Element& e = pass.elements[static_cast<std::size_t>(node.element)];
  e.rect = rect;
  e.local = rect.Offset(-windowOrigin_);
  e.clip = clip;
}

void LayoutTree::Place(int index, const Rect& rect, const Rect& clip, GUIPass& pass) {
  LayoutNode& n = nodes_[static_cast<std::size_t>(index)];
  Record(n, rect, clip, pass);
  if (!IsGroup(n.kind)) return;
  if (n.kind != Kind::Scroll) {
    PlaceChildren(n, n.kind == Kind::Vertical, Inside(rect, n.padding), clip, pass);
    return;
  }
  const engine::Vec2 content = content_[static_cast<std::size_t>(index)];
  bool hBar = false, vBar = false;
  const Rect view = ScrollViewport(rect, content, n.alwaysHorizontal, n.alwaysVertical, hBar, vBar);
  // The offset is clamped in the node as well as reported: content 500 high in a view of 200
  // allows 0 to 300, so 350 becomes 300. The inner max keeps the upper bound at 0 when the content
  // is smaller than the view.
  n.scroll.x = std::clamp(n.scroll.x, 0.f, std::max(0.f, content.x - view.width));
  n.scroll.y = std::clamp(n.scroll.y, 0.f, std::max(0.f, content.y - view.height));
  if (n.element >= 0 && static_cast<std::size_t>(n.element) < pass.elements.size()) {
    GUIPass::Element& e = pass.elements[static_cast<std::size_t>(n.element)];
    e.view = view;
    e.contentSize = content;
    e.horizontalBar = hBar;
    e.verticalBar = vBar;
    e.scroll = n.scroll;
  }
  // The content rectangle starts above and left of the view by the scroll offset and is at least
  // as large as the view, so stretched and flexible children can fill it. Children are clipped to
  // the view; the scroll view itself keeps the outer clip.
  const Rect inner{view.x - n.scroll.x, view.y - n.scroll.y, std::max(content.x, view.width),
                   std::max(content.y, view.height)};
  PlaceChildren(n, true, Inside(inner, n.padding), clip.Intersect(view), pass);
}

void LayoutTree::PlaceChildren(const LayoutNode& group, bool vertical, const Rect& inner, const Rect& clip,
                               GUIPass& pass) {
  float fixedAlong = 0.f;
  int flexible = 0;
  for (int c : group.children) {
    const LayoutNode& child = nodes_[static_cast<std::size_t>(c)];
    if (child.kind == Kind::Flexible) {
      ++flexible;
    } else {
      const engine::Vec2 s = sizes_[static_cast<std::size_t>(c)];
      fixedAlong += vertical ? s.y : s.x;
    }
  }
  const float room = (vertical ? inner.height : inner.width) - fixedAlong;
  // Flexible children split what is left evenly: 300 pixels with 180 taken and two of them gives
  // 60 each. When the children need more than there is, the share is 0 and they run past the end
  // without shrinking.
  const float share = flexible > 0 ? std::max(0.f, room) / static_cast<float>(flexible) : 0.f;
  float cursor = vertical ? inner.y : inner.x;
  const std::vector<int> children = group.children;  // Place may touch nodes_ entries, never the list
  for (int c : children) {
    const LayoutNode& child = nodes_[static_cast<std::size_t>(c)];
    const engine::Vec2 s = sizes_[static_cast<std::size_t>(c)];
    const float along = child.kind == Kind::Flexible ? share : (vertical ? s.y : s.x);
    // Across the group: a size given stays; groups stretch; a control stretches across a column and
    // keeps the height it asks for in a row.
    float across;
    const float given = vertical ? child.fixedWidth : child.fixedHeight;
    if (given >= 0.f) {
      across = given;
    } else if (IsGroup(child.kind) || vertical) {
      across = vertical ? inner.width : inner.height;
    } else {
      across = s.y;
    }
    const Rect r = vertical ? Rect{inner.x, cursor, across, along} : Rect{cursor, inner.y, along, across};
    Place(c, r, clip, pass);
    cursor += along;
  }
}

}  // namespace ui::detail
