// A zone door of a campaign level: armed by the zone before it (component and trigger volume on), it
// opens when the player stands in its volume and switches on what lies behind it.
//
// Callers may rely on: while the door component is on and a collider tagged "Player" stays in its
// volume (every physics step), the animator's bool "open" becomes true, nextToActive is switched on
// when set, the door sound plays and the volume goes off, so the door acts once per arming. A closed
// door (MonsterSpawnerManager::CloseDoors: "open" false, volume and component off) ignores the player.
#pragma once

#include <memory>

#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"

class DoorManager : public engine::Component {
 public:
  engine::Ref<anim::Animator> animator;
  engine::Ref<engine::GameObject> nextToActive;
  engine::Ref<audio::AudioSource> audio;
  engine::Ref<physics::Collider> collider;

  void OnTriggerStay(physics::Collider& other) override;
  // "open" false, trigger volume off, component off.
  void Close();

  // A door's animator controller: the bool "open" and the states "Closed" and "Open" between which it
  // switches.
  static std::shared_ptr<const anim::AnimatorController> Controller();
};
