// The state stream of one network view for one message: the controller's copy writes values in order,
// every other copy reads them back in the same order.
//
// Callers may rely on:
// - isWriting() on the controller, isReading() on the others; Serialize(x) writes x or reads into it.
// - Reading past the end, or a value of another kind, leaves the target unchanged and returns false;
//   the stream then counts as failed (failed()), so a reader can drop a short or foreign message.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/net/RpcTable.h"
#include "platform/net/wire/Value.h"

namespace net {

class NetStream {
 public:
  static NetStream Writer() { return NetStream(true, {}); }
  static NetStream Reader(std::vector<Value> values) { return NetStream(false, std::move(values)); }

  bool isWriting() const { return writing_; }
  bool isReading() const { return !writing_; }

  void SendNext(Value v) { values_.push_back(std::move(v)); }
  // The next value, or null when the stream is exhausted (and marked failed).
  Value ReceiveNext() {
    if (next_ >= values_.size()) {
      failed_ = true;
      return Value();
    }
    return values_[next_++];
  }
  template <class T>
  bool Serialize(T& v) {
    if (writing_) {
      SendNext(Value(v));
      return true;
    }
    if (next_ >= values_.size()) return (failed_ = true), false;
    T tmp{};
    if (!detail::ArgFrom<T>(values_[next_], tmp)) return (failed_ = true), false;
    ++next_;
    v = std::move(tmp);
    return true;
  }

  std::size_t count() const { return values_.size(); }
  bool failed() const { return failed_; }
  const std::vector<Value>& values() const { return values_; }
  std::vector<Value> TakeValues() { return std::move(values_); }

 private:
  NetStream(bool writing, std::vector<Value> values) : writing_(writing), values_(std::move(values)) {}
  bool writing_;
  std::vector<Value> values_;
  std::size_t next_ = 0;
  bool failed_ = false;
};

// Who wrote a stream message and when (network clock, stamped by the server).
struct StreamInfo {
  Player sender;
  double sentTime = 0;
  NetView* view = nullptr;
};

}  // namespace net
