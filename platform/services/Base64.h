// Standard base64 (RFC 4648 alphabet, '=' padding), for bytes that must survive a text file.
//
// Decode refuses anything that is not canonical padded base64: a length not a multiple of four, a
// character outside the alphabet, or padding anywhere but the last one or two places.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace services {

std::string Base64Encode(std::string_view bytes);
std::optional<std::string> Base64Decode(std::string_view text);

}  // namespace services
