/*
 * Drives the local soldier by synthetic touches and prints what happens. Each call of Frame first
 * follows the kill camera, then either lifts the fingers or steers: a new life builds a route, the
 * fingers go down, and later frames turn the current route step into a stick position and a look
 * slide. Steering works from state kept between frames: the route and its step, a cached waypoint,
 * and the last position sent for each finger. Those positions must match what the touch screen was
 * last told, since the next move is computed from them.
 */
#include "app/play/TouchPilot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/settings/GameSettings.h"
#include "match/RoomController.h"
#include "match/RoomUI.h"
#include "match/SpawnManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/input/Touchscreen.h"
#include "platform/nav/NavWorld.h"
#include "platform/net/Net.h"
#include "player/FPSController.h"
#include "player/FPSMouseLook.h"
#include "player/FPSWeapon.h"
#include "player/PlayerNetwork.h"
#include "player/PlayerWeapons.h"

using engine::Vec2;
using engine::Vec3;
using net::Net;

namespace {

constexpr float kClimbPitch = 20.f;    // looking up the ladder while climbing
constexpr float kWalkPitch = -5.f;     // a little below the horizon while walking
constexpr float kLookMargin = 20.f;    // pixels kept from the look area's edges
constexpr float kPathEvery = 1.f;      // seconds between path searches
constexpr float kFacing = 10.f;        // degrees: facing the ladder
constexpr float kTrapDamage = 5000.f;  // past any health and armour

// Takes an int because Goal is private to TouchPilot and cannot be named here. The numbers follow
// the order in which Goal declares its values, so reordering that enum means changing these cases
// too.
const char* GoalName(int goal) {
  switch (goal) {
    case 0: return "the ladder's foot";
    case 1: return "the climb";
    case 2: return "the ladder's top";
    case 3: return "the other team's spawn area";
    default: return "our spawn area";
  }
}

Vec3 Flat(Vec3 v) {
  v.y = 0.f;
  return v;
}

// Averages the positions of the references that still resolve; empty ones count neither in the sum
// nor in n. Points at (0, 0, 0) and (4, 0, 8) plus one empty reference give (2, 0, 4). With no
// usable point it returns `otherwise`, which also avoids dividing by zero.
Vec3 Centre(const std::vector<engine::Ref<engine::GameObject>>& points, const Vec3& otherwise) {
  Vec3 sum(0.f);
  int n = 0;
  for (const auto& ref : points) {
    if (const engine::GameObject* p = ref.get()) {
      sum = sum + p->transform().position();
      ++n;
    }
  }
  return n ? sum * (1.f / static_cast<float>(n)) : otherwise;
}

// The pitch of the soldier's view camera (positive looks up).
float Pitch(const PlayerNetwork& soldier) {
  const FPSController* move = soldier.fpsController.get();
  const engine::GameObject* cam = move ? move->playerCamera.get() : nullptr;
  const FPSMouseLook* look = cam ? cam->GetComponent<FPSMouseLook>() : nullptr;
  return look ? look->rotationY : 0.f;
}

}  // namespace

// The camera is watched before any early return, because its flight happens while the soldier is
// dead.
void TouchPilot::Frame(RoomController& rc) {
  WatchCamera(rc);
  PlayerNetwork* soldier = rc.ourPlayer.get();
  const bool alive = soldier && soldier->gameObject().activeInHierarchy() && !soldier->playerKilled;
  // Compares with last frame's alive_, so a death prints once, on the frame it is first seen.
  if (alive_ && soldier && soldier->playerKilled) {
    std::printf("pilot: \"%s\" is dead at (%.2f, %.2f, %.2f)\n", soldier->gameObject().name().c_str(),
                soldier->transform().position().x, soldier->transform().position().y,
                soldier->transform().position().z);
  }
  alive_ = alive;
  if (!alive || rc.currentGameStatus != 0 || GameSettings::menuOpened) {
    Lift();
    // Forgetting the life only at death makes a respawn plan afresh even if it reuses the same
    // object. After a menu or a round's end the pointer still matches, so the soldier resumes its
    // route where it stopped.
    if (!alive) life_ = nullptr;
    return;
  }
  if (life_ != &soldier->gameObject()) NewLife(rc, *soldier);
  // Placing the fingers takes a frame of its own, so the touch begins at its home position before
  // Steer moves it.
  if (!fingersDown_) {
    PlaceFingers(rc);
    return;
  }
  Steer(*soldier);
  Report(*soldier);
}

