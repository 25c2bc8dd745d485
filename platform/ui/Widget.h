// Base of the kit's drawn widgets: a component with a colour whose alpha is its opacity, and a depth.
//
// Widgets draw nothing in the headless build; they hold what a player would see so the game and its
// tests can read it. A widget is visible when its object is active in the hierarchy, the component
// is enabled and its alpha is above zero.
//
// Callers may rely on:
// - depth() orders drawing: a widget of a higher depth is drawn over one of a lower depth; equal
//   depths keep the hierarchy's order (parents before children, siblings in sibling order). A new
//   widget has depth 0.
// - DrawOrder(root) lists the visible widgets of root's subtree (root included) in that order, the
//   first drawn first, so its last entry is the one on top.
#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/ui/Color.h"

namespace engine {
class Transform;
}

namespace ui {

class Widget : public engine::Component {
 public:
  const Color& color() const { return color_; }
  void setColor(const Color& c) { color_ = c; }
  float alpha() const { return color_.a; }
  void setAlpha(float a) { color_.a = a; }
  bool visible() const;
  int depth() const { return depth_; }
  void setDepth(int depth) { depth_ = depth; }

  static std::vector<Widget*> DrawOrder(const engine::Transform& root);

 private:
  Color color_ = Color::white();
  int depth_ = 0;
};

}  // namespace ui
