// Messages cut into frames and put back together, at the sizes where an off-by-one would show.
#include <gtest/gtest.h>

#include "platform/net/udp/FrameReader.h"

using namespace net;
using namespace net::udp;

namespace {

// Read takes the whole frame, kind byte included, so the limit of 16 leaves 15 for payload.
constexpr std::size_t kPacket = 16;  // 15 payload bytes per frame

// The step of 7 is odd, so the first 256 bytes all differ and a lost, repeated or swapped stretch
// shows up in the comparison. The values wrap: index 36 gives 253 and index 37 gives 260, stored
// as 4.
Bytes Pattern(std::size_t n) {
  Bytes b(n);
  for (std::size_t i = 0; i < n; ++i) b[i] = static_cast<std::uint8_t>(i * 7 + 1);
  return b;
}

// Each frame is stored as its kind byte followed by the payload, the layout Read is given. The
// payload is copied so the frames can be replayed after ForEachFrame has returned.
std::vector<Bytes> Frames(const Bytes& message) {
  std::vector<Bytes> out;
  ForEachFrame(message, kPacket, [&](FrameKind kind, const std::uint8_t* data, std::size_t n) {
    Bytes f{static_cast<std::uint8_t>(kind)};
    f.insert(f.end(), data, data + n);
    out.push_back(std::move(f));
  });
  return out;
}

}  // namespace

TEST(FrameReader, MessagesCutIntoFramesComeBackWholeAndInOrder) {
  struct Case {
    std::size_t size;
    std::size_t frames;
  };
  // Sizes sit on both sides of a full frame: 15 bytes fill one, 16 spill a single byte into a
  // second, and 31 split as 15 + 15 + 1. The last case is 6 * 15 + 10, hence 7 frames.
  for (const Case& c : {Case{1, 1}, Case{15, 1}, Case{16, 2}, Case{30, 2}, Case{31, 3}, Case{100, 7}}) {
    SCOPED_TRACE(c.size);
    const Bytes message = Pattern(c.size);
    const std::vector<Bytes> frames = Frames(message);
    ASSERT_EQ(frames.size(), c.frames);
    for (const Bytes& f : frames) EXPECT_LE(f.size(), kPacket);
    EXPECT_EQ(static_cast<FrameKind>(frames.front()[0]), c.frames == 1 ? FrameKind::Whole : FrameKind::Part);

    // The limit is far above the largest case, so it plays no part here.
    FrameReader reader(1000);
    // Twice in a row: the reader starts clean after each message.
    for (int round = 0; round < 2; ++round) {
      Bytes out;
      std::string error;
      for (std::size_t i = 0; i < frames.size(); ++i) {
        const auto status = reader.Read(kReliableChannel, frames[i].data(), frames[i].size(), out, error);
        ASSERT_EQ(status,
                  i + 1 == frames.size() ? FrameReader::Status::Message : FrameReader::Status::Incomplete)
            << error;
      }
      EXPECT_EQ(out, message);
      EXPECT_EQ(reader.pendingBytes(), 0u);
    }
  }
}

TEST(FrameReader, TheMessageLimitHoldsExactlyAndAFailedMessageLeavesNothingBehind) {
  for (std::size_t size : {std::size_t{45}, std::size_t{46}}) {
    SCOPED_TRACE(size);
    FrameReader reader(45);
    // 45 bytes fill three frames exactly, and the 46th needs a fourth.
    const std::vector<Bytes> frames = Frames(Pattern(size));
    Bytes out;
    std::string error;
    FrameReader::Status status = FrameReader::Status::Incomplete;
    // Just the last status is kept, so with 46 bytes the error has to come from the fourth frame,
    // the one that takes the total from 45 to 46.
    for (const Bytes& f : frames) status = reader.Read(kReliableChannel, f.data(), f.size(), out, error);
    if (size == 45) {
      EXPECT_EQ(status, FrameReader::Status::Message);
    } else {
      EXPECT_EQ(status, FrameReader::Status::Error);
      EXPECT_EQ(error, "message of more than 45 bytes");
      EXPECT_EQ(reader.pendingBytes(), 0u);
    }
  }
  // A whole frame larger than the limit on either channel.
  FrameReader reader(4);
  const Bytes whole{static_cast<std::uint8_t>(FrameKind::Whole), 1, 2, 3, 4, 5};
  Bytes out;
  std::string error;
  EXPECT_EQ(reader.Read(kUnreliableChannel, whole.data(), whole.size(), out, error),
            FrameReader::Status::Error);
  EXPECT_EQ(reader.Read(kReliableChannel, whole.data(), whole.size(), out, error),
            FrameReader::Status::Error);
}
