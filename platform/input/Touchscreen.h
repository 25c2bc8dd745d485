// The touch screen of one client: the fingers of each frame, and the driver that tests and the
// headless game's pilot use to put fingers down, move and lift them.
//
// Callers may rely on:
// - Driver calls are queued and taken in at the start of the next frame (Services phase, like keys),
//   so every component of a frame sees the same touches.
// - Each finger shows one phase per frame. A finger put down shows Began in the frame that takes it
//   in, then Stationary in every frame without movement, Moved in a frame after it moved (moves queued
//   for one frame merge: the newest position, their summed delta), and Ended (or Cancelled) in the
//   frame that takes in its lift, at its last position; the frame after, it is gone. Anything queued
//   for a finger after its Began, Ended or Cancelled in a frame, and a lift queued after a move, waits
//   for the next frame, in order: so a down, move and up queued together play over three frames, and
//   nothing a driver queues is lost.
// - touches() lists the fingers in the order they went down (a stable order); ids are the driver's.
// - Positions are taken as given (pixels from the lower-left corner, not clamped to the screen).
// - A move or lift of a finger that is not down, and a down of a finger that already is, change nothing
//   and log a warning naming the finger.
// - GetTouch(i) outside 0..touchCount()-1 throws std::out_of_range.
#pragma once

#include <vector>

#include "platform/engine/Math.h"
#include "platform/input/Touch.h"

namespace input {

class Touchscreen {
 public:
  Touchscreen();  // an engine service; joins the frame through a Services hook
  static Touchscreen& Current();

  // ---- driver -----------------------------------------------------------------------------------
  void Down(int fingerId, engine::Vec2 position);
  // Puts a finger down with the lowest id that is neither down nor named by a queued call; returns it.
  int Down(engine::Vec2 position);
  void Move(int fingerId, engine::Vec2 position);
  void Up(int fingerId);
  void Cancel(int fingerId);

  // ---- this frame -------------------------------------------------------------------------------
  const std::vector<Touch>& touches() const { return touches_; }
  int touchCount() const { return static_cast<int>(touches_.size()); }
  const Touch& GetTouch(int index) const;

  // Takes in the calls queued since the last frame (the hook calls it).
  void BeginFrame();

 private:
  enum class Kind { Down, Move, Up, Cancel };
  struct Call {
    Kind kind;
    int fingerId;
    engine::Vec2 position;
  };
  enum class Outcome { Applied, Dropped, Waits };  // Waits: for the next frame
  Outcome Apply(const Call& call);
  Touch* Live(int fingerId);

  std::vector<Call> queue_;
  std::vector<Touch> touches_;
};

}  // namespace input
