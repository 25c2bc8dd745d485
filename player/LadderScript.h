// A ladder volume: a soldier that enters it climbs (its movement takes the volume as its ladder), one
// that leaves it stops climbing. The volume's up axis is the climbing direction.
//
// Callers may rely on: the box collider on the object becomes a trigger when the volume starts; only
// colliders tagged "Player" count, and each enter and exit goes to the movement component of the very
// soldier that entered or left, so a remote copy passing through never takes or ends the local
// soldier's climb (remote copies have their movement switched off, so the volume changes nothing for
// them).
#pragma once

#include "platform/engine/Component.h"

class LadderScript : public engine::Component {
 public:
  void Start() override;
  void OnTriggerEnter(physics::Collider& other) override;
  void OnTriggerExit(physics::Collider& other) override;
};
