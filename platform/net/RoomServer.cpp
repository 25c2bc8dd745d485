/*
 * Runs the rooms: it takes transport events, changes the room state and tells the members.
 * OnReceived decodes a message and Handle passes it to one handler, which checks the sender's
 * right to the change, applies it and sends out the result. A connection must say Hello before
 * anything else, since its region and version pick the scope whose rooms it sees. Handlers only
 * mark a scope's lobby list as outdated; FlushLobbies sends the new lists at the end of the event.
 * Creations and buffered calls also go into the room's cache, which is replayed to late joiners.
 */
#include "platform/net/RoomServer.h"

#include <algorithm>
#include <cstdio>

#include "platform/net/Codec.h"

namespace net {

namespace {
constexpr std::size_t kMaxLogLines = 4096;

std::string ActorText(std::int32_t a) {
  return "actor " + std::to_string(a);
}

std::string SecondsText(double s) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f s", s);
  return text;
}

// Adds the room's current value of a refused key to the notice that restores the writer's copy.
void AddRestore(msg::PropsRefused& refused, const Properties& current, const std::string& key) {
  auto cur = current.find(key);
  if (cur != current.end()) {
    refused.restore.emplace(key, cur->second);
  } else {
    // With no current value to put back, only the key's name is sent, so the writer can tell "was
    // absent" from "had this value".
    refused.missing.push_back(key);
  }
}
}  // namespace

const std::vector<std::string>& KnownRegions() {
  static const std::vector<std::string> regions{"eu", "us", "asia", "au", "jp"};
  return regions;
}

RoomServer::RoomServer(ServerTransport& transport) : transport_(transport) {}
RoomServer::~RoomServer() = default;

void RoomServer::SetTime(double seconds) {
  // The clock never runs backwards: after SetTime(7), SetTime(5) leaves it at 7. Silence times and
  // event stamps are computed from it.
  now_ = std::max(now_, seconds);
}

void RoomServer::Log(const std::string& line) {
  // At 4096 lines the oldest 2048 go in one step, so the remaining lines are shifted once per 2048
  // additions and not on each one.
  if (log_.size() >= kMaxLogLines) log_.erase(log_.begin(), log_.begin() + kMaxLogLines / 2);
  log_.push_back(line);
  if (logListener_) logListener_(line);
}

bool RoomServer::LogContains(const std::string& fragment) const {
  return std::any_of(log_.begin(), log_.end(),
                     [&](const std::string& l) { return l.find(fragment) != std::string::npos; });
}

void RoomServer::Reject(ConnectionId c, const std::string& why) {
  // Only counts and logs. The connection stays open and gets no answer; handlers that owe the
  // client a reply send it themselves.
  ++stats_.rejected;
  Log("connection " + std::to_string(c) + ": " + why);
}

int RoomServer::roomCount() const {
  int n = 0;
  for (const auto& [scope, rooms] : rooms_) n += static_cast<int>(rooms.size());
  return n;
}

std::vector<std::int32_t> RoomServer::RoomMembers(const std::string& region, const std::string& version,
                                                  const std::string& room) const {
  std::vector<std::int32_t> out;
  auto s = rooms_.find(Scope(region, version));
  if (s == rooms_.end()) return out;
  auto r = s->second.find(room);
  if (r == s->second.end()) return out;
  for (const auto& m : r->second->members) out.push_back(m.actor);
  return out;
}

std::vector<RoomServer::RoomSummary> RoomServer::Rooms() const {
  std::vector<RoomSummary> out;
  for (const auto& [scope, rooms] : rooms_) {
    for (const auto& [name, room] : rooms) {
      RoomSummary s;
      // Splits the scope key at its first line break: "eu\n1.2" gives region "eu" and version
      // "1.2". The regions accepted by OnHello contain no line break, so the first one ends the
      // region.
      const auto cut = scope.find('\n');
      s.region = scope.substr(0, cut);
      s.version = scope.substr(cut + 1);
      s.name = name;
      s.master = room->master;
      s.options = room->options;
      for (const Member& m : room->members) s.players.push_back(PlayerState{m.actor, m.nickname, {}});
      out.push_back(std::move(s));
    }
  }
  return out;
}

std::int32_t RoomServer::RoomMaster(const std::string& region, const std::string& version,
                                    const std::string& room) const {
  auto s = rooms_.find(Scope(region, version));
  if (s == rooms_.end()) return 0;
  auto r = s->second.find(room);
  return r == s->second.end() ? 0 : r->second->master;
}

