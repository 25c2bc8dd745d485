/*
 * Rebuilds codec messages from ENet packets, sets the byte limits for the two ends of the link and
 * words the reasons for closing it. FrameReader::Read checks a packet's channel, size and kind
 * before using its payload, then returns a Whole frame at once or gathers Part frames until a
 * Last. An unfinished message stays in partial_ and open_ between calls, so a reader must see one
 * connection's reliable frames in arrival order.
 */
#include "platform/net/EnetFrames.h"

namespace net::udp {

const char* CloseReasonText(std::uint32_t reason) {
  switch (static_cast<CloseReason>(reason)) {
    case CloseReason::None: return "closed";
    case CloseReason::NotAGameClient: return "not a game client";
    case CloseReason::Garbage: return "sent garbage";
    case CloseReason::Flooding: return "flooding";
    case CloseReason::Refused: return "refused by the room server";
    case CloseReason::ShuttingDown: return "the server is shutting down";
    case CloseReason::TooSlow: return "too slow";
    case CloseReason::TooManyFromAddress: return "too many connections from this address";
  }
  // The switch has no default label, so a number that matches no CloseReason drops out of it and
  // ends here.
  return "unknown reason";
}

LinkLimits LinkLimits::Client() {
  LinkLimits l;
  l.waitingBytes = kClientWaitingBytes;
  // Derived from the server's waiting limit, not the client's own: 16384 - 2 * 4096 = 8192 bytes
  // in flight.
  l.sendWindowBytes = kServerWaitingBytes - 2 * kPacketBytes;
  l.receiveMessageBytes = limits::kMaxMessageBytes;
  l.sendMessageBytes = kMaxClientMessageBytes;
  return l;
}

LinkLimits LinkLimits::Server() {
  LinkLimits l;
  l.waitingBytes = kServerWaitingBytes;
  l.sendWindowBytes = kClientWaitingBytes - 2 * kPacketBytes;
  l.receiveMessageBytes = kMaxClientMessageBytes;
  l.sendMessageBytes = limits::kMaxMessageBytes;
  return l;
}

FrameReader::Status FrameReader::Read(std::uint8_t channel, const std::uint8_t* data, std::size_t size,
                                      Bytes& out, std::string& error) {
  if (channel >= kChannelCount) {
    error = "packet on unknown channel " + std::to_string(channel);
    return Status::Error;
  }
  if (size < 2) {
    error = size == 0 ? "empty packet" : "frame without payload";
    return Status::Error;
  }
  const auto kind = static_cast<FrameKind>(data[0]);
  if (kind != FrameKind::Whole && kind != FrameKind::Part && kind != FrameKind::Last) {
    error = "unknown frame kind " + std::to_string(data[0]);
    return Status::Error;
  }
  const std::uint8_t* payload = data + 1;
  const std::size_t n = size - 1;
  // This branch leaves partial_ and open_ alone, so an unreliable message may arrive between two
  // parts of a reliable one.
  if (channel == kUnreliableChannel) {
    if (kind != FrameKind::Whole) {
      error = "message part on the unreliable channel";
      return Status::Error;
    }
    if (n > max_) {
      error = "message of " + std::to_string(n) + " bytes over the limit of " + std::to_string(max_);
      return Status::Error;
    }
    out.assign(payload, payload + n);
    return Status::Message;
  }
  if (kind == FrameKind::Whole) {
    if (open_) {
      error = "whole message inside an unfinished one";
      return Status::Error;
    }
    if (n > max_) {
      error = "message of " + std::to_string(n) + " bytes over the limit of " + std::to_string(max_);
      return Status::Error;
    }
    out.assign(payload, payload + n);
    return Status::Message;
  }
  if (kind == FrameKind::Last && !open_) {
    error = "end of a message that was never begun";
    return Status::Error;
  }
  // Checked before the insert, so partial_ never outgrows max_. With a limit of 10000 and payloads
  // of 4095, two parts make 8190 and a third would make 12285, which is refused.
  if (partial_.size() + n > max_) {
    error = "message of more than " + std::to_string(max_) + " bytes";
    partial_.clear();
    partial_.shrink_to_fit();
    open_ = false;
    return Status::Error;
  }
  partial_.insert(partial_.end(), payload, payload + n);
  if (kind == FrameKind::Part) {
    open_ = true;
    return Status::Incomplete;
  }
  out = std::move(partial_);
  // A moved-from buffer need not be empty, so the next message starts from a fresh one.
  partial_ = Bytes();
  open_ = false;
  return Status::Message;
}

}  // namespace net::udp
