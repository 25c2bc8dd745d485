// Object layers as physics sees them, and the masks queries take.
//
// A game object's layer (GameObject::layer, 0..31) decides which masks select its colliders and which
// pairs of layers touch (PhysicsWorld::IgnoreLayerCollision). Layer 2 is the layer of objects that
// ignore rays: the default mask of ray, sphere and line casts leaves it out, so a character put on
// layer 2 is not hit by the rays it casts. A mask that names layer 2 explicitly does select it.
// A layer outside 0..31 counts as layer 0 (Default).
#pragma once

#include <cstdint>
#include <initializer_list>

namespace physics {

using LayerMask = std::uint32_t;

inline constexpr int kDefaultLayer = 0;
inline constexpr int kIgnoreRaycastLayer = 2;
inline constexpr int kLayerCount = 32;

inline constexpr LayerMask kAllLayers = 0xFFFFFFFFu;
inline constexpr LayerMask kDefaultRaycastLayers = ~(LayerMask{1} << kIgnoreRaycastLayer);

inline constexpr int ClampLayer(int layer) {
  return layer >= 0 && layer < kLayerCount ? layer : kDefaultLayer;
}
inline constexpr LayerMask LayerBit(int layer) {
  return LayerMask{1} << ClampLayer(layer);
}
inline constexpr bool MaskHasLayer(LayerMask mask, int layer) {
  return (mask & LayerBit(layer)) != 0;
}

inline LayerMask MaskOf(std::initializer_list<int> layers) {
  LayerMask m = 0;
  for (int l : layers) m |= LayerBit(l);
  return m;
}

}  // namespace physics
