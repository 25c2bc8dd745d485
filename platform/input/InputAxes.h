// The named input axes of one client, read from the keyboard: "Horizontal" (A and D, or the left and
// right arrows) and "Vertical" (S and W, or the down and up arrows), each from -1 to 1.
//
// Callers may rely on:
// - GetAxisRaw is -1, 0 or 1 from the keys held in this frame; holding both directions gives 0.
// - GetAxis is the smoothed value: it moves toward the raw value at 3 units per second while a
//   direction is held and falls back to 0 at 3 units per second once none is (so a tap of one frame
//   at 60 frames per second reads 0.05, and a full press takes 1/3 s); pressing the opposite direction
//   first snaps it to 0; a magnitude below 0.001 reads 0. It advances once per frame by the frame's
//   unscaled time, after the keyboard takes in its keys (Services phase), so a paused game's menus
//   still move it and every component of a frame reads the same value.
// - An axis is tracked from the frame in which it was first read, as if it had been all along; before
//   that nothing was held for it.
// - A name that is no axis reads 0 and logs one error per name ("Input axis <name> is not set up").
#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/input/KeyCode.h"

namespace input {

class InputAxes {
 public:
  static constexpr float kSensitivity = 3.f;  // units per second toward a held direction
  static constexpr float kGravity = 3.f;      // units per second back to 0
  static constexpr float kDeadZone = 0.001f;

  InputAxes();  // an engine service; joins the frame through a Services hook after the keyboard's
  static InputAxes& Current();

  float GetAxis(const std::string& name);
  float GetAxisRaw(const std::string& name);

  // Advances every axis by this frame's unscaled time (the hook calls it).
  void BeginFrame();

 private:
  struct Axis {
    std::string name;
    KeyCode negative, positive, altNegative, altPositive;
    float value = 0.f;
  };
  Axis* Find(const std::string& name);
  static float Raw(const Axis& axis);

  std::vector<Axis> axes_;
  std::set<std::string> reported_;  // unknown names already logged
};

}  // namespace input
