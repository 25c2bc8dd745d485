// The game's static physics calls (Physics.Raycast and friends) on the current client's world.
// See PhysicsWorld.h for the rules every query follows.
#pragma once

#include <vector>

#include "platform/physics/PhysicsWorld.h"

namespace physics {

// Forwards static calls to the physics world of the engine that is current on the calling thread.
// It keeps no state: the world is looked up again at each call, and the first lookup for an engine
// creates and hooks that world. Results and settings therefore belong to one client only.
class Physics {
 public:
  static bool Raycast(const engine::Vec3& origin, const engine::Vec3& direction, RaycastHit& hit,
                      float maxDistance = kInfinity, LayerMask mask = kDefaultRaycastLayers) {
    return PhysicsWorld::Current().Raycast(origin, direction, hit, maxDistance, mask);
  }
  // A mask needs a distance before it: a LayerMask given as third argument converts to float and
  // becomes maxDistance. MaskOf({3}) is 8, so passing it there casts a ray 8 long with the default
  // mask.
  static bool Raycast(const engine::Vec3& origin, const engine::Vec3& direction,
                      float maxDistance = kInfinity, LayerMask mask = kDefaultRaycastLayers) {
    return PhysicsWorld::Current().Raycast(origin, direction, maxDistance, mask);
  }
  static std::vector<RaycastHit> RaycastAll(const engine::Vec3& origin, const engine::Vec3& direction,
                                            float maxDistance = kInfinity,
                                            LayerMask mask = kDefaultRaycastLayers) {
    return PhysicsWorld::Current().RaycastAll(origin, direction, maxDistance, mask);
  }
  static bool SphereCast(const engine::Vec3& origin, float radius, const engine::Vec3& direction,
                         RaycastHit& hit, float maxDistance = kInfinity,
                         LayerMask mask = kDefaultRaycastLayers) {
    return PhysicsWorld::Current().SphereCast(origin, radius, direction, hit, maxDistance, mask);
  }
  // Takes no distance, since the segment sets it: from (0,0,0) to (0,0,5) the ray reaches 5.
  static bool Linecast(const engine::Vec3& start, const engine::Vec3& end, RaycastHit& hit,
                       LayerMask mask = kDefaultRaycastLayers) {
    return PhysicsWorld::Current().Linecast(start, end, hit, mask);
  }
  static bool Linecast(const engine::Vec3& start, const engine::Vec3& end,
                       LayerMask mask = kDefaultRaycastLayers) {
    return PhysicsWorld::Current().Linecast(start, end, mask);
  }
  // The default mask differs from that of the casts. An object on layer 2 has bit 4, which
  // 0xFFFFFFFF selects here but 0xFFFFFFFB, the cast default, leaves out.
  static std::vector<Collider*> OverlapSphere(const engine::Vec3& center, float radius,
                                              LayerMask mask = kAllLayers,
                                              QueryTriggers triggers = QueryTriggers::Collide) {
    return PhysicsWorld::Current().OverlapSphere(center, radius, mask, triggers);
  }
  static bool CheckSphere(const engine::Vec3& center, float radius, LayerMask mask = kAllLayers,
                          QueryTriggers triggers = QueryTriggers::Collide) {
    return PhysicsWorld::Current().CheckSphere(center, radius, mask, triggers);
  }
  static engine::Vec3 gravity() { return PhysicsWorld::Current().gravity(); }
  static void setGravity(const engine::Vec3& g) { PhysicsWorld::Current().setGravity(g); }
  // With two arguments this turns contact between the layers off; pass false to turn it on again.
  static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true) {
    PhysicsWorld::Current().IgnoreLayerCollision(layerA, layerB, ignore);
  }
  static bool GetIgnoreLayerCollision(int layerA, int layerB) {
    return PhysicsWorld::Current().GetIgnoreLayerCollision(layerA, layerB);
  }
  static void SyncTransforms() { PhysicsWorld::Current().SyncTransforms(); }
};

}  // namespace physics
