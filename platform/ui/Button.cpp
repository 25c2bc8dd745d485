#include "platform/ui/Button.h"

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"

namespace ui {

void Button::AddOnClick(engine::Component* target, std::string method) {
  onClick_.push_back(Action{target, std::move(method), {}});
}

void Button::AddOnClick(std::function<void()> action) {
  onClick_.push_back(Action{{}, {}, std::move(action)});
}

bool Button::Press() {
  if (!isEnabled_ || !enabled() || !gameObject().activeInHierarchy()) return false;
  // An action may change the list (a handler that rebinds its button), so run a copy.
  const std::vector<Action> actions = onClick_;
  for (const Action& a : actions) {
    if (a.fn) {
      a.fn();
      continue;
    }
    engine::Component* target = a.target.get();
    if (!target) continue;
    if (!target->Methods().Call(*target, a.method)) {
      engine::Debug::LogError("Button " + gameObject().name() + ": " + target->name() + " has no method " +
                              a.method);
    }
  }
  return true;
}

}  // namespace ui
