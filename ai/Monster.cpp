/*
 * Drives one creature as a state machine kept in a string. Start collects the parts and Ready
 * gates the frame steps on them. Roam picks a destination, Arrived ends a walk or hunt in a timed
 * search, and the search leads back to roaming. CheckSight, called from outside as well as here,
 * is the one way into a chase.
 */
#include "ai/Monster.h"

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/nav/NavWorld.h"
#include "platform/physics/Physics.h"

namespace {
constexpr float kSearchSeconds = 2.f;
constexpr float kAlertStep = 5.f;
constexpr float kAlertEnd = 20.f;
constexpr float kLostDistance = 10.f;
}  // namespace

void Monster::Start() {
  sound = GetComponent<audio::AudioSource>();
  anim = GetComponent<anim::Animator>();
  nav = GetComponent<nav::NavMeshAgent>();
  // A placed monster names no player: it hunts the object called "Player" present when it starts.
  if (!player) player = engine().Find("Player");
  if (nav) nav->speed = regularSpeed;
  if (anim) anim->setSpeed(regularAnimSpeed);
}

bool Monster::Ready() {
  // Tests in a fixed order and names just the first part missing: without agent and player, the
  // agent is reported.
  const char* part = !nav ? "navigation agent" : !anim ? "animator" : !player ? "player" : nullptr;
  if (part == nullptr) return true;
  missing_.Report(*this, "Monster", part);
  return false;
}

void Monster::FootStep(int _num) {
  if (!sound || _num < 0 || _num >= static_cast<int>(footSounds.size())) return;
  sound->clip = footSounds[static_cast<std::size_t>(_num)];
  sound->Play();
}

void Monster::CheckSight() {
  if (!alive || !eyes || !Ready()) return;
  physics::RaycastHit hit;
  if (!physics::Physics::Linecast(eyes->position(), player->transform().position(), hit)) return;
  if (hit.gameObject() == nullptr || hit.gameObject()->name() != "Player") return;
  engine::Debug::Log("Hit Player");
  // Tested after the log line, so a sighting during "kill" is logged but changes neither speed nor
  // state.
  if (state == "kill") return;
  state = "chase";
  // The run speed outlasts the chase: it holds through the hunt until Roam ends the alert.
  nav->speed = runSpeed;
  anim->setSpeed(runAnimSpeed);
  if (growl) {
    growl->pitch = 1.2f;
    growl->Play();
  }
}

bool Monster::Arrived() const {
  // While a new path is pending, the remaining distance is no proof of arrival.
  return nav->remainingDistance() <= nav->stoppingDistance && !nav->pathPending();
}

void Monster::Roam() {
  const engine::Vec3 offset = engine::Random::insideUnitSphere() * alertless;
  engine::Vec3 around = transform().position();
  if (highAlert) {
    around = player->transform().position();
    // The offset above used the radius before this growth: starting at 5, alert roams draw within
    // 5, 10, 15 and 20, and the fourth raises it to 25 and ends the alert.
    alertless += kAlertStep;
    if (alertless > kAlertEnd) {
      highAlert = false;
      nav->speed = regularSpeed;
      anim->setSpeed(regularAnimSpeed);
    }
  }
  nav::NavMeshHit hit;
  if (nav::SamplePosition(around + offset, maxNavDistance, hit)) nav->SetDestination(hit.position);
  state = "walk";
}

void Monster::Update() {
  if (!Ready()) return;
  if (alive) {
    anim->SetFloat("velocity", engine::Magnitude(nav->velocity()));
    if (state == "idle") Roam();
  }
  if (state == "walk" && Arrived()) {
    state = "search";
    wait = kSearchSeconds;
  }
  if (state == "search") {
    if (wait > 0.f) {
      wait -= engine::Time::deltaTime();
    } else {
      state = "idle";
    }
  }
  if (state == "chase") {
    const engine::Vec3 target = player->transform().position();
    nav->SetDestination(target);
    // While takipteKal is set, distance never ends a chase. Otherwise the hunt heads for the
    // position set just above, the last one known.
    if (!takipteKal && engine::Distance(transform().position(), target) > kLostDistance) state = "hunt";
  }
  if (state == "hunt" && Arrived()) {
    state = "search";
    wait = kSearchSeconds;
    highAlert = true;
    alertless = kAlertStep;
    // Comes after the search state is set, so that a sighting here can replace it with "chase".
    CheckSight();
  }
}
