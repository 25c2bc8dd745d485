/*
 * Keeps a widget's actions in one list and runs each either as a stored function or as a named
 * method of a component.
 */
#include "platform/ui/ActionList.h"

#include "platform/engine/Component.h"
#include "platform/engine/Debug.h"

namespace ui {

void ActionList::Add(engine::Component* target, std::string method) {
  actions_.push_back(Action{target, std::move(method), {}});
}

void ActionList::Add(std::function<void()> action) {
  actions_.push_back(Action{{}, {}, std::move(action)});
}

void ActionList::Run(const std::string& widgetName, const engine::MethodArg& arg) const {
  const std::vector<Action> actions = actions_;
  for (const Action& a : actions) {
    if (a.fn) {
      a.fn();
      continue;
    }
    // Looked up at each action's turn, since an earlier action may have destroyed this target.
    engine::Component* target = a.target.get();
    if (!target) continue;
    if (!target->Methods().Call(*target, a.method, arg)) {
      engine::Debug::LogError(widgetName + ": " + target->name() + " has no method " + a.method);
    }
  }
}

}  // namespace ui
