// Makes a widget movable by the player's drag (the touch buttons of a layout editor): a drag moves its
// target, the widget's own object unless another is set, by the finger's movement.
//
// Callers may rely on:
// - Drag(pixels) is the player's move of `pixels` (screen pixels, x right, y up): it acts only while
//   the component is interactable, enabled and on an object active in the hierarchy, and a set target
//   still exists; it answers whether it acted.
// - The target's world position moves by the pixels converted to world units (one canvas unit is
//   scaleFactor pixels on the nearest Canvas among the widget's parents, times that canvas object's
//   world scale; one world unit per pixel without a canvas), each axis times `movement` (x and y
//   follow the finger, z stays by default). onDrag then runs with the target's new world position.
#pragma once

#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace ui {

class Draggable : public engine::Component {
 public:
  engine::Vec3 movement{1.f, 1.f, 0.f};
  bool interactable = true;
  engine::Event<const engine::Vec3&> onDrag;

  // The object a drag moves: the one set (nullptr once it is destroyed), else this widget's own.
  engine::GameObject* target() const;
  void setTarget(engine::GameObject* object);

  bool Drag(engine::Vec2 pixels);
  // World units one screen pixel moves the target along x and y.
  engine::Vec2 WorldPerPixel() const;

 private:
  engine::Ref<engine::GameObject> target_;
  bool targetSet_ = false;
};

}  // namespace ui
