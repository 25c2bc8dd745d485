// Test helpers: objects with colliders in a fresh engine, and a component that journals the physics
// callbacks it receives.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collision.h"
#include "platform/physics/ControllerColliderHit.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"
#include "tests/support/Journal.h"

namespace physicstest {

using engine::Vec3;

inline physics::BoxCollider* Box(engine::Engine& e, const std::string& name, const Vec3& pos,
                                 const Vec3& size, bool isStatic = true) {
  engine::GameObject* go = e.CreateGameObject(name);
  // The object is posed before the collider is added: a static collider keeps the pose it entered
  // the world with until RefreshPose, so a later move would go unseen.
  go->transform().setPosition(pos);
  auto* box = go->AddComponent<physics::BoxCollider>();
  box->setSize(size);
  box->setStatic(isStatic);
  return box;
}

// Leaves the static flag at the collider's default and adds no body; Ball builds on this.
inline physics::SphereCollider* Sphere(engine::Engine& e, const std::string& name, const Vec3& pos,
                                       float radius) {
  engine::GameObject* go = e.CreateGameObject(name);
  go->transform().setPosition(pos);
  auto* s = go->AddComponent<physics::SphereCollider>();
  s->setRadius(radius);
  return s;
}

// A box trigger volume, static as level triggers are.
inline physics::BoxCollider* TriggerBox(engine::Engine& e, const std::string& name, const Vec3& pos,
                                        const Vec3& size) {
  physics::BoxCollider* box = Box(e, name, pos, size, true);
  box->setTrigger(true);
  return box;
}

// A sphere on a body of its own.
inline physics::RigidBody* Ball(engine::Engine& e, const std::string& name, const Vec3& pos, float radius,
                                bool kinematic) {
  physics::SphereCollider* s = Sphere(e, name, pos, radius);
  auto* rb = s->gameObject().AddComponent<physics::RigidBody>();
  rb->setKinematic(kinematic);
  // The body is returned, not the sphere; a test that needs the collider asks the body for it with
  // GetComponent.
  return rb;
}

using Journal = testsupport::Journal;

// Journals "<id>.Enter(<other object>)" and so on.
class Listener : public engine::Component {
 public:
  // With stays off, just the Stay lines are dropped; enters and exits are still journaled.
  Listener(Journal& j, std::string id, bool stays = true) : j_(j), id_(std::move(id)), stays_(stays) {}
  void OnTriggerEnter(physics::Collider& other) override {
    // The name is that of the object holding the collider, so a collider on a child shows the
    // child's name and not that of the body's object.
    j_.lines.push_back(id_ + ".Enter(" + other.name() + ")");
  }
  void OnTriggerStay(physics::Collider& other) override {
    if (stays_) j_.lines.push_back(id_ + ".Stay(" + other.name() + ")");
  }
  void OnTriggerExit(physics::Collider& other) override {
    j_.lines.push_back(id_ + ".Exit(" + other.name() + ")");
  }
  void OnCollisionEnter(const physics::Collision& c) override {
    j_.lines.push_back(id_ + ".Collision(" + c.collider->name() + ")");
    // A later collision overwrites this copy, whereas the controller hits below pile up in order.
    last = c;
  }
  void OnControllerColliderHit(const physics::ControllerColliderHit& hit) override {
    j_.lines.push_back(id_ + ".Hit(" + hit.collider->name() + ")");
    hits.push_back(hit);
  }
  physics::Collision last;
  std::vector<physics::ControllerColliderHit> hits;

 private:
  // A reference, so the journal must outlive the listener. The tests in ColliderTest.cpp declare
  // it before the Engine, which is therefore destroyed first.
  Journal& j_;
  std::string id_;
  bool stays_;
};

}  // namespace physicstest
