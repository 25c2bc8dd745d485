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
#include "platform/util/Utf8.h"

namespace backend::detail {

// Well-formed UTF-8 without C0 controls or DEL; counts code points into `characters`.
inline bool PlainUtf8(std::string_view s, std::size_t* characters = nullptr) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < s.size(); ++count) {
    const std::size_t n = util::Utf8SequenceLength(s, i);
    if (n == 0) return false;
    if (n == 1 && (static_cast<unsigned char>(s[i]) < 0x20 || s[i] == 0x7f)) return false;
    i += n;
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
