// The one error value of the backend client: a backend error code or one of the game's own codes,
// and the short English text the player sees for it.
//
// Callers may rely on:
// - At most one of quayErrorCode and serverErrorCode is set. errorString is the symbolic name of the
//   code the error was built from (a backend code without a published name gives its decimal number),
//   or the text it was built from.
// - ToString(): an own code 0..23 gives its text; a backend code with a text of its own (2, 1001,
//   1009, and the general failures 1, 500, 1039) gives that; anything else gives errorString.
// - GetErrorObject(): the own code, else the backend code, else nothing (an empty result, never an
//   exception).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

template <class E>
struct EnumNames;

enum class ServerErrorCode : std::int32_t {
  ConnectionError = 0,
  PlayerAlreadyHaveClan = 1,
  NotDeleted = 2,
  PlayerNoClan = 3,
  NotUpdated = 4,
  ParseDataError = 5,
  PlayerNotFounded = 6,
  GuestsUninvitableToClan = 7,
  AlreadyInvitedToClan = 8,
  PlayerMaxInvitations = 9,
  ClanFull = 10,
  NoClanFound = 11,
  ClanRequestsFull = 12,
  ClanAlreadyRequested = 13,
  ClanAlreadyMember = 14,
  AlreadyClan = 15,
  NotGetted = 16,
  AlreadyMyFriend = 17,
  AlreadyFriendRequest = 18,
  NotSentNotification = 19,
  NotSentFriendRequestToMe = 20,
  PlayerIsNotFriend = 21,
  MaxFriendsReached = 22,
  PlayerMaxFriendsReached = 23,
};

template <>
struct EnumNames<ServerErrorCode> {
  using E = ServerErrorCode;
  static constexpr std::pair<std::string_view, E> items[] = {
      {"ConnectionError", E::ConnectionError},
      {"PlayerAlreadyHaveClan", E::PlayerAlreadyHaveClan},
      {"NotDeleted", E::NotDeleted},
      {"PlayerNoClan", E::PlayerNoClan},
      {"NotUpdated", E::NotUpdated},
      {"ParseDataError", E::ParseDataError},
      {"PlayerNotFounded", E::PlayerNotFounded},
      {"GuestsUninvitableToClan", E::GuestsUninvitableToClan},
      {"AlreadyInvitedToClan", E::AlreadyInvitedToClan},
      {"PlayerMaxInvitations", E::PlayerMaxInvitations},
      {"ClanFull", E::ClanFull},
      {"NoClanFound", E::NoClanFound},
      {"ClanRequestsFull", E::ClanRequestsFull},
      {"ClanAlreadyRequested", E::ClanAlreadyRequested},
      {"ClanAlreadyMember", E::ClanAlreadyMember},
      {"AlreadyClan", E::AlreadyClan},
      {"NotGetted", E::NotGetted},
      {"AlreadyMyFriend", E::AlreadyMyFriend},
      {"AlreadyFriendRequest", E::AlreadyFriendRequest},
      {"NotSentNotification", E::NotSentNotification},
      {"NotSentFriendRequestToMe", E::NotSentFriendRequestToMe},
      {"PlayerIsNotFriend", E::PlayerIsNotFriend},
      {"MaxFriendsReached", E::MaxFriendsReached},
      {"PlayerMaxFriendsReached", E::PlayerMaxFriendsReached},
  };
};

class ServerError {
 public:
  std::string errorString;
  std::optional<std::int32_t> quayErrorCode;
  std::optional<ServerErrorCode> serverErrorCode;

  // From a backend code: errorString is the code's published name, or its decimal number.
  static std::shared_ptr<ServerError> Create(std::int32_t backendCode);
  // From an own code: errorString is its name.
  static std::shared_ptr<ServerError> Create(ServerErrorCode code);
  // From a text naming an own code, else a backend code (exact, case-sensitive); a text that names
  // neither sets no code and logs "UnknownType : " + text as a warning.
  static std::shared_ptr<ServerError> Create(const std::string& text);
  static std::shared_ptr<ServerError> Create(const char* text) {
    return Create(std::string(text ? text : ""));
  }

  std::string ToString() const;

  using ErrorObject = std::variant<std::monostate, ServerErrorCode, std::int32_t>;
  ErrorObject GetErrorObject() const;
  // True when the error carries this backend code.
  bool IsBackendCode(std::int32_t code) const { return quayErrorCode && *quayErrorCode == code; }
};

using ServerErrorPtr = std::shared_ptr<ServerError>;
