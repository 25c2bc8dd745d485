// A group of subscriptions owned together: each entry is the step that ends one subscription, and
// disposing the group ends them all at once.
//
// Callers may rely on: Dispose runs every entry once, in the order added, and later Adds run at once
// (a disposed group holds nothing); a second Dispose does nothing. Destroying the group does not dispose
// it (its owner says when).
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace Moskel::UtiltiySystems {

class CompositeDisposable {
 public:
  void Add(std::function<void()> dispose) {
    if (disposed_) {
      if (dispose) dispose();
      return;
    }
    entries_.push_back(std::move(dispose));
  }
  void Dispose() {
    if (disposed_) return;
    disposed_ = true;
    std::vector<std::function<void()>> entries = std::move(entries_);
    entries_.clear();
    for (auto& e : entries) {
      if (e) e();
    }
  }
  bool IsDisposed() const { return disposed_; }
  std::size_t size() const { return entries_.size(); }

 private:
  std::vector<std::function<void()>> entries_;
  bool disposed_ = false;
};

}  // namespace Moskel::UtiltiySystems
