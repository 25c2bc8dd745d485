// The lobby's room lists, entering and leaving rooms, and the master role.
#include "platform/net/server/RoomServer.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "platform/net/wire/Codec.h"

namespace net {

namespace {
std::string SecondsText(double s) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f s", s);
  return text;
}
}  // namespace

// ---- lobby --------------------------------------------------------------------------------------------

msg::RoomList RoomServer::BuildRoomList(const std::string& scope) const {
  msg::RoomList list;
  // Both lookups use find, so asking about a scope nobody has used adds no entry; the list then
  // simply comes back without rooms.
  auto l = lobbies_.find(scope);
  if (l != lobbies_.end()) list.playersOnline = l->second.online;
  auto s = rooms_.find(scope);
  if (s == rooms_.end()) return list;
  for (const auto& [name, room] : s->second) {
    // Hidden rooms are skipped before the limit is tested, so they take no place from the visible
    // ones.
    if (!room->options.isVisible) continue;
    if (list.rooms.size() >= limits::kMaxRoomsListed) break;
    RoomListEntry e;
    e.name = name;
    e.playerCount = static_cast<std::uint8_t>(room->members.size());
    e.maxPlayers = room->options.maxPlayers;
    e.isOpen = room->options.isOpen;
    for (const std::string& k : room->options.lobbyKeys) {
      // A lobby key the room has no value for at present is left out of the entry.
      auto p = room->props.find(k);
      if (p != room->props.end()) e.props.emplace(k, p->second);
    }
    list.rooms.push_back(std::move(e));
  }
  return list;
}

void RoomServer::SendRoomList(ConnectionId c, const std::string& scope) {
  Send(c, BuildRoomList(scope));
}

void RoomServer::FlushLobbies() {
  if (dirtyScopes_.empty()) return;
  // The marks are taken out before any sending, so a scope marked from here on waits for the next
  // flush. The clear puts the moved-from container into a known state.
  auto scopes = std::move(dirtyScopes_);
  dirtyScopes_.clear();
  for (const std::string& scope : scopes) {
    auto l = lobbies_.find(scope);
    if (l == lobbies_.end() || l->second.waiting.empty()) continue;
    // The list is encoded once per scope and the waiting connections share the bytes. Scopes where
    // nobody waits were skipped above, which saves building the list at all.
    const SharedBytes bytes = EncodeShared(BuildRoomList(scope));
    for (ConnectionId c : l->second.waiting) SendBytes(c, bytes);
  }
}

// ---- rooms --------------------------------------------------------------------------------------------

RoomServer::Member* RoomServer::FindMember(Room& room, std::int32_t actor) {
  // The pointer leads into room.members, so it must not be kept across a join or a leave. Null
  // means the actor is not in the room.
  for (Member& m : room.members) {
    if (m.actor == actor) return &m;
  }
  return nullptr;
}

// The three ways in differ just in what they hand to Enter: a create may not join an existing
// room, a join brings no options to create one with, and join-or-create may do both.
void RoomServer::On(ConnectionId c, Connection& conn, msg::CreateRoom& m) {
  Enter(c, conn, std::move(m.name), false, &m.options, &m.props);
}

void RoomServer::On(ConnectionId c, Connection& conn, msg::JoinRoom& m) {
  Enter(c, conn, std::move(m.name), true, nullptr, nullptr);
}

void RoomServer::On(ConnectionId c, Connection& conn, msg::JoinOrCreateRoom& m) {
  Enter(c, conn, std::move(m.name), true, &m.options, &m.props);
}

void RoomServer::Enter(ConnectionId c, Connection& conn, std::string name, bool mayJoin,
                       const RoomOptions* options, Properties* props) {
  if (conn.room) return Send(c, msg::JoinFailed{JoinError::AlreadyInRoom, "already in a room"});
  auto& rooms = rooms_[conn.scope];
  auto r = rooms.find(name);  // never found for an empty name: the server names rooms itself
  if (r != rooms.end()) {
    if (mayJoin) return JoinRoom(c, conn, *r->second, false);
    return Send(c, msg::JoinFailed{JoinError::AlreadyExists, "a room named " + name + " exists"});
  }
  if (!options) return Send(c, msg::JoinFailed{JoinError::NotFound, "no room named " + name});
  // Options and props come as a pair, so props is not null once options has passed the test above.
  CreateRoom(c, conn, std::move(name), *options, std::move(*props));
}

