// The backend's error record: a numeric code, the code's published name and a message for logs.
//
// Callers may rely on:
// - The codes in ErrorCode are the backend's published codes; Name() gives each its published name
//   and nothing for any other number; CodeNamed() is the reverse (exact, case-sensitive).
// - Failures that never reached the backend (no answer in time, refused connection, an answer that
//   does not parse) are reported by the client with ConnectionError or UnknownError and a message
//   saying which.
// - A message never holds a password, a session token or a social token: the backend writes its
//   messages from fixed texts and never echoes a request's values.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace backend {

enum class ErrorCode : std::int32_t {
  Success = 0,
  UnknownError = 1,
  ConnectionError = 2,
  InternalServerError = 500,
  InvalidParams = 1000,
  AccountNotFound = 1001,
  InvalidUsernameOrPassword = 1003,
  InvalidUsername = 1007,
  InvalidPassword = 1008,
  UsernameNotAvailable = 1009,
  ServiceUnavailable = 1039,
  NameNotAvailable = 1058,
  InvalidDisplayName = 1059,
  NotAuthenticated = 1074,
  InvalidSocialToken = 1080,
  InvalidRequest = 1100,
  RequestTooLarge = 1101,
  UnknownOperation = 1102,
  DataKeyLimitExceeded = 1110,
  DataValueTooLong = 1111,
  InvalidDataKey = 1112,
  InvalidCurrency = 1120,
  InvalidAmount = 1121,
  InsufficientFunds = 1122,
  ContentNotFound = 1134,
  NewsNotFound = 1423,
  ConfigurationNotFound = 3001,
};

struct BackendError {
  std::int32_t code = 0;
  std::string name;     // the published name, or the decimal number for a code without one
  std::string message;  // what went wrong, for logs

  BackendError() = default;
  BackendError(ErrorCode c, std::string msg);
  BackendError(std::int32_t c, std::string msg);

  bool is(ErrorCode c) const { return code == static_cast<std::int32_t>(c); }
  // {"code":N,"error":"Name","errorMessage":"..."}: the form every failure is logged in.
  std::string ToJson() const;

  static std::optional<std::string_view> Name(std::int32_t code);
  static std::optional<std::int32_t> CodeNamed(std::string_view name);
};

}  // namespace backend
