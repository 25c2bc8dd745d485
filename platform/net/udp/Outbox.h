// Reliable frames on their way to one peer, handed to ENet only while the bytes in flight stay within
// the send window (LinkLimits.h), so the receiver never refuses them for want of room.
//
// Internal to the UDP carriage (it names ENet's types). Callers may rely on: frames leave in the order
// pushed; the outbox holds a reference on each packet it keeps (ENet's own count, which ENet also
// keeps for every peer a packet is queued to), so one packet may wait in the outboxes of every member
// of a room at once, and the last holder frees it.
#pragma once

#include <enet/enet.h>

#include <cstddef>
#include <deque>

namespace net::udp {

// Takes and lets go of a reference on an ENet packet; the last one to let go frees it.
inline void HoldPacket(ENetPacket* p) {
  ++p->referenceCount;
}
inline void LetGoPacket(ENetPacket* p) {
  if (--p->referenceCount == 0) enet_packet_destroy(p);
}

class Outbox {
 public:
  Outbox() = default;
  Outbox(Outbox&& o) noexcept;
  Outbox& operator=(Outbox&&) = delete;
  ~Outbox() { Clear(); }

  bool empty() const { return frames_.empty(); }
  std::size_t queuedBytes() const { return queued_; }

  void Push(ENetPacket* p);  // takes a reference of its own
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
