// The actions a widget runs when it is used (a button's click, a toggle's change): each action is a
// named method of a target component (MethodTable.h) or a function.
//
// Callers may rely on:
// - Run calls the actions in the order they were added, on a copy of the list, so an action may add
//   or clear actions while the list runs; those changes apply from the next Run.
// - An action bound by name whose target has been destroyed is skipped; a name the target does not
//   have is logged as an error naming the widget's object, and the rest still run.
// - An argument given to Run reaches named methods that take one (see MethodTable.h) and is dropped
//   for functions, which take none.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/MethodTable.h"
#include "platform/engine/Object.h"

namespace engine {
class Component;
}

namespace ui {

class ActionList {
 public:
  void Add(engine::Component* target, std::string method);
  void Add(std::function<void()> action);
  void Clear() { actions_.clear(); }
  bool empty() const { return actions_.empty(); }
  std::size_t size() const { return actions_.size(); }

  // `widgetName` names the widget in the error line of an unknown method.
  void Run(const std::string& widgetName, const engine::MethodArg& arg = {}) const;

 private:
  struct Action {
    engine::Ref<engine::Component> target;  // set for actions bound by name
    std::string method;
    std::function<void()> fn;
  };
  std::vector<Action> actions_;
};

}  // namespace ui
