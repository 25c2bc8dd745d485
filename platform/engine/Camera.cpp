/*
 * Finds the main camera and converts points between world, viewport and screen. Both directions
 * scale by the half-size of the view at distance 1, taken from the field of view and the screen's
 * aspect, so they undo each other. The screen versions add the pixel size on top of the viewport
 * ones.
 */
#include "platform/engine/Camera.h"

#include <cmath>

#include "platform/engine/Engine.h"

namespace engine {

Camera* Camera::main() {
  for (GameObject* go : Engine::Current().FindGameObjectsWithTag("MainCamera")) {
    for (Camera* c : go->GetComponents<Camera>()) {
      if (c->enabled()) return c;
    }
  }
  return nullptr;
}

float Camera::aspect() const {
  const int h = Screen::height();
  // A screen without height counts as square, which avoids dividing by zero.
  return h > 0 ? static_cast<float>(Screen::width()) / static_cast<float>(h) : 1.f;
}

Vec3 Camera::WorldToViewportPoint(const Vec3& world) const {
  const Vec3 local = transform().InverseTransformDirection(world - transform().position());
  const float halfH = std::tan(fieldOfView * 0.5f * kDeg2Rad);
  const float halfW = halfH * aspect();
  // With a 60 degree view halfH is about 0.577, so a point 10 ahead and 5.77 up gives y = 0.5 +
  // 5.77 / 5.77 * 0.5 = 1, the top edge.
  const float z = local.z;
  // In the camera's own plane the division has no usable result, so the centre is returned.
  if (std::abs(z) < 1e-6f) return Vec3(0.5f, 0.5f, z);
  return Vec3(0.5f + local.x / (z * halfW) * 0.5f, 0.5f + local.y / (z * halfH) * 0.5f, z);
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const {
  const Vec3 v = WorldToViewportPoint(world);
  return Vec3(v.x * static_cast<float>(Screen::width()), v.y * static_cast<float>(Screen::height()), v.z);
}

Vec3 Camera::ViewportToWorldPoint(const Vec3& viewport) const {
  const float halfH = std::tan(fieldOfView * 0.5f * kDeg2Rad);
  const float halfW = halfH * aspect();
  const Vec3 local((viewport.x - 0.5f) * 2.f * halfW * viewport.z,
                   (viewport.y - 0.5f) * 2.f * halfH * viewport.z, viewport.z);
  return transform().position() + transform().TransformDirection(local);
}

Ray Camera::ViewportPointToRay(const Vec3& viewport) const {
  // The caller's z is ignored: the ray starts on the near plane, and a distance of 0 would leave
  // no direction to normalize.
  const Vec3 nearPoint = ViewportToWorldPoint(Vec3(viewport.x, viewport.y, nearClipPlane));
  return Ray{nearPoint, Normalized(nearPoint - transform().position())};
}

Ray Camera::ScreenPointToRay(const Vec3& screen) const {
  const float w = static_cast<float>(std::max(Screen::width(), 1));
  const float h = static_cast<float>(std::max(Screen::height(), 1));
  return ViewportPointToRay(Vec3(screen.x / w, screen.y / h, 0.f));
}

}  // namespace engine
