// The soldier template, "Player": what the editor placed on the soldier, written in code. The match
// controller names it in its playerTemplate and creates it with Net::Instantiate, so every client of the
// room builds its copy from it (RoomControllerBuilder::Register registers both templates).
//
// The root, tagged "Player", carries in this order: its network view (unreliable, observing
// PlayerNetwork), PlayerNetwork, PlayerNetworkInfo, FPSController, FPSMouseLook (yaw), the character
// controller (a 2 m capsule standing on the root's position), the hit and footstep audio sources,
// ComboManager and RakipSkinChange (the client's one set of friend and foe uniform and emblem
// materials, shared by every soldier model; the soldier's nation uniforms and flag textures, one flag
// per country of the country table; the footstep clips). Its children:
// - "FirstPersonView" at eye height 1.6 (the movement's view holder; inactive until the owner's set-up
//   shows it) / "WeaponCamera" (a camera tagged "MainCamera" and FPSMouseLook, pitch; the movement's
//   camera) with "GunCamera" (the guns' camera) and "Weapons" (PlayerWeapons and the first-person audio
//   source; its three lists from the shipped catalogue: 5 secondaries, 16 primaries, the specials). Each
//   weapon's first-person gun is a child of "Weapons" named after the weapon (FPSWeapon, firstPerson, a
//   clip player with the catalogue's gun clips, a child "MuzzleFlash" with its renderer, glow and smoke);
// - "ThirdPersonModel" (SoldierAnimation) with "ThirdPersonWeapons" (the body's audio source and each
//   weapon's third-person gun, named after the weapon) and the looks "TeamA0".."TeamA2",
//   "TeamB0".."TeamB2", of which only "TeamA0" is shown on the template, the emblem and flag renderers
//   "Emblem" and "Flag", and the body of data/soldier_body.json (SoldierBodyBuilder: bones, animator,
//   clip player, a ragdoll kept out of the physics world while alive) whose aim target hangs under the
//   weapon camera;
// - "NameLabel" (its label), "HitBoxForAI" (tagged "BodyAI"), "RecoveryEffect" and "SpawnEffect"
//   (inactive, each with its particle effect);
// - the hit colliders, boxes on layer 0 (which rays hit): "Head"; "Torso"; "LeftArm", "RightArm",
//   "LeftLeg", "RightLeg" (the limbs), in PlayerNetwork's headHitBoxes, torsoHitBoxes and limbsHitBoxes.
//   The soldier binds and tags them itself (SetBoxes). The body's ragdoll pieces are on layer 2, so
//   rays pass them and meet the hit boxes.
// Every gun is inactive on the template; the loadout's set-up wires and hides them anyway. Register also
// registers the guns' impact effects kMetalImpact and kWoodImpact (an object with a particle effect).
// Callers may rely on: every reference PlayerNetwork uses is wired; a catalogue that cannot be read
// leaves the lists empty, a body that cannot be read leaves the model bare, each with a logged error.
#pragma once

#include <array>

#include "platform/engine/Math.h"

namespace engine {
class Engine;
}

class SoldierTemplateBuilder {
 public:
  static constexpr const char* kTemplateName = "Player";
  static constexpr const char* kMetalImpact = "MetalImpact";
  static constexpr const char* kWoodImpact = "WoodImpact";
  static constexpr float kEyeHeight = 1.6f;
  static constexpr int kHitBoxLayer = 0;

  // A hit collider: its object's name, its centre above the feet and its size.
  struct Box {
    const char* name;
    engine::Vec3 center, size;
  };
  static constexpr std::array<Box, 1> kHead{{{"Head", {0.f, 1.75f, 0.f}, {0.3f, 0.3f, 0.3f}}}};
  static constexpr std::array<Box, 1> kTorso{{{"Torso", {0.f, 1.25f, 0.f}, {0.5f, 0.7f, 0.3f}}}};
  static constexpr std::array<Box, 4> kLimbs{{{"LeftArm", {-0.35f, 1.25f, 0.f}, {0.2f, 0.7f, 0.2f}},
                                              {"RightArm", {0.35f, 1.25f, 0.f}, {0.2f, 0.7f, 0.2f}},
                                              {"LeftLeg", {-0.13f, 0.45f, 0.f}, {0.24f, 0.9f, 0.25f}},
                                              {"RightLeg", {0.13f, 0.45f, 0.f}, {0.24f, 0.9f, 0.25f}}}};
  static void Register(engine::Engine& engine);
};
