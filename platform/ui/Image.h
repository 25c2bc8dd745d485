// A picture of the canvas UI (full-screen fades, overlays). Besides its colour and alpha it can catch
// touches: while raycastTarget is set and it is visible to hit tests (object active, component
// enabled), touches stop at it and nothing beneath can be pressed, even at alpha 0.
#pragma once

#include <memory>
#include <string>

#include "platform/ui/Texture.h"
#include "platform/ui/Widget.h"

namespace ui {

class Image : public Widget {
 public:
  bool raycastTarget() const { return raycastTarget_; }
  void setRaycastTarget(bool value) { raycastTarget_ = value; }
  // True when this image currently swallows touches.
  bool blocksTouches() const;
  const std::shared_ptr<Texture>& texture() const { return texture_; }
  void setTexture(std::shared_ptr<Texture> t) { texture_ = std::move(t); }

 private:
  bool raycastTarget_ = true;
  std::shared_ptr<Texture> texture_;
};

}  // namespace ui
