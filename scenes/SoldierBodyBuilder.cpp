/*
 * Turns body data into an object tree in one pass: the bones, then the ragdoll pieces on them,
 * then the animation wiring and the aim target. The indices in the data are positions in lists
 * filled earlier in the same call, so the order of these steps and of the data's entries matters.
 * They are used without a range check, which makes a checked body a precondition.
 */
#include "scenes/SoldierBodyBuilder.h"

#include "platform/anim/Animator.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/engine/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Joint.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"
#include "player/SoldierAnimation.h"
#include "player/SoldierBodyData.h"

namespace {

using Piece = SoldierBodyData::Piece;

physics::Collider* AddShape(engine::GameObject& bone, const Piece& p) {
  physics::Collider* collider = nullptr;
  switch (p.shape) {
    case Piece::Shape::Box: {
      auto* box = bone.AddComponent<physics::BoxCollider>();
      box->setSize(p.size);
      collider = box;
      break;
    }
    case Piece::Shape::Sphere: {
      auto* sphere = bone.AddComponent<physics::SphereCollider>();
      sphere->setRadius(p.radius);
      collider = sphere;
      break;
    }
    case Piece::Shape::Capsule: {
      auto* capsule = bone.AddComponent<physics::CapsuleCollider>();
      capsule->setRadius(p.radius);
      capsule->setHeight(p.height);
      capsule->setDirection(p.axis);
      collider = capsule;
      break;
    }
  }
  // The centre is common to all shapes and goes through the base class. A shape added to the enum
  // needs its own case above, or the pointer is still null here.
  collider->setCenter(p.center);
  return collider;
}

}  // namespace

SoldierAnimation* SoldierBodyBuilder::Build(engine::Engine& e, engine::GameObject& model,
                                            const SoldierBodyData& body, engine::Transform* viewCamera) {
  // Held until the function returns, because the wiring of the animation component runs to the
  // last lines.
  engine::Engine::ConstructionScope scope(e);
  std::vector<engine::GameObject*> bones;
  for (const SoldierBodyData::Bone& b : body.bones()) {
    // A negative parent puts the bone directly under the model. Any other parent must come earlier
    // in the data: bone 2 with parent 1 finds bones[1], while parent 3 would read past the end.
    engine::Transform* parent =
        b.parent < 0 ? &model.transform() : &bones[static_cast<std::size_t>(b.parent)]->transform();
    engine::GameObject* go = e.CreateGameObject(b.name, parent);
    go->transform().setLocalPosition(b.position);
    go->transform().setLocalEulerAngles(b.rotation);
    bones.push_back(go);
  }

  std::vector<physics::RigidBody*> pieces;
  // The soldier template adds this component beforehand and keeps a pointer to it, so a second one
  // would take the wiring away from the one in use.
  auto* soldier = model.GetComponent<SoldierAnimation>();
  if (!soldier) soldier = model.AddComponent<SoldierAnimation>();
  for (const Piece& p : body.ragdoll()) {
    engine::GameObject& bone = *bones[static_cast<std::size_t>(p.bone)];
    physics::Collider* collider = AddShape(bone, p);
    auto* rb = bone.AddComponent<physics::RigidBody>();
    rb->setMass(p.mass);
    rb->setKinematic(true);
    rb->setUseGravity(false);
    // Alive: the pieces follow the bones outside the physics world; a death puts them in.
    rb->setEnabled(false);
    collider->setEnabled(false);
    // joinedTo counts ragdoll pieces, not bones: if piece 1 sits on bone 4 and has joinedTo 0, it
    // is tied to pieces[0], whatever bone that is on. A negative value means no joint.
    if (p.joinedTo >= 0) {
      auto* joint = bone.AddComponent<physics::Joint>();
      joint->setConnectedBody(pieces[static_cast<std::size_t>(p.joinedTo)]);
      joint->setSwingLimit(p.swing);
      joint->setTwistLimit(p.twist);
    }
    pieces.push_back(rb);
    soldier->ragdollObjeleri.emplace_back(rb);
  }

  auto* animator = model.AddComponent<anim::Animator>();
  animator->setController(body.controller());
  model.AddComponent<anim::ClipPlayer>()->setPlayAutomatically(false);
  soldier->playerAnimator = animator;
  soldier->spine1 = bones[static_cast<std::size_t>(body.spine1())];
  soldier->spine2 = bones[static_cast<std::size_t>(body.spine2())];
  body.ApplyClips(*soldier);

  // Under the camera the target moves with the view; under the model it follows only the body.
  engine::GameObject* aim = e.CreateGameObject("aimTarget", viewCamera ? viewCamera : &model.transform());
  aim->transform().setLocalPosition(body.aimTarget());
  soldier->aimTarget = aim;
  return soldier;
}
