/*
 * Checks a packet's channel, size and kind byte, then takes one of two paths: a whole message is
 * copied straight out, while parts gather in a buffer until the last one hands it over. Buffer and
 * open flag persist between calls, so packets must be fed in arrival order.
 */
#include "platform/net/udp/FrameReader.h"

namespace net::udp {

FrameReader::Status FrameReader::Read(std::uint8_t channel, const std::uint8_t* data, std::size_t size,
                                      Bytes& out, std::string& error) {
  if (channel >= kChannelCount) {
    error = "packet on unknown channel " + std::to_string(channel);
    return Status::Error;
  }
  // Guarantees that data[0] is readable and that size - 1 below is at least 1.
  if (size < 2) {
    error = size == 0 ? "empty packet" : "frame without payload";
    return Status::Error;
  }
  const auto kind = static_cast<FrameKind>(data[0]);
  if (kind != FrameKind::Whole && kind != FrameKind::Part && kind != FrameKind::Last) {
    error = "unknown frame kind " + std::to_string(data[0]);
    return Status::Error;
  }
  if (kind == FrameKind::Whole) return ReadWhole(channel, data + 1, size - 1, out, error);
  if (channel == kUnreliableChannel) {
    error = "message part on the unreliable channel";
    return Status::Error;
  }
  return ReadPart(kind, data + 1, size - 1, out, error);
}

FrameReader::Status FrameReader::ReadWhole(std::uint8_t channel, const std::uint8_t* payload, std::size_t n,
                                           Bytes& out, std::string& error) const {
  // The reliable channel is ordered, so a whole message cannot arrive amid the parts of another.
  if (channel == kReliableChannel && open_) {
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

FrameReader::Status FrameReader::ReadPart(FrameKind kind, const std::uint8_t* payload, std::size_t n,
                                          Bytes& out, std::string& error) {
  // Part needs no such check, since it may begin a message or continue one.
  if (kind == FrameKind::Last && !open_) {
    error = "end of a message that was never begun";
    return Status::Error;
  }
  // Tested before copying: with max_ 10 and 8 bytes held, a 3-byte payload fails and the held
  // memory is released.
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
  // A moved-from buffer has no promised size, and the next message's limit check counts from
  // partial_.size().
  partial_ = Bytes();
  open_ = false;
  return Status::Message;
}

}  // namespace net::udp
