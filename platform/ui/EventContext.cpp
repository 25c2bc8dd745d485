/*
 * Keeps one current sender per thread; each ScopedSender saves the previous one and restores it,
 * so nested dispatches unwind in order.
 */
#include "platform/ui/EventContext.h"

namespace ui {

namespace {
thread_local engine::Ref<engine::GameObject> tSender;
}

engine::GameObject* EventContext::currentSender() {
  return tSender.get();
}

EventContext::ScopedSender::ScopedSender(engine::GameObject* sender) : previous_(tSender) {
  tSender = sender;
}

EventContext::ScopedSender::~ScopedSender() {
  tSender = previous_;
}

}  // namespace ui
