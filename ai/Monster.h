// A self-contained hunting creature: it roams the navigation mesh, notices the player by line of
// sight, chases at a higher speed and falls back to searching. It has no event hub and no health.
//
// Callers may rely on:
// - `state` is one of "idle", "walk", "search", "chase", "hunt" ("kill" is honoured when set from
//   outside: no sight check turns it into a chase). Each frame runs the steps idle, walk, search,
//   chase, hunt in that order, each seeing the state the step before left.
// - Roaming points are drawn inside a sphere of radius `alertless` around the monster (around the
//   player while `highAlert` is set, the radius growing by 5 each time; past 20 the alert ends and the
//   normal speeds return), then snapped to the mesh within `maxNavDistance`; a point with no mesh
//   near it sends the agent nowhere and the monster searches again from where it stands.
// - CheckSight (from PlayerForAI, and at the end of a hunt) starts a chase only while `alive` and when
//   the first solid collider on the line from `eyes` to the player belongs to an object named
//   "Player"; anything else in between blocks it (triggers never do).
// - Without its agent, animator or player the monster does nothing, with one warning; without `eyes`
//   it never sees; a missing growl or footstep source is silent.
#pragma once

#include <string>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/nav/NavMeshAgent.h"
#include "player/props/MissingPart.h"

class Monster : public engine::Component {
 public:
  engine::Ref<engine::GameObject> player;
  std::vector<audio::ClipRef> footSounds;
  engine::Transform* eyes = nullptr;  // a child of the monster's object: it goes with the monster
  engine::Ref<audio::AudioSource> growl;
  float regularSpeed = 3.5f;
  float runSpeed = 6.f;
  float regularAnimSpeed = 1.f;
  float runAnimSpeed = 1.5f;
  float maxNavDistance = 50.f;

  engine::Ref<audio::AudioSource> sound;
  engine::Ref<anim::Animator> anim;
  engine::Ref<nav::NavMeshAgent> nav;

  std::string state = "idle";
  bool alive = true;
  float wait = 0.f;
  bool highAlert = false;
  float alertless = 50.f;
  bool takipteKal = true;

  void Start() override;
  void Update() override;
  // The walk and run clips' footstep event: entry `_num` of footSounds on `sound` (out of range: none).
  void FootStep(int _num);
  void CheckSight();

 private:
  bool Ready();
  bool Arrived() const;
  void Roam();
  MissingPart missing_;
};