void RoomServer::CreateRoom(ConnectionId c, Connection& conn, std::string name, const RoomOptions& options,
                            Properties props) {
  const std::string& scope = conn.scope;
  auto& rooms = rooms_[scope];
  if (name.empty()) {
    // Numbers whose name a client already picked are passed over: with the counter at 0 and a
    // Room-1 in this scope, the new room becomes Room-2. The counter is shared by all scopes.
    do name = "Room-" + std::to_string(++roomNameCounter_);
    while (rooms.count(name));
  }
  if (EncodedSize(props) > limits::kRoomPropertyBudget)
    return Send(c, msg::JoinFailed{JoinError::Invalid, "room properties too large"});
  auto room = std::make_unique<Room>();
  room->name = name;
  room->scope = scope;
  room->options = options;
  // A 0 is kept as it is; JoinRoom reads it as kMaxPlayers.
  if (room->options.maxPlayers > limits::kMaxPlayers) room->options.maxPlayers = limits::kMaxPlayers;
  room->props = std::move(props);
  room->createdAt = now_;
  // The reference is taken before the pointer moves into the map. The Room itself stays where it
  // is on the heap, which is also why connections can hold a plain pointer to it.
  Room& ref = *room;
  rooms.emplace(name, std::move(room));
  Log("room '" + name + "' created");
  JoinRoom(c, conn, ref, true);
}

void RoomServer::JoinRoom(ConnectionId c, Connection& conn, Room& room, bool created) {
  const std::size_t cap = room.options.maxPlayers == 0 ? limits::kMaxPlayers : room.options.maxPlayers;
  // The creator skips this test and the next one, so a room can be created closed and still let
  // its creator in.
  if (!created && !room.options.isOpen) return Send(c, msg::JoinFailed{JoinError::Closed, "room is closed"});
  if (!created && room.members.size() >= cap)
    return Send(c, msg::JoinFailed{JoinError::Full, "room is full"});
  bool pinned = false;
  // The exchange uses the pin up for this join whether or not it is honoured. A join refused as
  // closed or full above leaves it for the next one.
  if (const std::int32_t pin = std::exchange(pinnedActor_, 0); pin != 0) {
    // With nextActor at 4, a pin of 7 gives this player 7 and the next one 8. A pin of 2 is
    // dropped, because 2 may already have been given out in this room.
    pinned = pin >= room.nextActor && pin < limits::kActorNumberLimit;
    if (pinned) {
      room.nextActor = pin;
    } else {
      Log("pinned actor number " + std::to_string(pin) + " dropped: room '" + room.name + "' is past it");
    }
  }
  if (!pinned && room.nextActor == limits::kNoPlayerActor) ++room.nextActor;
  if (room.nextActor >= limits::kActorNumberLimit)
    return Send(c, msg::JoinFailed{JoinError::Full, "room has used up its actor numbers"});
  // Numbers only go up and are not given out again in the same room, so views and cached calls of
  // someone who left cannot pass to a newcomer.
  const std::int32_t actor = room.nextActor++;
  room.members.push_back(Member{c, actor, conn.nickname, {}});
  // Master 0 means nobody holds the role yet, so the creator gets it.
  if (room.master == 0) room.master = actor;
  conn.room = &room;
  conn.actor = actor;
  lobbies_[conn.scope].waiting.erase(c);
  NoteRoomChange(room);

  // Built after the member was added, so the player list includes the newcomer. It is sent ahead
  // of the cache, so the client knows its own number, the master and the players before the first
  // creation arrives.
  msg::Joined j;
  j.roomName = room.name;
  j.created = created;
  j.localActor = actor;
  j.masterActor = room.master;
  j.roomCreatedAt = room.createdAt;
  j.options = room.options;
  j.roomProps = room.props;
  for (const Member& m : room.members) j.players.push_back(PlayerState{m.actor, m.nickname, m.props});
  Send(c, j);
  Broadcast(room, msg::PlayerJoined{PlayerState{actor, conn.nickname, {}}}, actor);
  // The late joiner's copy of the room: creations and buffered calls in their original order.
  for (const CacheEntry& e : room.cache) SendBytes(c, e.bytes);
  MarkLobbyDirty(room.scope);
}

// Picks the next higher actor number, wrapping round to the lowest. Among 1, 3 and 5, the
// successor of 3 is 5 and that of 5 is 1. It works whether or not the leaving actor is still in
// the list, and returns 0 if nobody else is there.
std::int32_t RoomServer::NextMasterAfter(const Room& room, std::int32_t leaving) const {
  std::int32_t next = 0;
  std::int32_t lowest = 0;
  for (const Member& m : room.members) {
    if (m.actor == leaving) continue;
    if (lowest == 0 || m.actor < lowest) lowest = m.actor;
    if (m.actor > leaving && (next == 0 || m.actor < next)) next = m.actor;
  }
  return next != 0 ? next : lowest;
}

