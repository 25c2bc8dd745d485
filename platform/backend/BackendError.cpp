#include "platform/backend/BackendError.h"

#include <nlohmann/json.hpp>

#include <utility>

namespace backend {

namespace {

struct Named {
  ErrorCode code;
  std::string_view name;
};

constexpr Named kNames[] = {
    {ErrorCode::Success, "Success"},
    {ErrorCode::UnknownError, "UnknownError"},
    {ErrorCode::ConnectionError, "ConnectionError"},
    {ErrorCode::InternalServerError, "InternalServerError"},
    {ErrorCode::InvalidParams, "InvalidParams"},
    {ErrorCode::AccountNotFound, "AccountNotFound"},
    {ErrorCode::InvalidUsernameOrPassword, "InvalidUsernameOrPassword"},
    {ErrorCode::InvalidUsername, "InvalidUsername"},
    {ErrorCode::InvalidPassword, "InvalidPassword"},
    {ErrorCode::UsernameNotAvailable, "UsernameNotAvailable"},
    {ErrorCode::ServiceUnavailable, "ServiceUnavailable"},
    {ErrorCode::NameNotAvailable, "NameNotAvailable"},
    {ErrorCode::InvalidDisplayName, "InvalidDisplayName"},
    {ErrorCode::NotAuthenticated, "NotAuthenticated"},
    {ErrorCode::InvalidSocialToken, "InvalidSocialToken"},
    {ErrorCode::InvalidRequest, "InvalidRequest"},
    {ErrorCode::RequestTooLarge, "RequestTooLarge"},
    {ErrorCode::UnknownOperation, "UnknownOperation"},
    {ErrorCode::DataKeyLimitExceeded, "DataKeyLimitExceeded"},
    {ErrorCode::DataValueTooLong, "DataValueTooLong"},
    {ErrorCode::InvalidDataKey, "InvalidDataKey"},
    {ErrorCode::InvalidCurrency, "InvalidCurrency"},
    {ErrorCode::InvalidAmount, "InvalidAmount"},
    {ErrorCode::InsufficientFunds, "InsufficientFunds"},
    {ErrorCode::ContentNotFound, "ContentNotFound"},
    {ErrorCode::NewsNotFound, "NewsNotFound"},
    {ErrorCode::ConfigurationNotFound, "ConfigurationNotFound"},
};

}  // namespace

BackendError::BackendError(ErrorCode c, std::string msg)
    : BackendError(static_cast<std::int32_t>(c), std::move(msg)) {}

BackendError::BackendError(std::int32_t c, std::string msg) : code(c), message(std::move(msg)) {
  const auto n = Name(c);
  name = n ? std::string(*n) : std::to_string(c);
}

std::string BackendError::ToJson() const {
  const nlohmann::json j = {{"code", code}, {"error", name}, {"errorMessage", message}};
  return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<std::string_view> BackendError::Name(std::int32_t code) {
  for (const Named& n : kNames) {
    if (static_cast<std::int32_t>(n.code) == code) return n.name;
  }
  return std::nullopt;
}

std::optional<std::int32_t> BackendError::CodeNamed(std::string_view name) {
  for (const Named& n : kNames) {
    if (n.name == name) return static_cast<std::int32_t>(n.code);
  }
  return std::nullopt;
}

}  // namespace backend
