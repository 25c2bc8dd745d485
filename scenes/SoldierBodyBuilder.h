// The third-person body of a soldier built from its data (SoldierBodyData): what an artist's model and
// an editor's ragdoll wizard would have left on the soldier's model object, written in code.
//
// Build creates under `model` (inside a construction scope, so Awake runs on the wired body):
// - the skeleton's bones as child objects in file order, at their rest poses;
// - on `model`: the Animator playing the body's controller, the body's clip player and its
//   SoldierAnimation (added when absent), wired to the animator, the spine bones, the clip sets and
//   the ragdoll;
// - a RigidBody and its collider on every ragdoll bone, kinematic and without gravity, both switched off
//   (the body is alive: the pieces follow the bones outside the physics world; SoldierAnimation's death
//   switches them on), each but the first tied by a Joint to the piece above it;
// - "aimTarget" under `viewCamera` at the body's aim point (the camera's space; under `model` when
//   there is no camera), which is the point the chest turns to.
// Callers may rely on: nothing throws for a body that passed its checks.
#pragma once

class SoldierAnimation;
class SoldierBodyData;

namespace engine {
class Engine;
class GameObject;
class Transform;
}  // namespace engine

class SoldierBodyBuilder {
 public:
  static SoldierAnimation* Build(engine::Engine& engine, engine::GameObject& model,
                                 const SoldierBodyData& body, engine::Transform* viewCamera);
};
