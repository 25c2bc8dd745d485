// A multicast event: any number of handlers of one signature, called together (the game's static
// events are these).
//
// Subscribers are called in the order they subscribed. Invoking works on a copy of the list, so a
// handler may subscribe or unsubscribe (itself or others) while the event runs; a handler removed
// during an invocation that has not been reached yet is skipped. Removal is by the id Subscribe
// returned, or by owner pointer for components that subscribe on enable and leave on disable.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  int Subscribe(Handler h, const void* owner = nullptr) {
    const int id = nextId_++;
    handlers_.push_back(std::make_shared<Entry>(Entry{id, owner, std::move(h), true}));
    return id;
  }
  void Unsubscribe(int id) {
    Remove([id](const Entry& e) { return e.id == id; });
  }
  void UnsubscribeOwner(const void* owner) {
    Remove([owner](const Entry& e) { return e.owner == owner; });
  }
  void Clear() {
    for (auto& e : handlers_) e->live = false;
    handlers_.clear();
  }
  bool empty() const { return handlers_.empty(); }
  std::size_t size() const { return handlers_.size(); }

  void Invoke(Args... args) const {
    const auto copy = handlers_;
    for (const auto& e : copy) {
      if (e->live) e->fn(args...);
    }
  }
  void operator()(Args... args) const { Invoke(args...); }

 private:
  struct Entry {
    int id;
    const void* owner;
    Handler fn;
    bool live;
  };
  template <class P>
  void Remove(P pred) {
    for (auto& e : handlers_) {
      if (pred(*e)) e->live = false;
    }
    handlers_.erase(
        std::remove_if(handlers_.begin(), handlers_.end(), [](const auto& e) { return !e->live; }),
        handlers_.end());
  }
  std::vector<std::shared_ptr<Entry>> handlers_;
  int nextId_ = 1;
};

}  // namespace engine
