// A prize wheel of the widget kit: slices of an amount and a kind (cash, gold, ...) as data, spun by
// its button to a slice drawn from the client's seeded generator, easing to a stop and then paying
// that slice through its reward actions. Pegs between the slices tick past a pointer as they go.
//
// Callers may rely on:
// - Slice i's middle sits at i * 360 / n degrees round the wheel, clockwise, n the number of slices;
//   at angle() a the slice under the pointer is the one whose middle is at -a (SliceUnderPointer). A
//   new wheel rests at angle 0, slice 0 under the pointer.
// - Spin() (also a press of the spin button) starts a spin when the wheel is live (enabled, on an
//   active object), has slices and is not spinning already; it answers whether it did. It draws the
//   slice with Random::Range(0, n) (tests script it: RandomGenerator::ScriptIntDraws), then turns
//   clockwise fullTurns whole turns plus what brings that slice's middle under the pointer, over
//   spinDuration seconds of unscaled time, fast first and slowing to a stop (1 - (1 - t)^3).
// - The frame the spin ends the wheel stands exactly on the drawn slice; it then runs the reward
//   actions bound to the slice's kind, each named method given the slice's amount, then onReward with
//   the slice. A slice taken out during the spin pays nothing (logged).
// - Pegs are children "Peg 0" .. "Peg n-1" tagged "Spin", peg j between slices j and j+1. Each peg that
//   passes the pointer during a spin is one contact: every component of the pointer object (while it
//   is active) gets OnTriggerEnter and then OnTriggerExit with the peg's collider, in the order the
//   pegs pass, however far the wheel turns in one frame. The contacts come from the wheel's angle, not
//   from the physics world: the pegs' colliders stay disabled, so a physics step adds none and a fast
//   wheel skips none.
// - Changing the slices between spins makes the next spin lay out the wheel and its pegs anew.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/ui/ActionList.h"
#include "platform/ui/Widget.h"

namespace ui {

class Button;

struct PrizeSlice {
  int amount = 0;
  std::string kind;
};

class PrizeWheel : public Widget {
 public:
  std::vector<PrizeSlice> slices;
  float spinDuration = 4.f;  // unscaled seconds
  int fullTurns = 5;
  float pegRadius = 1.f;  // where the pegs stand from the middle, in the wheel's local units
  engine::Event<const PrizeSlice&> onReward;

  // A press of `button` spins the wheel (while the wheel lives).
  void SetSpinButton(Button* button);
  Button* spinButton() const { return spinButton_.get(); }
  void SetPointer(engine::GameObject* pointer) { pointer_ = pointer; }
  engine::GameObject* pointer() const { return pointer_.get(); }
  // `method` of `target` is called with the amount of each slice of `kind` the wheel stops on.
  void AddOnReward(const std::string& kind, engine::Component* target, std::string method);

  bool Spin();
  bool spinning() const { return spinning_; }
  float angle() const { return static_cast<float>(angle_); }
  int SliceUnderPointer() const;
  // The slice the running or last spin was drawn to stop on; -1 before the first spin.
  int drawnSlice() const { return drawn_; }
  // Pegs passed by the pointer since the wheel was made.
  int contacts() const { return contacts_; }
  std::vector<engine::GameObject*> pegs();

  void Update() override;

 private:
  double sliceDegrees() const;
  void LayOut();
  void Turn(double to);
  void Stop();

  engine::Ref<Button> spinButton_;
  engine::Ref<engine::GameObject> pointer_;
  std::map<std::string, ActionList> rewards_;
  std::vector<engine::Ref<engine::GameObject>> pegs_;
  std::size_t laidOutFor_ = 0;
  bool spinning_ = false;
  double angle_ = 0.0;  // clockwise degrees, 0..360 at rest
  double from_ = 0.0, turn_ = 0.0, elapsed_ = 0.0;
  int drawn_ = -1;
  int contacts_ = 0;
};

}  // namespace ui
