/*
 * Plays queued finger calls into a list of touches, one phase per finger and frame. The driver
 * methods only append to queue_; BeginFrame, run by a Services hook, drops the touches that ended,
 * resets the rest and passes the calls in order to Apply. Apply changes touches_, refuses the call
 * with a warning, or asks for it to wait, in which case it goes back into queue_ for the next
 * frame.
 */
#include "platform/input/Touchscreen.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "platform/engine/Engine.h"

namespace input {

std::string TouchPhaseName(TouchPhase phase) {
  switch (phase) {
    case TouchPhase::Began: return "Began";
    case TouchPhase::Moved: return "Moved";
    case TouchPhase::Stationary: return "Stationary";
    case TouchPhase::Ended: return "Ended";
    case TouchPhase::Cancelled: return "Cancelled";
  }
  return "Stationary";
}

namespace {
bool Ending(TouchPhase p) {
  return p == TouchPhase::Ended || p == TouchPhase::Cancelled;
}
}  // namespace

Touchscreen::Touchscreen() {
  engine::Engine::Current().AddHook(engine::Phase::Services, [this] { BeginFrame(); });
}

Touchscreen& Touchscreen::Current() {
  return engine::Engine::Current().Service<Touchscreen>();
}

void Touchscreen::Down(int fingerId, engine::Vec2 position) {
  queue_.push_back({Kind::Down, fingerId, position});
}

int Touchscreen::Down(engine::Vec2 position) {
  std::set<int> taken;
  for (const Touch& t : touches_) {
    if (!Ending(t.phase)) taken.insert(t.fingerId);
  }
  // Ids named in the queue count as taken although their calls are not applied yet, so two calls
  // in a row give different ids. With fingers 0 and 2 down and 1 queued, the result is 3.
  for (const Call& c : queue_) taken.insert(c.fingerId);
  int id = 0;
  while (taken.count(id)) ++id;
  Down(id, position);
  return id;
}

void Touchscreen::Move(int fingerId, engine::Vec2 position) {
  queue_.push_back({Kind::Move, fingerId, position});
}
void Touchscreen::Up(int fingerId) {
  queue_.push_back({Kind::Up, fingerId, {}});
}
void Touchscreen::Cancel(int fingerId) {
  queue_.push_back({Kind::Cancel, fingerId, {}});
}

const Touch& Touchscreen::GetTouch(int index) const {
  if (index < 0 || index >= touchCount()) {
    throw std::out_of_range("touch index " + std::to_string(index) + " with " + std::to_string(touchCount()) +
                            " touches");
  }
  return touches_[static_cast<std::size_t>(index)];
}

// Skips touches that are ending: they stay listed for the rest of their frame, but the finger
// itself no longer counts as down.
Touch* Touchscreen::Live(int fingerId) {
  for (Touch& t : touches_) {
    if (t.fingerId == fingerId && !Ending(t.phase)) return &t;
  }
  return nullptr;
}

Touchscreen::Outcome Touchscreen::Apply(const Call& call) {
  Touch* t = Live(call.fingerId);
  const auto refuse = [&](const char* why) {
    engine::Debug::LogWarning("Touch: finger " + std::to_string(call.fingerId) + why);
    return Outcome::Dropped;
  };
  switch (call.kind) {
    case Kind::Down:
      if (t) return refuse(" is already down");
      touches_.push_back({call.fingerId, call.position, {0.f, 0.f}, TouchPhase::Began});
      return Outcome::Applied;
    case Kind::Move:
      if (!t) return refuse(" is not down");
      if (t->phase == TouchPhase::Began) return Outcome::Waits;
      // Summing the steps merges several moves: from (10, 10) to (15, 10) and then (15, 30) gives
      // a delta of (5, 20).
      t->deltaPosition += call.position - t->position;
      t->position = call.position;
      t->phase = TouchPhase::Moved;
      return Outcome::Applied;
    case Kind::Up:
    case Kind::Cancel:
      if (!t) return refuse(" is not down");
      // BeginFrame has reset older touches to Stationary, so another phase means the finger
      // already began or moved in this frame, and the lift would hide that.
      if (t->phase != TouchPhase::Stationary) return Outcome::Waits;
      t->phase = call.kind == Kind::Up ? TouchPhase::Ended : TouchPhase::Cancelled;
      return Outcome::Applied;
  }
  return Outcome::Dropped;
}

void Touchscreen::BeginFrame() {
  touches_.erase(
      std::remove_if(touches_.begin(), touches_.end(), [](const Touch& t) { return Ending(t.phase); }),
      touches_.end());
  for (Touch& t : touches_) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {0.f, 0.f};
  }
  // A finger whose call had to wait keeps every later call of its own waiting too, so its calls stay in
  // order; a finger that began or ended this frame shows nothing else until the next one.
  std::vector<Call> calls = std::move(queue_);
  // The calls are now in a local list, because the loop below refills queue_ with those that wait.
  queue_.clear();
  std::set<int> waiting;
  for (const Call& c : calls) {
    const Outcome o = waiting.count(c.fingerId) ? Outcome::Waits : Apply(c);
    if (o == Outcome::Dropped) continue;
    if (o == Outcome::Waits) queue_.push_back(c);
    // A move that was applied does not block its finger, so further moves can merge with it. A
    // dropped call does not block either, as it changed nothing.
    if (o == Outcome::Waits || c.kind != Kind::Move) waiting.insert(c.fingerId);
  }
}

}  // namespace input
