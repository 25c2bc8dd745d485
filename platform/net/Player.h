// A player of the current room, as game code holds it ("room player").
//
// A cheap handle that shares the service's record of the player, so it reads the live nickname and
// properties while the player is in the room and keeps the last known ones after it has left (the
// departure handlers still read the name). Callers may rely on:
// - A default Player is "none": operator bool is false, actorNumber() is 0, properties are empty.
// - Two handles are equal when they name the same actor number.
// - isMasterClient() and isLocal() describe the room as this client currently knows it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/net/wire/Value.h"

namespace net {

struct PlayerRecord {
  std::int32_t actor = 0;
  std::string nickname;
  Properties props;
  bool isLocal = false;
  bool inRoom = true;  // false once it has left (or this client has)
};

class Player {
 public:
  Player() = default;
  explicit Player(std::shared_ptr<PlayerRecord> r) : r_(std::move(r)) {}

  explicit operator bool() const { return r_ != nullptr; }
  std::int32_t actorNumber() const { return r_ ? r_->actor : 0; }
  const std::string& nickname() const;
  const Properties& properties() const;
  // The value under `key`, or nullptr when the key is missing (a present null value is not nullptr).
  const Value* Get(const std::string& key) const;
  bool isLocal() const { return r_ && r_->isLocal; }
  bool inRoom() const { return r_ && r_->inRoom; }
  bool isMasterClient() const;
  PlayerRef ref() const { return PlayerRef{actorNumber()}; }

  // Sets properties of this player in one batch: applied to the local copy at once, pushed to every
  // member, change events on every client (the sender's included) when the server relays them.
  void SetProperties(const Properties& props) const;

  bool operator==(const Player& o) const { return actorNumber() == o.actorNumber(); }
  bool operator!=(const Player& o) const { return !(*this == o); }

 private:
  std::shared_ptr<PlayerRecord> r_;
};

}  // namespace net