// ---- sending ------------------------------------------------------------------------------------------

SharedBytes RoomServer::EncodeShared(const Message& m) {
  // The bytes are shared and constant, so one encoding can serve all receivers and the cache at
  // once. A failure is logged and gives null, which SendBytes and BroadcastBytes skip; code that
  // stores the bytes must test for null itself.
  EncodeResult e = Encode(m);
  if (!e.ok()) {
    Log("could not encode " + std::string(MessageName(m)) + ": " + e.error);
    return nullptr;
  }
  return std::make_shared<const Bytes>(std::move(e.bytes));
}

void RoomServer::SendBytes(ConnectionId c, const SharedBytes& b, Delivery d) {
  if (!b) return;
  ++stats_.sent;
  transport_.Send(c, b, d);
}

void RoomServer::Send(ConnectionId c, const Message& m) {
  SendBytes(c, EncodeShared(m));
}

void RoomServer::BroadcastBytes(Room& room, const SharedBytes& b, std::int32_t except, Delivery d) {
  if (!b) return;
  // Members are reached through their connection id, while `except` is an actor number. In a room
  // of ten, leaving out the author makes nine sends of the same bytes.
  for (const Member& m : room.members) {
    if (m.actor != except) SendBytes(m.connection, b, d);
  }
}

void RoomServer::Broadcast(Room& room, const Message& m, std::int32_t except, Delivery d) {
  BroadcastBytes(room, EncodeShared(m), except, d);
}

// ---- connections --------------------------------------------------------------------------------------

void RoomServer::OnConnected(ConnectionId c) {
  Connection conn;
  conn.lastHeard = now_;
  connections_[c] = std::move(conn);
}

void RoomServer::OnDisconnected(ConnectionId c) {
  auto it = connections_.find(c);
  if (it == connections_.end()) return;
  // The order matters: LeaveRoom needs the connection entry, and the scope is read from it before
  // the erase. The lists go out after the erase, so their count of players online no longer
  // includes this client.
  if (it->second.room) LeaveRoom(it->second);
  if (it->second.greeted) MarkLobbyDirty(Scope(it->second.region, it->second.version));
  connections_.erase(it);
  FlushLobbies();
}

bool RoomServer::OnReceived(ConnectionId c, const std::uint8_t* data, std::size_t size) {
  auto it = connections_.find(c);
  // Messages can still arrive for a connection that has been dropped, such as one with a refused
  // Hello. They are ignored and do not count as malformed; false is returned only for bytes that
  // do not decode.
  if (it == connections_.end()) return true;
  DecodeResult d = Decode(data, size, Direction::ToServer);
  if (!d.ok()) {
    Reject(c, "malformed message: " + d.error);
    return false;
  }
  ++stats_.received;
  it->second.lastHeard = now_;  // whatever it says, the client is alive
  // A refused Hello erases the connection's entry inside this call, so `it` must not be used after
  // it.
  Handle(c, it->second, *d.message);
  FlushLobbies();
  return true;
}

