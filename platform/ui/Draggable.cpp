/*
 * Turns a drag in screen pixels into a move in world space: Drag checks its guards, resolves the
 * target, scales the pixels through WorldPerPixel and then reports the new position.
 */
#include "platform/ui/Draggable.h"

#include "platform/engine/Transform.h"
#include "platform/ui/Canvas.h"

namespace ui {

engine::Vec2 Draggable::WorldPerPixel() const {
  const Canvas* canvas = GetComponentInParent<Canvas>();
  if (!canvas) return {1.f, 1.f};
  const engine::Vec3 scale = canvas->transform().lossyScale();
  // With a canvas scale of 2 and a scaleFactor of 4, ten pixels become 10 * 2 / 4 = 5 world units.
  return engine::Vec2(scale.x, scale.y) / canvas->scaleFactor();
}

engine::GameObject* Draggable::target() const {
  // A set target that was destroyed gives nullptr, not the widget itself, so Drag refuses to act.
  return targetSet_ ? target_.get() : &gameObject();
}

void Draggable::setTarget(engine::GameObject* object) {
  target_ = object;
  targetSet_ = object != nullptr;
}

bool Draggable::Drag(engine::Vec2 pixels) {
  if (!interactable || !enabled() || !gameObject().activeInHierarchy()) return false;
  engine::GameObject* moved = target();
  if (!moved) return false;
  const engine::Vec2 perPixel = WorldPerPixel();
  engine::Transform& t = moved->transform();
  const engine::Vec3 delta{pixels.x * perPixel.x, pixels.y * perPixel.y, 0.f};
  t.setPosition(t.position() + delta * movement);
  onDrag.Invoke(t.position());
  return true;
}

}  // namespace ui
