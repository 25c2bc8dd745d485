// Reading a request's members with their checks, shared by the backend's operations. Each reader
// gives nullopt and fills the error when the member is missing, of the wrong type or out of range;
// messages name the member, never its value.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/backend/BackendError.h"

namespace backend::detail {

// Well-formed UTF-8 without C0 controls or DEL; counts code points into `characters`.
inline bool PlainUtf8(std::string_view s, std::size_t* characters = nullptr) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    std::size_t n = 0;
    if (c < 0x80) {
      if (c < 0x20 || c == 0x7f) return false;
      n = 1;
    } else if ((c & 0xE0) == 0xC0 && c >= 0xC2) {
      n = 2;
    } else if ((c & 0xF0) == 0xE0) {
      n = 3;
    } else if ((c & 0xF8) == 0xF0 && c <= 0xF4) {
      n = 4;
    } else {
      return false;
    }
    if (i + n > s.size()) return false;
    for (std::size_t k = 1; k < n; ++k) {
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
    }
    if (n == 3) {
      const unsigned char c1 = static_cast<unsigned char>(s[i + 1]);
      if ((c == 0xE0 && c1 < 0xA0) || (c == 0xED && c1 >= 0xA0)) return false;  // overlong, surrogate
    }
    if (n == 4) {
      const unsigned char c1 = static_cast<unsigned char>(s[i + 1]);
      if ((c == 0xF0 && c1 < 0x90) || (c == 0xF4 && c1 >= 0x90)) return false;
    }
    i += n;
    ++count;
  }
  if (characters) *characters = count;
  return true;
}

inline std::optional<std::string> StringMember(const nlohmann::json& body, const char* name,
                                               BackendError& error,
                                               ErrorCode code = ErrorCode::InvalidParams) {
  if (!body.contains(name) || !body[name].is_string()) {
    error = BackendError(code, std::string("\"") + name + "\" must be a string");
    return std::nullopt;
  }
  return body[name].get<std::string>();
}

inline std::optional<bool> BoolMember(const nlohmann::json& body, const char* name, bool fallback,
                                      BackendError& error) {
  if (!body.contains(name)) return fallback;
  if (!body[name].is_boolean()) {
    error = BackendError(ErrorCode::InvalidParams, std::string("\"") + name + "\" must be true or false");
    return std::nullopt;
  }
  return body[name].get<bool>();
}

inline std::optional<std::int64_t> IntMember(const nlohmann::json& body, const char* name, std::int64_t min,
                                             std::int64_t max, BackendError& error, ErrorCode code) {
  if (!body.contains(name) || !body[name].is_number_integer()) {
    error = BackendError(code, std::string("\"") + name + "\" must be an integer");
    return std::nullopt;
  }
  const nlohmann::json& v = body[name];
  const bool fitsSigned =
      !v.is_number_unsigned() || v.get<std::uint64_t>() <= static_cast<std::uint64_t>(max);
  const std::int64_t n = fitsSigned ? v.get<std::int64_t>() : max + 1;
  if (!fitsSigned || n < min || n > max) {
    error = BackendError(code, std::string("\"") + name + "\" must be from " + std::to_string(min) + " to " +
                                   std::to_string(max));
    return std::nullopt;
  }
  return n;
}

}  // namespace backend::detail
