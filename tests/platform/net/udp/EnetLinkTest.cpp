// What both ends of the UDP link share: the datagram checksum and the packets one message is sent as.
#include "platform/net/udp/EnetLink.h"

#include <gtest/gtest.h>

#include <random>

#include "platform/net/udp/EnetSetup.h"
#include "platform/net/udp/FrameReader.h"

using net::udp::DatagramChecksum;
using net::udp::Outbox;
using net::udp::SharedFrames;

TEST(EnetLink, TheDatagramChecksumIsENetsOwnSoEitherEndMayUseEither) {
  ASSERT_TRUE(net::detail::EnsureEnet());
  std::mt19937 random(7);
  std::vector<std::uint8_t> data(1500);
  for (auto& b : data) b = static_cast<std::uint8_t>(random());
  // A datagram as ENet hands it over: a header and command buffers of any length, empty ones included.
  const std::vector<std::vector<std::size_t>> splits{
      {0}, {1}, {3}, {12, 41}, {4, 0, 8, 1300}, {1500}, {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 7}};
  for (const auto& split : splits) {
    std::vector<ENetBuffer> buffers;
    std::size_t at = 0;
    for (std::size_t n : split) {
      buffers.push_back(ENetBuffer{data.data() + at, n});
      at += n;
    }
    EXPECT_EQ(DatagramChecksum(buffers.data(), buffers.size()), enet_crc32(buffers.data(), buffers.size()))
        << at << " bytes in " << split.size() << " buffers";
  }
}

TEST(EnetLink, TheCopiesOfOneMessageShareItsPacketsUntilTheLastHolderLetsGo) {
  ASSERT_TRUE(net::detail::EnsureEnet());
  const auto big = std::make_shared<const net::Bytes>(6000, std::uint8_t{7});
  const auto small = std::make_shared<const net::Bytes>(40, std::uint8_t{9});
  SharedFrames frames;
  const std::vector<ENetPacket*> first = frames.For(big, false, 4096);
  ASSERT_EQ(first.size(), 2u);  // a Part and a Last frame
  EXPECT_EQ(frames.For(big, false, 4096), first) << "the same bytes again: the same packets";
  Outbox a, b;
  for (ENetPacket* p : first) {
    a.Push(p);
    b.Push(p);
  }
  frames.Release();
  EXPECT_EQ(first[0]->referenceCount, 2u) << "held by both outboxes";
  a.Clear();
  EXPECT_EQ(first[0]->referenceCount, 1u);
  EXPECT_EQ(first[0]->data[0], static_cast<std::uint8_t>(net::udp::FrameKind::Part));
  b.Clear();  // the last holder frees them (the sanitizers check)

  const std::vector<ENetPacket*> lone = frames.For(small, true, 4096);
  ASSERT_EQ(lone.size(), 1u);
  EXPECT_EQ(lone[0]->dataLength, 41u);
  EXPECT_EQ(lone[0]->flags & ENET_PACKET_FLAG_RELIABLE, 0u);
  EXPECT_NE(frames.For(small, false, 4096)[0]->flags & ENET_PACKET_FLAG_RELIABLE, 0u)
      << "the same bytes sent reliably are framed anew";
}
