// The placed-object kinds of the scene props, whose rows MapObjectKinds' table holds: each kind's
// field check and builder.
//
// Kinds and fields (all optional unless said):
// - "TextureOffset": "scrollSpeed" (-100..100, default 0.5), "material" (its name, default the object's
//   name). Built with a mesh renderer whose shared material the prop scrolls.
// - "lensManager": "originValue" (0..1, default 0.4), "color" ([r, g, b, a] each 0..1, default white),
//   "material". Built with a mesh renderer whose material takes the glow's colour.
// - "RotateLog": no fields.
// - "Rotate": "axis" ([x, y, z] each -1000..1000, required) and "rate" (-3600..3600, required).
// - "LightFlicker": "range" (0.01..1000, default 10), "color" (as above). Built with a point light.
// - "CubeAnimatorControl": no fields. Built with an animator whose controller has the float "Speed_f"
//   and the bool "Shoot_b" and one looping state "Idle".
// - "OyuncuPano": "sayings" (1 to 16 texts of 1 to 64 printable characters, required). Built with the
//   child "PlayerBoard" (a mesh renderer with the board's material "PlayerBoard" and a label "Saying")
//   and the child "SponsorBoard"; which of the two shows is decided when the billboard starts.
#pragma once

#include "match/MapData.h"

namespace engine {
class GameObject;
}

class MapPropKinds {
 public:
  static void CheckTextureOffset(const engine::DataNode& fields);
  static void BuildTextureOffset(const MapObject& object, engine::GameObject& target);
  static void CheckLens(const engine::DataNode& fields);
  static void BuildLens(const MapObject& object, engine::GameObject& target);
  static void CheckNoFields(const engine::DataNode& fields);
  static void BuildRotateLog(const MapObject& object, engine::GameObject& target);
  static void CheckRotate(const engine::DataNode& fields);
  static void BuildRotate(const MapObject& object, engine::GameObject& target);
  static void CheckLightFlicker(const engine::DataNode& fields);
  static void BuildLightFlicker(const MapObject& object, engine::GameObject& target);
  static void BuildCubeAnimator(const MapObject& object, engine::GameObject& target);
  static void CheckBillboard(const engine::DataNode& fields);
  static void BuildBillboard(const MapObject& object, engine::GameObject& target);
};
