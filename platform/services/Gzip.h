// gzip streams (RFC 1952) through zlib, for bytes that are stored or sent packed.
//
// Callers may rely on:
// - GzipCompress gives one gzip member at zlib's default level, with a zero time stamp and no file
//   name, so the same bytes always pack to the same stream (with the same zlib).
// - GzipDecompress gives the bytes of the first member of the stream; nullopt when the stream is
//   damaged or cut short, or when it would give more than maxBytes (it never holds more than
//   maxBytes + 1 at once). Bytes after the first member are not looked at.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace services {

std::string GzipCompress(std::string_view bytes);
std::optional<std::string> GzipDecompress(std::string_view stream, std::size_t maxBytes);

}  // namespace services
