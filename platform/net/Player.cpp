/*
 * Answers questions about a player from the shared record, and goes to the room service for the
 * master role and for property writes.
 */
#include "platform/net/Player.h"

#include "platform/engine/Engine.h"
#include "platform/net/client/NetService.h"

namespace net {

namespace {
// The getters return references, so "none" needs objects that outlive the call.
const std::string kEmptyName;
const Properties kNoProps;
}  // namespace

const std::string& Player::nickname() const {
  return r_ ? r_->nickname : kEmptyName;
}
const Properties& Player::properties() const {
  return r_ ? r_->props : kNoProps;
}

const Value* Player::Get(const std::string& key) const {
  if (!r_) return nullptr;
  auto it = r_->props.find(key);
  return it == r_->props.end() ? nullptr : &it->second;
}

bool Player::isMasterClient() const {
  // Actor numbers are counted per room, so a departed player's number could match another room's
  // master.
  if (!r_ || !r_->inRoom) return false;
  return engine::Engine::Current().Service<NetService>().masterActor() == r_->actor;
}

void Player::SetProperties(const Properties& props) const {
  if (!r_) {
    engine::Debug::LogError("net: properties set on no player");
    return;
  }
  engine::Engine::Current().Service<NetService>().SetPlayerProperties(r_, props);
}

}  // namespace net
