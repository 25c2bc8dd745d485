/*
 * Holds callbacks until their delay in real time has passed, then runs them from a Services-phase
 * hook, in a later frame than the one that queued them.
 */
#include "platform/services/AnswerQueue.h"

#include <algorithm>

#include "platform/engine/Engine.h"

namespace services {

AnswerQueue::AnswerQueue() : engine_(&engine::Engine::Current()) {
  hookId_ = engine_->AddHook(engine::Phase::Services, [this] { Deliver(); });
}

AnswerQueue::~AnswerQueue() {
  // The hook captures this queue, so it is removed here, but only while that engine is still the
  // current one.
  if (engine_ && engine::Engine::TryCurrent() == engine_) engine_->RemoveHook(hookId_);
}

void AnswerQueue::After(double seconds, std::function<void()> answer) {
  const engine::TimeState& t = engine_->time();
  items_.push_back(Item{t.realTime + std::max(0.0, seconds), t.frameCount, nextOrder_++, std::move(answer)});
}

void AnswerQueue::Deliver() {
  const engine::TimeState& t = engine_->time();
  std::vector<Item> due;
  // Entries still waiting move to the front. After(0) called in frame 7 runs in frame 8 at the
  // earliest.
  auto it = std::stable_partition(items_.begin(), items_.end(), [&](const Item& i) {
    return !(i.frame < t.frameCount && i.due <= t.realTime + 1e-9);
  });
  std::move(it, items_.end(), std::back_inserter(due));
  items_.erase(it, items_.end());
  std::sort(due.begin(), due.end(),
            [](const Item& a, const Item& b) { return a.due != b.due ? a.due < b.due : a.order < b.order; });
  // Due entries have already left items_, so an answer may call After without disturbing this
  // loop.
  for (Item& i : due) {
    if (i.answer) i.answer();
  }
}

}  // namespace services
