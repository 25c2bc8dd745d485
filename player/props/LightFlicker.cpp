/*
 * Fetches the light anew each frame, so one added later still starts to flicker.
 */
#include "player/props/LightFlicker.h"

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/Light.h"

// The two sines sum to -2..2; x 0.25 + 0.5 makes that 0..1, and x 0.35 + 1.5 makes it 1.5..1.85.
float LightFlicker::Intensity(float x, float y, float time) {
  return ((std::sin(x + time * 15.58213f) + std::sin(y + time * 6.4624f)) * 0.25f + 0.5f) * 0.35f + 1.5f;
}

void LightFlicker::Update() {
  engine::Light* light = GetComponent<engine::Light>();
  if (!light) {
    missing_.Report(*this, "LightFlicker", "light");
    return;
  }
  const engine::Vec3 p = transform().position();
  light->setIntensity(Intensity(p.x, p.y, engine::Time::time()));
}
