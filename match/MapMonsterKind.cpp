/*
 * Checks and builds the "Monster" object. Check limits each field that a map gives, while Build
 * supplies the defaults for those left out, so a default and its range must be kept in step across
 * the two. Build sets up the agent, animator and sound on the target, adds the two child objects,
 * and then adds the Monster and hands it those parts.
 */
#include "match/MapMonsterKind.h"

#include <memory>

#include "ai/Monster.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/DataChecks.h"
#include "platform/engine/Engine.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"

void MapMonsterKind::Check(const engine::DataNode& f) {
  engine::data::OnlyKeys(f, {"regularSpeed", "runSpeed", "regularAnimSpeed", "runAnimSpeed", "maxNavDistance",
                             "eyeHeight", "takipteKal"});
  for (const char* key : {"regularSpeed", "runSpeed"}) {
    if (f.Has(key)) f[key].Float(0.f, 50.f);
  }
  for (const char* key : {"regularAnimSpeed", "runAnimSpeed"}) {
    if (f.Has(key)) f[key].Float(0.f, 10.f);
  }
  if (f.Has("maxNavDistance")) f["maxNavDistance"].Float(0.1f, 1000.f);
  if (f.Has("eyeHeight")) f["eyeHeight"].Float(0.f, 10.f);
  // The value is dropped; only the read matters here.
  f.BoolOr("takipteKal", true);
}

void MapMonsterKind::Build(const MapObject& object, engine::GameObject& target) {
  const engine::DataNode f = object.fields();
  engine::Engine& e = target.engine();
  target.AddComponent<nav::NavMeshAgent>();
  auto controller = std::make_shared<anim::AnimatorController>(object.name + " Controller");
  controller->AddParameter({"velocity", anim::ParameterType::Float});
  // By position: name, clip, length, loop. The state has no clip, only a length of 1, and it
  // loops.
  controller->AddState({"Walk", nullptr, 1.f, true});
  target.AddComponent<anim::Animator>()->setController(std::move(controller));
  target.AddComponent<audio::AudioSource>();

  engine::GameObject* growl = e.CreateGameObject("Growl", &target.transform());
  engine::GameObject* eyes = e.CreateGameObject("eyes", &target.transform());
  // The offset is local, so the eyes move with the creature; at the default they sit 1.6 above its
  // origin.
  eyes->transform().setLocalPosition({0.f, f.FloatOr("eyeHeight", 1.6f), 0.f});
  auto* sphere = eyes->AddComponent<physics::SphereCollider>();
  sphere->setRadius(0.2f);
  sphere->setTrigger(true);
  // Kinematic: the sphere follows its transform and is not pushed by forces or gravity.
  eyes->AddComponent<physics::RigidBody>()->setKinematic(true);

  auto* monster = target.AddComponent<Monster>();
  monster->eyes = &eyes->transform();
  monster->growl = growl->AddComponent<audio::AudioSource>();
  monster->regularSpeed = f.FloatOr("regularSpeed", 2.f);
  monster->runSpeed = f.FloatOr("runSpeed", 5.f);
  monster->regularAnimSpeed = f.FloatOr("regularAnimSpeed", 1.f);
  monster->runAnimSpeed = f.FloatOr("runAnimSpeed", 1.5f);
  monster->maxNavDistance = f.FloatOr("maxNavDistance", 50.f);
  monster->takipteKal = f.BoolOr("takipteKal", true);
}
