// The answers of an outside service's stand-in: each call's answer is due a number of seconds of the
// engine's real clock after the call and is delivered in the Services phase, as a real service's
// callbacks reach the main thread.
//
// Callers may rely on:
// - An answer never runs inside the call that queued it nor in the frame of that call, even with a
//   delay of 0; it runs in the Services phase of the first later frame whose real time has reached
//   its due time.
// - Answers due in the same frame run in the order they became due, ties in the order they were
//   queued. An answer queued by another answer waits for a later frame.
// - Answers still queued when the queue is destroyed or cleared never run.
// One queue per stand-in; it joins the engine that is current when it is made.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {
class Engine;
}

namespace services {

class AnswerQueue {
 public:
  AnswerQueue();
  ~AnswerQueue();
  AnswerQueue(const AnswerQueue&) = delete;
  AnswerQueue& operator=(const AnswerQueue&) = delete;

  void After(double seconds, std::function<void()> answer);
  std::size_t pending() const { return items_.size(); }
  void Clear() { items_.clear(); }

 private:
  struct Item {
    double due;
    std::uint64_t frame;
    std::uint64_t order;
    std::function<void()> answer;
  };
  void Deliver();

  engine::Engine* engine_ = nullptr;
  int hookId_ = 0;
  std::uint64_t nextOrder_ = 0;
  std::vector<Item> items_;
};

}  // namespace services
