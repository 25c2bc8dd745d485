// The placed-object kind "Monster" (a roaming creature hunting the player; see ai/Monster.h), whose row
// MapObjectKinds' table holds: its field check and builder.
//
// Fields (all optional): "regularSpeed" and "runSpeed" (agent speeds, 0..50, defaults 2 and 5),
// "regularAnimSpeed" and "runAnimSpeed" (animator speeds, 0..10, defaults 1 and 1.5), "maxNavDistance"
// (0.1..1000, default 50), "eyeHeight" (0..10, default 1.6), "takipteKal" (bool, default true: a chase
// never ends).
//
// Built with a navigation agent, an animator whose controller has the float "velocity" and one
// looping state "Walk", a footstep audio source, a child "Growl" with its own source, and a child
// "eyes" at eye height carrying a small kinematic trigger sphere, so that entering the player's trigger
// (PlayerForAI) prompts a sight check. The monster hunts the object named "Player" present when it
// starts.
#pragma once

#include "match/MapData.h"

namespace engine {
class GameObject;
}

class MapMonsterKind {
 public:
  static void Check(const engine::DataNode& fields);
  static void Build(const MapObject& object, engine::GameObject& target);
};
