#include "platform/net/udp/Outbox.h"

#include "platform/net/udp/LinkLimits.h"

namespace net::udp {

Outbox::Outbox(Outbox&& o) noexcept : frames_(std::move(o.frames_)), queued_(o.queued_), handed_(o.handed_) {
  o.frames_.clear();
  o.queued_ = 0;
}

void Outbox::Push(ENetPacket* p) {
  HoldPacket(p);
  frames_.push_back(p);
  queued_ += p->dataLength;
}

bool Outbox::Pace(ENetPeer* peer, std::size_t window) {
  // Frames handed since the last send are not in flight yet; once ENet's queue is empty they are.
  if (enet_list_empty(&peer->outgoingCommands)) handed_ = 0;
  while (!frames_.empty()) {
    ENetPacket* p = frames_.front();
    const std::size_t inFlight = peer->reliableDataInTransit + handed_;
    if (inFlight > 0 && inFlight + p->dataLength > window) break;
    frames_.pop_front();
    queued_ -= p->dataLength;
    const bool sent = enet_peer_send(peer, kReliableChannel, p) == 0;  // ENet takes its own reference
    LetGoPacket(p);
    if (!sent) return false;
    handed_ += p->dataLength;
  }
  return true;
}

void Outbox::Clear() {
  for (ENetPacket* p : frames_) LetGoPacket(p);
  frames_.clear();
  queued_ = 0;
  handed_ = 0;
}

}  // namespace net::udp
