/*
 * Decides whether a widget can be seen and lists a subtree's visible widgets by walking the
 * hierarchy and then sorting by depth.
 */
#include "platform/ui/Widget.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace ui {

bool Widget::visible() const {
  return enabled() && gameObject().activeInHierarchy() && color_.a > 0.f;
}

namespace {
void Collect(const engine::Transform& t, std::vector<Widget*>& out) {
  // Ends the walk for the whole branch, since nothing below an inactive object is active in the
  // hierarchy.
  if (!t.gameObject().activeInHierarchy()) return;
  for (Widget* w : t.gameObject().GetComponents<Widget>()) {
    if (w->visible()) out.push_back(w);
  }
  for (const engine::Transform* child : t.children()) Collect(*child, out);
}
}  // namespace

std::vector<Widget*> Widget::DrawOrder(const engine::Transform& root) {
  std::vector<Widget*> out;
  Collect(root, out);
  // The sort must be stable to keep hierarchy order among equals: A, B, C with depths 0, 1, 0
  // become A, C, B.
  std::stable_sort(out.begin(), out.end(),
                   [](const Widget* a, const Widget* b) { return a->depth_ < b->depth_; });
  return out;
}

}  // namespace ui