void RoomServer::LeaveRoom(Connection& conn) {
  // Room and actor are copied out first, because the connection is cleared before the room is
  // dealt with.
  Room& room = *conn.room;
  const std::int32_t actor = conn.actor;
  conn.room = nullptr;
  conn.actor = 0;
  NoteRoomChange(room);
  room.members.erase(std::remove_if(room.members.begin(), room.members.end(),
                                    [&](const Member& m) { return m.actor == actor; }),
                     room.members.end());
  MarkLobbyDirty(room.scope);
  if (room.members.empty()) {
    Log("room '" + room.name + "' closed");
    // Nothing may touch the room after this line, hence the return before cleanup and notices.
    rooms_[room.scope].erase(room.name);  // destroys `room`
    return;
  }
  if (room.options.cleanupOnLeave) {
    // Its objects go on every client first, so handlers of the departure no longer find them.
    std::vector<std::int32_t> gone;
    // The ids are collected first, because the next loop erases from room.views and would upset an
    // iteration over it.
    for (const auto& [id, v] : room.views) {
      if (v.owner == actor) gone.push_back(id);
    }
    for (std::int32_t id : gone) {
      room.views.erase(id);
      Broadcast(room, msg::DestroyEvent{actor, id});
    }
    const std::set<std::int32_t> goneSet(gone.begin(), gone.end());
    // If player 2 leaves, its own creations and buffered calls go, and so do calls by player 3 on
    // views of player 2. A room object that player 2 created as master stays.
    EraseFromCache(room, [&](const CacheEntry& e) {
      return (e.sender == actor && !e.roomObject) || goneSet.count(e.viewId);
    });
  }
  Broadcast(room, msg::PlayerLeft{actor});
  if (room.master == actor) {
    // The room is not empty here, so there is a successor. Clients hear of the departure first and
    // of the new master after it.
    room.master = NextMasterAfter(room, actor);
    Log("room '" + room.name + "': master left, " + ActorText(room.master) + " takes over");
    Broadcast(room, msg::MasterChanged{room.master});
  }
}

void RoomServer::On(ConnectionId c, Connection& conn, Room&, msg::LeaveRoom&) {
  // The room is left before the list is built, so the player count is already right and a room
  // that has just closed is no longer listed.
  LeaveRoom(conn);
  lobbies_[conn.scope].waiting.insert(c);
  SendRoomList(c, conn.scope);
}

// ---- the master role -----------------------------------------------------------------------------------

double RoomServer::MasterSilence(const Room& room) const {
  // A master that cannot be found counts as just heard from, so the doubt goes against a
  // take-over.
  for (const Member& m : room.members) {
    if (m.actor != room.master) continue;
    auto it = connections_.find(m.connection);
    return it == connections_.end() ? 0.0 : now_ - it->second.lastHeard;
  }
  return 0.0;
}

// The master may hand the role to any member. Anyone else can only claim it for itself, only as
// the successor, and only after the master has been silent long enough: with players 1, 2 and 3
// and a silent master 1, player 2 may take it and player 3 may not.
void RoomServer::On(ConnectionId c, Connection& conn, Room& room, msg::SetMaster& m) {
  const std::int32_t actor = m.actor;
  const bool isMaster = conn.actor == room.master;
  std::string refusal;
  if (!FindMember(room, actor)) {
    refusal = ActorText(actor) + " is not in the room";
  } else if (room.master == actor) {
    // Asking for the state that already holds is neither refused nor counted.
    return;  // nothing to change
  } else if (!isMaster && actor != conn.actor) {
    refusal = "only the master hands the role to another player";
  } else if (!isMaster && actor != NextMasterAfter(room, room.master)) {
    refusal =
        "only the master's successor, " + ActorText(NextMasterAfter(room, room.master)) + ", may take it";
  } else if (!isMaster && MasterSilence(room) < kMasterSilenceForTakeOver) {
    refusal = "the master was heard from " + SecondsText(MasterSilence(room)) + " ago";
  }
  if (!refusal.empty()) {
    ++stats_.rejected;
    Log("room '" + room.name + "': refused the master role for " + ActorText(actor) + " to " +
        ActorText(conn.actor) + ": " + refusal);
    return Send(c, msg::Refused{RefusalKind::MasterRole, actor, "", refusal});
  }
  // Logged before the role changes, since the text names the old master.
  Log("room '" + room.name + "': " +
      (isMaster ? ActorText(conn.actor) + " hands the master role to " + ActorText(actor)
                : ActorText(actor) + " takes the master role from silent " + ActorText(room.master)));
  room.master = actor;
  NoteRoomChange(room);
  Broadcast(room, msg::MasterChanged{actor});
}

}  // namespace net
