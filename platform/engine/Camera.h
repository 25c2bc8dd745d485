// A camera: the view the player sees. Nothing is rendered headless; the camera keeps what the game
// reads and writes (field of view, clip planes, depth) and converts between world, viewport and
// screen points, which name tags, touch rays and sound positions need.
//
// Callers may rely on: Camera::main() is the first enabled camera, in creation order, on an active
// object tagged "MainCamera", or nullptr. Viewport coordinates run 0..1 from the bottom left; screen
// coordinates are pixels of Screen::width() x Screen::height(); a point's z is its distance in front
// of the camera (negative behind it).
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine {

struct Ray {
  Vec3 origin{0.f};
  Vec3 direction{0.f, 0.f, 1.f};
  Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

class Camera : public Component {
 public:
  float fieldOfView = 60.f;  // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.f;
  float depth = 0.f;

  static Camera* main();

  float aspect() const;
  Vec3 WorldToViewportPoint(const Vec3& world) const;
  Vec3 WorldToScreenPoint(const Vec3& world) const;
  Vec3 ViewportToWorldPoint(const Vec3& viewport) const;
  Ray ViewportPointToRay(const Vec3& viewport) const;
  Ray ScreenPointToRay(const Vec3& screen) const;
};

}  // namespace engine