void TouchPilot::NewLife(RoomController& rc, PlayerNetwork& soldier) {
  life_ = &soldier.gameObject();
  diedOnce_ = false;
  const Vec3 here = soldier.transform().position();
  // The network property decides the team; the soldier's own field counts only when the property
  // is absent.
  const bool teamB = PlayerNetwork::PropInt(Net::LocalPlayer(), "Team").value_or(soldier.playerTeam) == 2;
  ownSpawn_ = Centre(teamB ? rc.teamBSpawnPoints : rc.teamASpawnPoints, here);
  otherSpawn_ = Centre(teamB ? rc.teamASpawnPoints : rc.teamBSpawnPoints, here);
  route_.clear();
  const SpawnManager* spawns = SpawnManager::Static();
  // The first ladder that climbs up from the soldier's level (the canal's lead down into the water).
  const engine::GameObject* ladder = nullptr;
  // The conditional yields a temporary copy of the list, empty without a spawn manager. `ladder`
  // keeps the object's address, not an element's, so it outlives the copy.
  for (const auto& ref : spawns ? spawns->Ladders : std::vector<engine::Ref<engine::GameObject>>{}) {
    if (ref && ref->transform().position().y > here.y + 1.f) {
      ladder = ref.get();
      break;
    }
  }
  if (ladder) {
    // Climbing moves along the ladder's forward, into what it leans on: the foot is in front of it.
    const engine::Transform& t = ladder->transform();
    const Vec3 in = engine::Normalized(Flat(t.forward()));
    // All three ladder points take the soldier's starting height. For a ladder at (10, 4, 20)
    // facing +z and a soldier at height 0, the foot is (10, 0, 18.5), the climb point (10, 0, 23)
    // and the top (10, 0, 21.5). The climb point lies well past the ladder so that the heading
    // stays steady while the soldier is on it.
    const Vec3 foot = Vec3(t.position().x, here.y, t.position().z) - in * 1.5f;
    route_.push_back({Goal::LadderFoot, foot});
    route_.push_back({Goal::Climb, Vec3(t.position().x, here.y, t.position().z) + in * 3.f});
    route_.push_back({Goal::LadderTop, Vec3(t.position().x, here.y, t.position().z) + in * 1.5f});
  }
  route_.push_back({Goal::OtherSpawn, otherSpawn_});
  route_.push_back({Goal::OwnSpawn, ownSpawn_});
  step_ = 0;
  pathTime_ = -1;
  onLadder_ = wasOnLadder_ = false;
  const Vec3& p = route_[0].point;
  std::printf("pilot: heading for %s (%.1f, %.1f, %.1f)\n", GoalName(static_cast<int>(route_[0].goal)), p.x,
              p.y, p.z);
}

void TouchPilot::PlaceFingers(RoomController& rc) {
  const float w = static_cast<float>(engine::Screen::width());
  const float h = static_cast<float>(engine::Screen::height());
  const RoomUI* ui = rc.GetComponent<RoomUI>();
  const TouchMovements::Rect area = ui ? ui->moveTouch.defaultArea : TouchMovements::Rect{};
  stickHome_ = Vec2(area.x + area.width * 0.5f, area.y + area.height * 0.5f);
  lookHome_ = Vec2(w * 0.75f, h * 0.5f);
  stickAt_ = stickHome_;
  lookAt_ = lookHome_;
  input::Touchscreen& screen = input::Touchscreen::Current();
  screen.Down(kStickFinger, stickHome_);
  screen.Down(kLookFinger, lookHome_);
  fingersDown_ = true;
  std::printf("pilot: fingers down on a %.0f x %.0f screen: stick at (%.0f, %.0f), look at (%.0f, %.0f)\n", w,
              h, stickHome_.x, stickHome_.y, lookHome_.x, lookHome_.y);
}

// Does nothing when the fingers are already up, so Frame can call it on every idle frame without
// sending repeated releases.
void TouchPilot::Lift() {
  if (!fingersDown_) return;
  input::Touchscreen& screen = input::Touchscreen::Current();
  screen.Up(kStickFinger);
  screen.Up(kLookFinger);
  fingersDown_ = false;
}

