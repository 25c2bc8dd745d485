/*
 * Builds the two mirrored sets of link limits, deriving each end's send window and largest sent
 * message from what the other end accepts.
 */
#include "platform/net/udp/LinkLimits.h"

namespace net::udp {

LinkLimits LinkLimits::Client() {
  LinkLimits l;
  l.waitingBytes = kClientWaitingBytes;
  // 16384 - 2 * 4096 leaves 8192 bytes in flight towards the server.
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

}  // namespace net::udp