void RoomServer::Handle(ConnectionId c, Connection& conn, Message& m) {
  // Region and version are empty of meaning until Hello sets them, and the room handlers below
  // look rooms up by both.
  if (!conn.greeted && !std::holds_alternative<msg::Hello>(m)) {
    Reject(c, std::string(MessageName(m)) + " before Hello");
    return;
  }
  std::visit(
      [&](auto& x) {
        using T = std::decay_t<decltype(x)>;
        if constexpr (std::is_same_v<T, msg::Hello>) {
          OnHello(c, conn, x);
        } else if constexpr (std::is_same_v<T, msg::Ping>) {
          Send(c, msg::Pong{x.clientTime, now_});
        } else if constexpr (std::is_same_v<T, msg::SetNickname>) {
          // The name is kept twice: on the connection, for rooms joined later, and on the member
          // entry, which Joined messages and room summaries are built from. Both must change
          // together or late joiners would see the old name.
          conn.nickname = x.nickname;
          if (conn.room) {
            ++roomChanges_;
            if (Member* me = FindMember(*conn.room, conn.actor)) me->nickname = x.nickname;
            Broadcast(*conn.room, msg::NicknameChanged{conn.actor, x.nickname}, conn.actor);
          }
        } else if constexpr (std::is_same_v<T, msg::CreateRoom>) {
          if (conn.room) return Send(c, msg::JoinFailed{JoinError::AlreadyInRoom, "already in a room"});
          auto& rooms = rooms_[Scope(conn.region, conn.version)];
          // An empty name skips this test because CreateRoom then makes up a free one. CreateRoom
          // itself does not check a given name, so the test has to come first.
          if (!x.name.empty() && rooms.count(x.name))
            return Send(c, msg::JoinFailed{JoinError::AlreadyExists, "a room named " + x.name + " exists"});
          CreateRoom(c, conn, std::move(x.name), x.options, std::move(x.props));
        } else if constexpr (std::is_same_v<T, msg::JoinRoom> || std::is_same_v<T, msg::JoinOrCreateRoom>) {
          if (conn.room) return Send(c, msg::JoinFailed{JoinError::AlreadyInRoom, "already in a room"});
          auto& rooms = rooms_[Scope(conn.region, conn.version)];
          auto r = rooms.find(x.name);
          // For JoinOrCreateRoom, an existing room wins: the options and properties in the request
          // are ignored, and the room can still refuse the player as closed or full.
          if (r != rooms.end()) return JoinRoom(c, conn, *r->second, false);
          if constexpr (std::is_same_v<T, msg::JoinOrCreateRoom>) {
            CreateRoom(c, conn, std::move(x.name), x.options, std::move(x.props));
          } else {
            Send(c, msg::JoinFailed{JoinError::NotFound, "no room named " + x.name});
          }
        } else if constexpr (std::is_same_v<T, msg::LeaveRoom>) {
          if (!conn.room) return Reject(c, "LeaveRoom outside a room");
          LeaveRoom(conn);
          SendRoomList(c, Scope(conn.region, conn.version));
        } else if constexpr (std::is_same_v<T, msg::SetRoomProps>) {
          if (!conn.room) return Reject(c, "SetRoomProps outside a room");
          SetRoomProps(conn, std::move(x.props));
        } else if constexpr (std::is_same_v<T, msg::SetPlayerProps>) {
          if (!conn.room) return Reject(c, "SetPlayerProps outside a room");
          SetPlayerProps(c, conn, x);
        } else if constexpr (std::is_same_v<T, msg::SetMaster>) {
          if (!conn.room) return Reject(c, "SetMaster outside a room");
          SetMaster(c, conn, x.actor);
        } else if constexpr (std::is_same_v<T, msg::Rpc>) {
          if (!conn.room) return Reject(c, "call outside a room");
          Relay(c, conn, x);
        } else if constexpr (std::is_same_v<T, msg::Instantiate>) {
          if (!conn.room) return Reject(c, "creation outside a room");
          Create(c, conn, x);
        } else if constexpr (std::is_same_v<T, msg::Destroy>) {
          if (!conn.room) return Reject(c, "destroy outside a room");
          DestroyView(conn, x.viewId);
        } else if constexpr (std::is_same_v<T, msg::Stream>) {
          if (!conn.room) return;  // streams may still be in flight after a leave
          RelayStream(conn, x);
        } else {
          Reject(c, std::string(MessageName(m)) + " is not a client message");
        }
      },
      m);
}

void RoomServer::OnHello(ConnectionId c, Connection& conn, msg::Hello& m) {
  if (conn.greeted) return Reject(c, "second Hello");
  const auto& regions = KnownRegions();
  if (m.protocol != limits::kProtocolVersion ||
      std::find(regions.begin(), regions.end(), m.region) == regions.end()) {
    Reject(c, "refused Hello (protocol " + std::to_string(m.protocol) + ", region '" + m.region + "')");
    // Erasing destroys `conn`, hence the return right after. The entry goes before the transport
    // is told, so a disconnect reported back for this connection finds nothing to clean up.
    connections_.erase(c);
    transport_.Disconnect(c);
    return;
  }
  conn.greeted = true;
  conn.region = m.region;
  conn.version = m.gameVersion;
  conn.nickname = m.nickname;
  Send(c, msg::Welcome{now_, m.clientTime, m.region});
  // The newcomer is now greeted and in no room, so the flush at the end of OnReceived sends it its
  // first room list, and everyone waiting in the same scope gets the new player count.
  MarkLobbyDirty(Scope(conn.region, conn.version));
}

// ---- lobby --------------------------------------------------------------------------------------------

