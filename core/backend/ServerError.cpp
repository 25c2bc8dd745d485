/*
 * Builds error values from a backend code, an own code or a text, and turns them back into words
 * for the player. Each Create fills errorString and sets at most one of the two codes. ToString
 * then looks the code up in the matching text table, where a null pointer means "no text here" and
 * sends it back to errorString. GetErrorObject tests the codes in the same order, own code first.
 */
#include "core/backend/ServerError.h"

#include "core/util/Extension.h"
#include "platform/backend/BackendError.h"
#include "platform/engine/Debug.h"

namespace {

// The switch has no default, so compilers that check enum switches can point out a newly added
// code without a text. A value outside the enum reaches the null return.
const char* OwnText(ServerErrorCode c) {
  switch (c) {
    case ServerErrorCode::ConnectionError: return "Connection error";
    case ServerErrorCode::PlayerAlreadyHaveClan: return "Player is already in a Clan";
    case ServerErrorCode::NotDeleted: return "Delete error";
    case ServerErrorCode::PlayerNoClan: return "Player have no clan";
    case ServerErrorCode::NotUpdated: return "Update error";
    case ServerErrorCode::ParseDataError: return "Parse data error";
    case ServerErrorCode::PlayerNotFounded: return "Player not founded";
    case ServerErrorCode::GuestsUninvitableToClan: return "Guests are uninvitable";
    case ServerErrorCode::AlreadyInvitedToClan: return "Player is already invited";
    case ServerErrorCode::PlayerMaxInvitations: return "This player cannot receive any more invitations";
    case ServerErrorCode::ClanFull: return "Clan is full";
    case ServerErrorCode::NoClanFound: return "Clan not exist";
    case ServerErrorCode::ClanRequestsFull: return "Clan requests are full";
    case ServerErrorCode::ClanAlreadyRequested: return "Already requested";
    case ServerErrorCode::ClanAlreadyMember: return "You are already member of this clan";
    case ServerErrorCode::AlreadyClan: return "Clan with this name already exist";
    case ServerErrorCode::NotGetted: return "Unable to get data";
    case ServerErrorCode::AlreadyMyFriend: return "The player is already your friend";
    case ServerErrorCode::AlreadyFriendRequest: return "You already sent friend request to this player";
    case ServerErrorCode::NotSentNotification: return "An error occurred while send notification";
    case ServerErrorCode::NotSentFriendRequestToMe: return "The player is not sent to you a friend request";
    case ServerErrorCode::PlayerIsNotFriend: return "The player is not your friend";
    case ServerErrorCode::MaxFriendsReached: return "You have reached the maximum number of friends";
    case ServerErrorCode::PlayerMaxFriendsReached:
      return "The player is have reached the maximum number of friends";
  }
  return nullptr;
}

// Only a few backend codes have a text; 1423, for example, gives null, and ToString then shows
// errorString.
const char* BackendText(std::int32_t code) {
  switch (code) {
    case 2: return "Connection error";
    case 1001: return "Player not found";
    case 1009: return "Username is already exist";
    case 1:
    case 500:
    case 1039: return "Unknown error";
    default: return nullptr;
  }
}

// Searches the name table in EnumNames, so a new enum member needs an entry there as well. A value
// that is not listed comes back as its number: 99 gives "99".
std::string OwnName(ServerErrorCode c) {
  for (const auto& [name, member] : EnumNames<ServerErrorCode>::items) {
    if (member == c) return std::string(name);
  }
  return std::to_string(static_cast<std::int32_t>(c));
}

}  // namespace

std::shared_ptr<ServerError> ServerError::Create(std::int32_t backendCode) {
  auto e = std::make_shared<ServerError>();
  e->quayErrorCode = backendCode;
  const auto name = backend::BackendError::Name(backendCode);
  e->errorString = name ? std::string(*name) : std::to_string(backendCode);
  return e;
}

std::shared_ptr<ServerError> ServerError::Create(ServerErrorCode code) {
  auto e = std::make_shared<ServerError>();
  e->serverErrorCode = code;
  e->errorString = OwnName(code);
  return e;
}

// Own names are tried before backend names, so a name found in both would become an own code.
// "ClanFull" sets serverErrorCode, and ToString then answers "Clan is full".
std::shared_ptr<ServerError> ServerError::Create(const std::string& text) {
  auto e = std::make_shared<ServerError>();
  // Set before any lookup, so a text that names no code is still what ToString shows.
  e->errorString = text;
  // The starting value 0 equals ConnectionError, so own may be used only after TryParse has
  // succeeded.
  ServerErrorCode own{};
  if (Extension::TryParse<ServerErrorCode>(text, own)) {
    e->serverErrorCode = own;
  } else if (const auto code = backend::BackendError::CodeNamed(text)) {
    e->quayErrorCode = *code;
  } else {
    engine::Debug::LogWarning("UnknownType : " + text);
  }
  return e;
}

std::string ServerError::ToString() const {
  // This tests whether a code is present, not its value: ConnectionError is 0 and still gives its
  // text.
  if (serverErrorCode) {
    const char* t = OwnText(*serverErrorCode);
    return t ? t : errorString;
  }
  if (quayErrorCode) {
    const char* t = BackendText(*quayErrorCode);
    return t ? t : errorString;
  }
  return errorString;
}

ServerError::ErrorObject ServerError::GetErrorObject() const {
  if (serverErrorCode) return *serverErrorCode;
  if (quayErrorCode) return *quayErrorCode;
  // The empty alternative lets callers tell "no code" from code 0.
  return std::monostate{};
}
