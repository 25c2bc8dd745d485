// What both ends of the UDP link do with ENet alike: a host's limits, addresses as text, and sending
// one codec message as frames, so a client's large message is framed exactly as the server's.
//
// Internal to the UDP carriage (it names ENet's types).
#pragma once

#include <enet/enet.h>

#include <cstdint>
#include <string>

#include "platform/net/udp/LinkLimits.h"
#include "platform/net/udp/Outbox.h"
#include "platform/net/wire/Transport.h"

namespace net::udp {

// So a flood cannot keep one service call from returning.
constexpr int kMaxEventsPerService = 4096;

// Applies this end's packet and waiting limits and ENet's checksum.
void ConfigureHost(ENetHost* host, const LinkLimits& limits);
// "a.b.c.d:port".
std::string AddressText(const ENetAddress& a);
// An IPv4 literal; false for names that need a lookup.
bool LiteralAddress(const std::string& host, std::uint16_t port, ENetAddress& out);

enum class SendResult { Sent, TooLarge, Backlogged, Refused };

// Sends `message` to `peer` as frames: an unreliable one that fits one frame goes straight out on the
// unreliable channel; everything else joins the outbox and leaves as the window allows. With
// `connected` false, reliable frames only wait and an unreliable message is dropped (it would be stale).
SendResult SendMessage(ENetPeer* peer, bool connected, Outbox& outbox, const Bytes& message, Delivery d,
                       const LinkLimits& limits);

}  // namespace net::udp