// Returns the cached point until kPathEvery seconds have passed; a negative pathTime_ forces a new
// search. The goal itself is stored first, so each early return below leaves a straight line to
// it.
Vec3 TouchPilot::Waypoint(const Vec3& from) {
  const Vec3 goal = route_[step_].point;
  const double now = Net::Time();
  if (pathTime_ >= 0 && now - pathTime_ < kPathEvery) return waypoint_;
  pathTime_ = now;
  waypoint_ = goal;
  // The climb goes straight at the ladder; elsewhere the navigation mesh finds the way round.
  if (route_[step_].goal == Goal::Climb) return waypoint_;
  const nav::NavMesh* mesh = game_.Service<nav::NavWorld>().navMesh();
  if (!mesh) return waypoint_;
  const nav::NavPath path = mesh->CalculatePath(from, goal);
  if (path.status != nav::PathStatus::Complete) return waypoint_;
  for (const Vec3& corner : path.corners) {
    // Skips corners within half a metre horizontally, such as the path's own start, which would
    // give no usable direction.
    if (engine::Distance(Flat(corner), Flat(from)) > 0.5f) {
      waypoint_ = corner;
      break;
    }
  }
  return waypoint_;
}

// Past the last step it goes back to the second to last, so the two spawn areas alternate: with a
// ladder, steps 0 to 4 run once and then 3 and 4 repeat. NewLife always adds both spawn steps, so
// size() - 2 cannot wrap below zero.
void TouchPilot::NextGoal(PlayerNetwork& soldier) {
  const Goal reached = route_[step_].goal;
  if (reached == Goal::OtherSpawn && !diedOnce_) {
    diedOnce_ = true;
    ScriptedDeath(soldier);
  }
  // After the ladder the soldier walks between the two spawn areas.
  step_ = step_ + 1 < route_.size() ? step_ + 1 : route_.size() - 2;
  // Drops the cached waypoint, which would otherwise steer toward the old goal for up to a second.
  pathTime_ = -1;
  const Vec3& p = route_[step_].point;
  std::printf("pilot: heading for %s (%.1f, %.1f, %.1f)\n", GoalName(static_cast<int>(route_[step_].goal)),
              p.x, p.y, p.z);
}

void TouchPilot::Steer(PlayerNetwork& soldier) {
  const engine::Transform& t = soldier.transform();
  const Vec3 pos = t.position();
  const FPSController* move = soldier.fpsController.get();
  onLadder_ = move && move->currentLadder;
  if (onLadder_ != wasOnLadder_) {
    std::printf("pilot: %s the ladder at height %.2f\n", onLadder_ ? "on" : "off", pos.y);
    wasOnLadder_ = onLadder_;
    // Leaving the ladder ends the climb only when more than 2 m above the starting height. A
    // soldier who slips off lower keeps the Climb goal and tries again.
    if (!onLadder_ && route_[step_].goal == Goal::Climb && pos.y > route_[step_].point.y + 2.f) {
      NextGoal(soldier);
      return;
    }
  }
  const Goal goal = route_[step_].goal;
  const Vec3 target = Waypoint(pos);
  const Vec3 d = Flat(target - pos);
  // Arrival is measured to the goal, not to the path corner, and ignores height. Climb is excluded
  // because it ends on leaving the ladder.
  const float dist = engine::Magnitude(Flat(route_[step_].point - pos));
  if (goal != Goal::Climb && dist < kArrived) {
    NextGoal(soldier);
    return;
  }
  // The signed angle from the soldier's forward to the waypoint: 0 is straight ahead, positive is
  // to the right. A waypoint directly to the right gives 90 degrees and a push of (1, 0).
  const float e = std::atan2(glm::dot(d, Flat(t.right())), glm::dot(d, Flat(t.forward())));
  const float eDeg = e * engine::kRad2Deg;

  input::Touchscreen& screen = input::Touchscreen::Current();
  // The stick: toward the waypoint in the soldier's own frame; the climb holds it forward once the
  // soldier faces the ladder (turning while pushed would walk it round the ladder's side).
  Vec2 push(std::sin(e), std::cos(e));
  if (goal == Goal::Climb) push = onLadder_ || std::abs(eDeg) < kFacing ? Vec2(0.f, 1.f) : Vec2(0.f);
  const Vec2 stick = stickHome_ + push * RoomUI::kStickRange;
  if (glm::length(stick - stickAt_) > 0.5f) {
    screen.Move(kStickFinger, stick);
    stickAt_ = stick;
  }

  // The look: turn toward the waypoint and bring the view to the goal's pitch.
  const float pitchGoal = goal == Goal::Climb ? kClimbPitch : kWalkPitch;
  // Proportional turning with a cap: an error of 10 degrees slides 6 pixels, while 90 degrees
  // would give 54 and is cut to 20. The cap takes effect from about 33 degrees.
  const Vec2 slide(std::clamp(eDeg * kTurnGain, -kMaxLookPixels, kMaxLookPixels),
                   std::clamp((pitchGoal - Pitch(soldier)) * kTurnGain, -kMaxLookPixels, kMaxLookPixels));
  if (std::abs(slide.x) + std::abs(slide.y) < 0.5f) return;
  const Vec2 next = lookAt_ + slide;
  const float w = static_cast<float>(engine::Screen::width());
  const float h = static_cast<float>(engine::Screen::height());
  // Keeps the look finger inside the right half of the screen. At 1280 x 720 it starts at (960,
  // 360) and may range over x 660 to 1260 and y 20 to 700.
  if (next.x < w * 0.5f + kLookMargin || next.x > w - kLookMargin || next.y < kLookMargin ||
      next.y > h - kLookMargin) {
    // Out of room: lift the thumb and put it down again at its place (the look pauses a frame).
    screen.Up(kLookFinger);
    screen.Down(kLookFinger, lookHome_);
    lookAt_ = lookHome_;
    return;
  }
  screen.Move(kLookFinger, next);
  lookAt_ = next;
}

