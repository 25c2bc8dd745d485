// Base of the kit's drawn widgets: a component with a colour whose alpha is its opacity.
//
// Widgets draw nothing in the headless build; they hold what a player would see so the game and its
// tests can read it. A widget is visible when its object is active in the hierarchy, the component
// is enabled and its alpha is above zero.
#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/Color.h"

namespace ui {

class Widget : public engine::Component {
 public:
  const Color& color() const { return color_; }
  void setColor(const Color& c) { color_ = c; }
  float alpha() const { return color_.a; }
  void setAlpha(float a) { color_.a = a; }
  bool visible() const;

 private:
  Color color_ = Color::white();
};

}  // namespace ui
