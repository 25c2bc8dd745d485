// Reliable frames on their way to one peer, handed to ENet only while the bytes in flight stay within
// the send window (LinkLimits.h), so the receiver never refuses them for want of room.
//
// Internal to the UDP carriage (it names ENet's types). Callers may rely on: frames leave in the order
// pushed; the outbox owns the packets it holds and destroys those it never handed over.
#pragma once

#include <enet/enet.h>

#include <cstddef>
#include <deque>

namespace net::udp {

class Outbox {
 public:
  Outbox() = default;
  Outbox(Outbox&& o) noexcept;
  Outbox& operator=(Outbox&&) = delete;
  ~Outbox() { Clear(); }

  bool empty() const { return frames_.empty(); }
  std::size_t queuedBytes() const { return queued_; }

  void Push(ENetPacket* p);
  // Hands frames to ENet while the window allows; false when ENet refused one (the connection is
  // broken).
  bool Pace(ENetPeer* peer, std::size_t window);
  void Clear();

 private:
  std::deque<ENetPacket*> frames_;
  std::size_t queued_ = 0;
  std::size_t handed_ = 0;  // handed to ENet since its queue was last empty
};

}  // namespace net::udp
