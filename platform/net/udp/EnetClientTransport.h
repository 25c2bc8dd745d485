// The client end of the room service over UDP (ENet): what NetService uses when a server address is set.
//
// Callers may rely on:
// - Open never blocks: an IPv4 literal is dialled at once, a host name is looked up on a worker thread
//   and dialled from a later Poll. A name that does not resolve, a server that never
//   answers or one that goes silent ends in lost() (the service then reports connect-failed or a lost
//   connection).
// - Messages sent before ENet has connected wait and go out, in order, once it has; unreliable ones
//   sent meanwhile are dropped.
// - Reliable messages travel on one ordered channel, unreliable ones (state streams) on a sequenced
//   unreliable channel; see FrameReader.h for how large messages are cut up. A message larger than the
//   server accepts is not sent, with a logged error.
// - Nothing moves except in Poll and Flush, on the caller's thread: Poll sends what is queued and
//   takes what arrived, Flush pushes what was queued since without waiting for the next Poll.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/net/udp/LinkLimits.h"
#include "platform/net/udp/ServerAddress.h"
#include "platform/net/wire/Transport.h"

namespace net {

class EnetClientTransport : public ClientTransport {
 public:
  explicit EnetClientTransport(ServerAddress address, udp::LinkLimits limits = udp::LinkLimits::Client());
  ~EnetClientTransport() override;
  EnetClientTransport(const EnetClientTransport&) = delete;
  EnetClientTransport& operator=(const EnetClientTransport&) = delete;

  bool Open(double localTime) override;
  void Close() override;
  void Send(const SharedBytes& bytes, Delivery delivery) override;
  void Poll(double localTime, std::vector<SharedBytes>& received) override;
  void Flush() override;
  bool lost() const override { return lost_; }

  bool connected() const;  // ENet has completed its handshake

 private:
  struct Impl;
  void Lose(const std::string& why);
  std::unique_ptr<Impl> impl_;
  bool lost_ = false;
};

}  // namespace net
