// Which object's widget event is being handled right now, for handlers shared by many buttons (one
// handler for every flag button reads the pressed button's name). Whoever dispatches a click wraps
// the handler call in a ScopedSender; outside a dispatch there is no sender.
#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace ui {

class EventContext {
 public:
  static engine::GameObject* currentSender();

  class ScopedSender {
   public:
    explicit ScopedSender(engine::GameObject* sender);
    ~ScopedSender();
    ScopedSender(const ScopedSender&) = delete;
    ScopedSender& operator=(const ScopedSender&) = delete;

   private:
    engine::Ref<engine::GameObject> previous_;
  };
};

}  // namespace ui