msg::RoomList RoomServer::BuildRoomList(const std::string& scope) const {
  msg::RoomList list;
  for (const auto& [id, conn] : connections_) {
    // Counts players inside rooms as well as those waiting in the lobby.
    if (conn.greeted && Scope(conn.region, conn.version) == scope) ++list.playersOnline;
  }
  auto s = rooms_.find(scope);
  if (s == rooms_.end()) return list;
  for (const auto& [name, room] : s->second) {
    // Hidden rooms are skipped before the limit is tested, so they take up no place in the list.
    // They can still be joined by name.
    if (!room->options.isVisible) continue;
    if (list.rooms.size() >= limits::kMaxRoomsListed) break;
    RoomListEntry e;
    e.name = name;
    e.playerCount = static_cast<std::uint8_t>(room->members.size());
    e.maxPlayers = room->options.maxPlayers;
    e.isOpen = room->options.isOpen;
    // Only properties named in the room's lobbyKeys are shown outside the room; a named key that
    // is not set is left out.
    for (const std::string& k : room->options.lobbyKeys) {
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
  // Taking the whole set first leaves an empty one for later marks. A scope marked several times
  // during one event is still sent once.
  auto scopes = std::move(dirtyScopes_);
  dirtyScopes_.clear();
  for (const std::string& scope : scopes) {
    SharedBytes bytes;
    for (const auto& [id, conn] : connections_) {
      if (!conn.greeted || conn.room || Scope(conn.region, conn.version) != scope) continue;
      // Built for the first receiver and reused for the rest, so a scope with nobody waiting in
      // its lobby costs no list building or encoding.
      if (!bytes) bytes = EncodeShared(BuildRoomList(scope));
      SendBytes(id, bytes);
    }
  }
}

// ---- rooms --------------------------------------------------------------------------------------------

RoomServer::Member* RoomServer::FindMember(Room& room, std::int32_t actor) {
  // The pointer refers into the member vector, so it is good only until somebody joins or leaves.
  for (Member& m : room.members) {
    if (m.actor == actor) return &m;
  }
  return nullptr;
}

void RoomServer::CreateRoom(ConnectionId c, Connection& conn, std::string name, const RoomOptions& options,
                            Properties props) {
  const std::string scope = Scope(conn.region, conn.version);
  auto& rooms = rooms_[scope];
  if (name.empty()) {
    // Counts on until the name is free: with the counter at 4 and "Room-5" already taken by a
    // player's own choice, the result is "Room-6". The counter is shared by all scopes.
    do name = "Room-" + std::to_string(++roomNameCounter_);
    while (rooms.count(name));
  }
  if (EncodedSize(props) > limits::kRoomPropertyBudget)
    return Send(c, msg::JoinFailed{JoinError::Invalid, "room properties too large"});
  auto room = std::make_unique<Room>();
  room->name = name;
  room->scope = scope;
  room->options = options;
  // A limit above kMaxPlayers is lowered to it. Zero is kept as zero, which JoinRoom reads as "no
  // limit of its own" and replaces with kMaxPlayers.
  if (room->options.maxPlayers > limits::kMaxPlayers) room->options.maxPlayers = limits::kMaxPlayers;
  room->props = std::move(props);
  room->createdAt = now_;
  // Moving the unique_ptr into the map does not move the Room, so this reference stays valid, as
  // do the room pointers that connections hold until the room is erased.
  Room& ref = *room;
  rooms.emplace(name, std::move(room));
  Log("room '" + name + "' created");
  JoinRoom(c, conn, ref, true);
}

void RoomServer::JoinRoom(ConnectionId c, Connection& conn, Room& room, bool created) {
  const std::size_t cap = room.options.maxPlayers == 0 ? limits::kMaxPlayers : room.options.maxPlayers;
  // The creator passes `created` and skips the closed and full tests, so a room can be made closed
  // from the start and still have its first member.
  if (!created && !room.options.isOpen) return Send(c, msg::JoinFailed{JoinError::Closed, "room is closed"});
  if (!created && room.members.size() >= cap)
    return Send(c, msg::JoinFailed{JoinError::Full, "room is full"});
  // Numbers only go up and are not given out again within a room, so a departed player's number
  // cannot come to mean somebody else. One reserved value is stepped over and the range from
  // kFirstBotId is left alone, so a long-lived room can run out of numbers with few members in it.
  if (room.nextActor == limits::kNoPlayerActor) ++room.nextActor;
  if (room.nextActor >= limits::kFirstBotId)
    return Send(c, msg::JoinFailed{JoinError::Full, "room has used up its actor numbers"});
  const std::int32_t actor = room.nextActor++;
  room.members.push_back(Member{c, actor, conn.nickname, {}});
  // Holds only for the first member, since LeaveRoom names a successor whenever anyone is left.
  if (room.master == 0) room.master = actor;
  conn.room = &room;
  conn.actor = actor;
  ++roomChanges_;

  msg::Joined j;
  j.roomName = room.name;
  j.created = created;
  j.localActor = actor;
  j.masterActor = room.master;
  j.roomCreatedAt = room.createdAt;
  j.options = room.options;
  j.roomProps = room.props;
  // The joiner is already in the member list, so it finds itself among the players. Joined goes
  // out ahead of the cache replay because the cached events name actors and views that only make
  // sense once the client knows its room.
  for (const Member& m : room.members) j.players.push_back(PlayerState{m.actor, m.nickname, m.props});
  Send(c, j);
  Broadcast(room, msg::PlayerJoined{PlayerState{actor, conn.nickname, {}}}, actor);
  // The late joiner's copy of the room: creations and buffered calls in their original order.
  for (const CacheEntry& e : room.cache) SendBytes(c, e.bytes);
  MarkLobbyDirty(room.scope);
}

std::int32_t RoomServer::NextMasterAfter(const Room& room, std::int32_t leaving) const {
  // Picks the next higher actor number and wraps round to the lowest. With members 2, 5 and 7,
  // leaving 5 gives 7 and leaving 7 gives 2; with nobody else it gives 0. The result is the same
  // whether the leaving actor is still listed, as in SetMaster, or already removed, as in
  // LeaveRoom.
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
  Room& room = *conn.room;
  const std::int32_t actor = conn.actor;
  // The connection lets go of the room first, because the room may be destroyed below. The actor
  // number was copied above for the same reason: the rest of the method still needs it.
  conn.room = nullptr;
  conn.actor = 0;
  ++roomChanges_;
  room.members.erase(std::remove_if(room.members.begin(), room.members.end(),
                                    [&](const Member& m) { return m.actor == actor; }),
                     room.members.end());
  MarkLobbyDirty(room.scope);
  if (room.members.empty()) {
    Log("room '" + room.name + "' closed");
    rooms_[room.scope].erase(room.name);  // destroys `room`
    return;
  }
  if (room.options.cleanupOnLeave) {
    // Its objects go on every client first, so handlers of the departure no longer find them.
    std::vector<std::int32_t> gone;
    // The ids are collected before anything is erased, since erasing from the map while walking it
    // would break the loop.
    for (const auto& [id, v] : room.views) {
      if (v.owner == actor) gone.push_back(id);
    }
    for (std::int32_t id : gone) {
      room.views.erase(id);
      Broadcast(room, msg::DestroyEvent{actor, id});
    }
    const std::set<std::int32_t> goneSet(gone.begin(), gone.end());
    // When actor 3 leaves, this drops its creations, its buffered calls on any view, and other
    // players' buffered calls on its objects, such as view 3001. Room objects it created as master
    // stay, as they belong to the room. Without this, late joiners would be sent objects nobody
    // owns and calls to views that are gone.
    EraseFromCache(room, [&](const CacheEntry& e) {
      return (e.sender == actor && !e.roomObject) || goneSet.count(e.viewId);
    });
  }
  Broadcast(room, msg::PlayerLeft{actor});
  if (room.master == actor) {
    // Somebody remains at this point, so the result is a real actor. PlayerLeft has already gone
    // out, so clients learn of the departure before the new master.
    room.master = NextMasterAfter(room, actor);
    Log("room '" + room.name + "': master left, " + ActorText(room.master) + " takes over");
    Broadcast(room, msg::MasterChanged{room.master});
  }
}

void RoomServer::SetRoomProps(Connection& conn, Properties props) {
  Room& room = *conn.room;
  const bool isMaster = conn.actor == room.master;
  msg::PropsRefused refused;
  // Only the master-only keys are taken out of the batch; the sender's other keys carry on below.
  // A non-master sending "a" and a protected "b" gets "b" refused and "a" applied.
  if (!isMaster) {
    for (const std::string& k : room.options.masterOnlyKeys) {
      auto it = props.find(k);
      if (it == props.end()) continue;
      Log("room '" + room.name + "': refused master-only key '" + k + "' from " + ActorText(conn.actor));
      ++stats_.rejected;
      AddRestore(refused, room.props, k);
      props.erase(it);
    }
    refused.reason = "master-only keys";
  }
  if (!props.empty()) {
    // Merged into a copy, so a result over the budget leaves the room as it was. Here the whole
    // remaining batch is refused, not just the key that went over.
    Properties merged = room.props;
    MergeProperties(merged, props);
    if (EncodedSize(merged) > limits::kRoomPropertyBudget) {
      Log("room '" + room.name + "': refused properties from " + ActorText(conn.actor) + " over the budget");
      ++stats_.rejected;
      for (const auto& [k, v] : props) AddRestore(refused, room.props, k);
      refused.reason = "room properties too large";
      props.clear();
    } else {
      room.props = std::move(merged);
    }
  }
  // Both refusals above collect into one notice, and `reason` holds the last of them. It is set
  // even when a non-master touched no protected key, so these lists, not the reason, decide
  // whether anything is sent.
  if (!refused.restore.empty() || !refused.missing.empty()) {
    // Zero marks the room's own properties; SetPlayerProps puts the player's actor number here.
    refused.target = 0;
    if (Member* me = FindMember(room, conn.actor)) Send(me->connection, refused);
  }
  if (props.empty()) return;
  bool lobbyVisible = false;
  for (const auto& k : room.options.lobbyKeys) lobbyVisible = lobbyVisible || props.count(k);
  if (lobbyVisible) MarkLobbyDirty(room.scope);
  Broadcast(room, msg::RoomPropsChanged{conn.actor, isMaster, std::move(props)});
}

void RoomServer::SetPlayerProps(ConnectionId c, Connection& conn, msg::SetPlayerProps& m) {
  Room& room = *conn.room;
  Member* target = FindMember(room, m.target);
  if (!target) return Reject(c, "player properties for " + ActorText(m.target) + ", who is not in the room");
  // A player writes its own properties; the master writes anyone's (health, kills, deaths).
  const bool mayWrite = m.target == conn.actor || conn.actor == room.master;
  // As with room properties, the change is tried on a copy, and the batch is taken or refused as a
  // whole. AddRestore below can then read the old values from the untouched original.
  Properties merged = target->props;
  if (mayWrite) MergeProperties(merged, m.props);
  if (!mayWrite || EncodedSize(merged) > limits::kPlayerPropertyBudget) {
    Log("room '" + room.name + "': refused player properties of " + ActorText(m.target) + " from " +
        ActorText(conn.actor) + (mayWrite ? " over the budget" : ", who is neither that player nor master"));
    ++stats_.rejected;
    msg::PropsRefused refused;
    refused.target = m.target;
    for (const auto& [k, v] : m.props) AddRestore(refused, target->props, k);
    refused.reason = mayWrite ? "player properties too large" : "another player's properties";
    return Send(c, refused);
  }
  target->props = std::move(merged);
  Broadcast(room,
            msg::PlayerPropsChanged{m.target, conn.actor, conn.actor == room.master, std::move(m.props)});
}

double RoomServer::MasterSilence(const Room& room) const {
  // Any decoded message from the master, a Ping included, restarts the count. If the master's
  // connection cannot be found the answer is 0, which reads as "just heard from" and so rules out
  // a takeover.
  for (const Member& m : room.members) {
    if (m.actor != room.master) continue;
    auto it = connections_.find(m.connection);
    return it == connections_.end() ? 0.0 : now_ - it->second.lastHeard;
  }
  return 0.0;
}

void RoomServer::SetMaster(ConnectionId c, Connection& conn, std::int32_t actor) {
  Room& room = *conn.room;
  // The master may hand the role to any member. Anyone else may claim it only for itself, only as
  // next in line, and only after the master has been silent for kMasterSilenceForTakeOver. With
  // master 1 and members 3 and 6, only 3 can claim it; 6 is refused however long the silence
  // lasts.
  const bool isMaster = conn.actor == room.master;
  std::string refusal;
  // Tested first so that the role can never go to a number with no member behind it, which would
  // leave room objects without a controller.
  if (!FindMember(room, actor)) {
    refusal = ActorText(actor) + " is not in the room";
  } else if (room.master == actor) {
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
  // Logged before the change, because the text names the old master from room.master.
  Log("room '" + room.name + "': " +
      (isMaster ? ActorText(conn.actor) + " hands the master role to " + ActorText(actor)
                : ActorText(actor) + " takes the master role from silent " + ActorText(room.master)));
  room.master = actor;
  ++roomChanges_;
  Broadcast(room, msg::MasterChanged{actor});
}

// ---- the cache of creations and buffered calls ---------------------------------------------------------

bool RoomServer::FitsCache(const Room& room, const Bytes& bytes) {
  // Each entry is charged its encoded size plus a fixed kCacheEntryCost, so many tiny calls use up
  // the budget too. AddToCache and EraseFromCache must use the same sum, or cacheBytes drifts away
  // from what the cache holds.
  return room.cacheBytes + bytes.size() + limits::kCacheEntryCost <= limits::kRoomCacheBudget;
}

std::string RoomServer::CacheFullText(const Room& room) {
  return "the room's buffer holds " + std::to_string(room.cacheBytes) + " of its " +
         std::to_string(limits::kRoomCacheBudget) + " bytes";
}

void RoomServer::AddToCache(Room& room, CacheEntry entry) {
  // Does not test the budget; callers ask FitsCache first. The size is read before the entry is
  // moved away.
  room.cacheBytes += entry.bytes->size() + limits::kCacheEntryCost;
  room.cache.push_back(std::move(entry));
}

void RoomServer::EraseFromCache(Room& room, const std::function<bool(const CacheEntry&)>& gone) {
  // remove_if keeps the remaining entries in order, which the replay in JoinRoom depends on. It
  // runs the test exactly once per entry, so each charge is given back once.
  room.cache.erase(std::remove_if(room.cache.begin(), room.cache.end(),
                                  [&](const CacheEntry& e) {
                                    if (!gone(e)) return false;
                                    room.cacheBytes -= e.bytes->size() + limits::kCacheEntryCost;
                                    return true;
                                  }),
                   room.cache.end());
}

// ---- calls, objects, streams --------------------------------------------------------------------------

bool RoomServer::MayControl(const Room& room, std::int32_t actor, std::int32_t viewId) const {
  // A recorded view obeys its owner, or the master when the owner is 0. View 3001 of actor 3 is
  // therefore out of reach even for the master. Ids missing from the map count only if they are in
  // the hand-set range, 1 to kViewsPerActor - 1.
  auto v = room.views.find(viewId);
  if (v != room.views.end())
    return v->second.owner == actor || (v->second.owner == 0 && actor == room.master);
  // Views set by hand on every client belong to the room and so to its master.
  return viewId > 0 && viewId < limits::kViewsPerActor && actor == room.master;
}

void RoomServer::Relay(ConnectionId c, Connection& conn, msg::Rpc& m) {
  Room& room = *conn.room;
  // Views set by hand exist on every client; any other must have been created in this room.
  if (m.viewId >= limits::kViewsPerActor && !room.views.count(m.viewId)) {
    ++stats_.rejected;
    return Log("room '" + room.name + "': call '" + m.method + "' from " + ActorText(conn.actor) +
               " to unknown view " + std::to_string(m.viewId));
  }
  msg::RpcEvent e;
  // Sender, master flag and time are filled in here and not taken from the message. They are fixed
  // at this moment, so a buffered call replayed after a master switch still says what its sender
  // was when it made the call.
  e.sender = conn.actor;
  e.senderWasMaster = conn.actor == room.master;
  e.sentTime = RoomTime(room);
  e.viewId = m.viewId;
  e.method = std::move(m.method);
  e.args = std::move(m.args);
  SharedBytes bytes = EncodeShared(e);
  if (!bytes) return;
  if (m.target == RpcTarget::AllBuffered || m.target == RpcTarget::OthersBuffered) {
    // A buffered call that does not fit is sent to nobody. Delivering it only to those present
    // would leave later joiners with a different state from everyone else.
    if (!FitsCache(room, *bytes)) {
      const std::string why = CacheFullText(room);
      ++stats_.rejected;
      Log("room '" + room.name + "': refused buffered call '" + e.method + "' on view " +
          std::to_string(m.viewId) + " from " + ActorText(conn.actor) + ": " + why);
      return Send(c, msg::Refused{RefusalKind::BufferedCall, m.viewId, e.method, why});
    }
    AddToCache(room, CacheEntry{conn.actor, m.viewId, false, false, bytes});
  }
  // The sender has already run its own copy of a call to all.
  BroadcastBytes(room, bytes, conn.actor, Delivery::Reliable);
}

void RoomServer::RefuseCreation(ConnectionId c, Connection& conn, const msg::Instantiate& m,
                                const std::string& why) {
  ++stats_.rejected;
  Log("room '" + conn.room->name + "': refused '" + m.templateName + "' (view " + std::to_string(m.viewId) +
      ") from " + ActorText(conn.actor) + ": " + why);
  // The creator made its copy at once; this tells it to take the copy back.
  Send(c, msg::Refused{RefusalKind::Creation, m.viewId, m.templateName, why});
}

void RoomServer::Create(ConnectionId c, Connection& conn, msg::Instantiate& m) {
  Room& room = *conn.room;
  if (m.roomObject && conn.actor != room.master)
    return RefuseCreation(c, conn, m, "a room object from a non-master");
  // Each actor creates ids in its own block: actor 3 may use 3000 to 3999. This lets clients pick
  // ids without asking and never clash with each other. The product is formed in 64 bits so that a
  // high actor number cannot overflow it.
  const std::int64_t base = static_cast<std::int64_t>(conn.actor) * limits::kViewsPerActor;
  const bool inRange = m.roomObject ? m.viewId >= limits::kFirstRoomViewId
                                    : (m.viewId >= base && m.viewId < base + limits::kViewsPerActor);
  if (!inRange) return RefuseCreation(c, conn, m, "view id outside the range of " + ActorText(conn.actor));
  if (room.views.count(m.viewId)) return RefuseCreation(c, conn, m, "view id is taken");
  const std::int32_t owner = m.roomObject ? 0 : conn.actor;
  msg::InstantiateEvent e;
  e.creator = conn.actor;
  e.owner = owner;
  e.viewId = m.viewId;
  e.templateName = m.templateName;  // a refusal below still names it
  e.position = m.position;
  e.rotation = m.rotation;
  e.group = m.group;
  e.sentTime = RoomTime(room);
  e.data = std::move(m.data);
  SharedBytes bytes = EncodeShared(e);
  if (!bytes) return;
  // Nothing has been recorded yet, so a refusal here leaves no trace of the view and its id stays
  // free.
  if (!FitsCache(room, *bytes)) return RefuseCreation(c, conn, m, CacheFullText(room));
  room.views[m.viewId] = View{owner, conn.actor};
  // The creation enters the cache before any buffered call to the object can, because Relay turns
  // away calls to created views it does not know. A replay therefore makes the object before
  // calling it.
  AddToCache(room, CacheEntry{conn.actor, m.viewId, true, m.roomObject, bytes});
  BroadcastBytes(room, bytes, conn.actor, Delivery::Reliable);
}

void RoomServer::DestroyView(Connection& conn, std::int32_t viewId) {
  Room& room = *conn.room;
  auto v = room.views.find(viewId);
  // Hand-set views are not entered in this map, so a request to destroy one ends here.
  if (v == room.views.end()) {
    ++stats_.rejected;
    return Log("room '" + room.name + "': destroy of unknown view " + std::to_string(viewId));
  }
  if (!MayControl(room, conn.actor, viewId)) {
    ++stats_.rejected;
    return Log("room '" + room.name + "': " + ActorText(conn.actor) + " may not destroy view " +
               std::to_string(viewId));
  }
  room.views.erase(v);
  // Drops the creation together with all buffered calls on the view, whoever made them, so a late
  // joiner sees no sign of it. The id can then be used for a new creation.
  EraseFromCache(room, [&](const CacheEntry& e) { return e.viewId == viewId; });
  Broadcast(room, msg::DestroyEvent{conn.actor, viewId}, conn.actor);
}

void RoomServer::RelayStream(Connection& conn, msg::Stream& m) {
  Room& room = *conn.room;
  msg::StreamEvent e;
  e.sender = conn.actor;
  e.senderWasMaster = conn.actor == room.master;
  e.sentTime = RoomTime(room);
  e.reliable = m.reliable;
  e.entries.reserve(m.entries.size());
  for (StreamEntry& entry : m.entries) {
    // Checked per entry: of three views with one not controlled by the sender, the other two are
    // still relayed. After a master switch this also drops what the old master had under way for
    // room objects, so two writers do not fight over one pose.
    if (!MayControl(room, conn.actor, entry.viewId)) {
      ++stats_.rejected;
      Log("room '" + room.name + "': stream of view " + std::to_string(entry.viewId) + " from " +
          ActorText(conn.actor) + ", who does not control it");
      continue;
    }
    e.entries.push_back(std::move(entry));
  }
  if (e.entries.empty()) return;
  // Streams go out with the delivery the sender chose and are not cached. A late joiner gets an
  // object's state from the next stream message sent after it joined.
  BroadcastBytes(room, EncodeShared(e), conn.actor, m.reliable ? Delivery::Reliable : Delivery::Unreliable);
}

}  // namespace net