void TouchPilot::ScriptedDeath(PlayerNetwork& soldier) {
  std::printf("script: a trap hits \"%s\" for %.0f (standing in for the bots' fire)\n",
              soldier.gameObject().name().c_str(), kTrapDamage);
  soldier.DamageGhost({kTrapDamage}, soldier.transform().position());
}

void TouchPilot::Report(PlayerNetwork& soldier) {
  const int second = static_cast<int>(Net::Time());
  // Prints on the first steered frame of each whole second of network time, so nothing is reported
  // while the fingers are up.
  if (second == reportSecond_) return;
  reportSecond_ = second;
  const Vec3 p = soldier.transform().position();
  const FPSController* move = soldier.fpsController.get();
  const PlayerWeapons* weapons = soldier.playerWeapons.get();
  const FPSWeapon* gun = weapons ? weapons->currentSelectedWeapon.get() : nullptr;
  const std::string inHand = gun ? "gun \"" + gun->gameObject().name() + "\"" : "no gun in hand";
  std::printf("pilot: (%.2f, %.2f, %.2f) movementState %d, yaw %.1f, pitch %.1f, fov %.0f, %s\n", p.x, p.y,
              p.z, move ? move->movementState : -1, soldier.transform().eulerAngles().y, Pitch(soldier),
              GameSettings::currentFOV, inHand.c_str());
}

void TouchPilot::WatchCamera(RoomController& rc) {
  const FPSMouseLook* look = rc.cameraMouseLook.get();
  const engine::GameObject* target = look ? look->target.get() : nullptr;
  if (!look || !target) {
    flying_ = false;
    return;
  }
  const Vec3 at = look->transform().position();
  const float away = engine::Distance(at, target->transform().position());
  if (!look->reachedTarget) {
    const double now = Net::Time();
    // The first frame of a flight prints at once, later ones at least 0.25 seconds apart. flying_
    // also lets the arrival line below print once, and only after a flight that was seen.
    if (!flying_ || now - cameraPrint_ >= 0.25) {
      std::printf("camera: flies to \"%s\", at (%.2f, %.2f, %.2f), %.2f m from it\n", target->name().c_str(),
                  at.x, at.y, at.z, away);
      cameraPrint_ = now;
    }
    flying_ = true;
    return;
  }
  if (flying_) {
    std::printf("camera: orbits \"%s\" at %.2f m, from (%.2f, %.2f, %.2f)\n", target->name().c_str(), away,
                at.x, at.y, at.z);
  }
  flying_ = false;
}
