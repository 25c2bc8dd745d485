// The match mode's pilot: plays the local soldier through the touch screen, as a player's two thumbs
// would, so the run goes through the touch input, the movement, the ladders and the look.
//
// Frame runs after every frame of the match. While the own soldier lives in a round that plays and no
// menu is open, two fingers are down: the stick finger at the centre of the stick area (RoomUI's knob
// rectangle) and the look finger at three quarters of the screen's width and half its height, both
// placed from the screen's size. The stick finger's displacement points toward the next corner of the
// navigation path to the current goal (a straight line where the mesh finds no whole path), the look
// finger slides to turn the body toward it and to bring the view to the goal's pitch; near the screen's
// edge the look finger is lifted and put down again at its place. The fingers are lifted at a death,
// at the end of a round and while a menu is open, and put down again afterwards.
//
// The goals: on a map with a ladder, its foot, then the climb (facing the ladder, the stick held
// forward, until the soldier leaves the ladder above its middle), a step onto the top; then the other
// team's spawn area and back to the own one, in turn. On reaching the other team's spawn area the
// first time in a life, a scripted trap hit kills the soldier (standing in for the bots' fire), so the
// death and the kill camera's fly-in play.
//
// It prints, once a second, the soldier's position, movementState, yaw and pitch, the field of view
// and the gun in hand; each new goal, each change of ladder mode, the death, and the kill camera's
// flight ("camera: flies ..." a few times a second, "camera: orbits ..." on arrival).
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Math.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

class PlayerNetwork;
class RoomController;

class TouchPilot {
 public:
  static constexpr int kStickFinger = 1;
  static constexpr int kLookFinger = 2;
  static constexpr float kArrived = 1.2f;        // metres from a goal that count as there
  static constexpr float kTurnGain = 0.6f;       // look pixels per degree of heading error
  static constexpr float kMaxLookPixels = 20.f;  // per frame

  explicit TouchPilot(engine::Engine& game) : game_(game) {}

  void Frame(RoomController& rc);

 private:
  enum class Goal { LadderFoot, Climb, LadderTop, OtherSpawn, OwnSpawn };
  struct Step {
    Goal goal;
    engine::Vec3 point;
  };

  void NewLife(RoomController& rc, PlayerNetwork& soldier);
  void Lift();
  void PlaceFingers(RoomController& rc);
  void Steer(PlayerNetwork& soldier);
  void NextGoal(PlayerNetwork& soldier);
  engine::Vec3 Waypoint(const engine::Vec3& from);
  void Report(PlayerNetwork& soldier);
  void WatchCamera(RoomController& rc);
  void ScriptedDeath(PlayerNetwork& soldier);

  engine::Engine& game_;
  std::vector<Step> route_;
  std::size_t step_ = 0;
  engine::Vec3 ownSpawn_{0.f}, otherSpawn_{0.f};
  engine::Vec3 waypoint_{0.f};
  double pathTime_ = -1;
  bool fingersDown_ = false;
  engine::Vec2 stickHome_{0.f}, stickAt_{0.f}, lookHome_{0.f}, lookAt_{0.f};
  engine::GameObject* life_ = nullptr;  // the soldier whose life the route belongs to
  bool alive_ = false;
  bool diedOnce_ = false;  // the scripted death of this life is done
  bool onLadder_ = false, wasOnLadder_ = false;
  int reportSecond_ = -1;
  double cameraPrint_ = 0;
  bool flying_ = false;
};
