// A light on a scene object. Nothing is lit headless; the light keeps what the game sets and reads
// (its kind, colour, intensity and range), so props that pulse or flicker a lamp can be checked.
//
// Callers may rely on:
// - intensity() is never negative: a negative intensity is taken as 0, and a non-finite one is ignored
//   (the light keeps the intensity it had), so a flicker formula that misfires cannot make it NaN.
// - A new light is a white point light of intensity 1 and range 10.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine {

enum class LightType { Spot, Directional, Point };

class Light : public Component {
 public:
  LightType type = LightType::Point;
  Vec4 color{1.f, 1.f, 1.f, 1.f};  // linear rgba, 0..1
  float range = 10.f;              // point and spot lights, world units
  float spotAngle = 30.f;          // degrees

  float intensity() const { return intensity_; }
  void setIntensity(float value);

 private:
  float intensity_ = 1.f;
};

}  // namespace engine
