// Set-up, inspection, sending, connections and the dispatch of client messages; the handlers live in
// the files of their concern (RoomServerRooms.cpp, RoomServerProperties.cpp, RoomServerObjects.cpp).
#include "platform/net/server/RoomServer.h"

#include <algorithm>

#include "platform/net/wire/Codec.h"

namespace net {

namespace {
constexpr std::size_t kMaxLogLines = 4096;

// What the log calls a request that needs a room when it comes from outside one; empty: it is
// dropped without a word (streams may still be in flight after a leave).
template <class T>
std::string OutsideRoomName(const T&) {
  // Tags count from 1 and the name lookup from 0, hence the subtraction. The plain overloads below
  // win over this template for their own types.
  return MessageTypeName(kMessageTag<T> - 1u);
}
std::string OutsideRoomName(const msg::Rpc&) {
  return "call";
}
std::string OutsideRoomName(const msg::Instantiate&) {
  return "creation";
}
std::string OutsideRoomName(const msg::Destroy&) {
  return "destroy";
}
std::string OutsideRoomName(const msg::Stream&) {
  return {};
}
}  // namespace

const std::vector<std::string>& KnownRegions() {
  static const std::vector<std::string> regions{"eu", "us", "asia", "au", "jp"};
  return regions;
}

RoomServer::RoomServer(ServerTransport& transport) : transport_(transport) {}
RoomServer::~RoomServer() = default;

void RoomServer::SetTime(double seconds) {
  // Several clients feed this clock with their own readings; taking the maximum keeps a late one
  // from turning room time back.
  now_ = std::max(now_, seconds);
}

void RoomServer::Log(const std::string& line) {
  // Drops the older half in one go rather than one line per call: at 4096 lines the first 2048 go,
  // and the new line becomes number 2049. Positions in log() therefore shift.
  if (log_.size() >= kMaxLogLines) log_.erase(log_.begin(), log_.begin() + kMaxLogLines / 2);
  log_.push_back(line);
  if (logListener_) logListener_(line);
}

bool RoomServer::LogContains(const std::string& fragment) const {
  return std::any_of(log_.begin(), log_.end(),
                     [&](const std::string& l) { return l.find(fragment) != std::string::npos; });
}

// Counts and logs only. The client gets no answer from here, so a handler that owes it a notice
// must send that itself.
void RoomServer::Reject(ConnectionId c, const std::string& why) {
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

RoomServer::RoomSummary RoomServer::Summarize(const std::string& scope, const std::string& name,
                                              const Room* room) {
  RoomSummary s;
  // The first newline is the separator even if the version contains one, because the region is one
  // of KnownRegions and has none.
  const auto cut = scope.find('\n');
  s.region = scope.substr(0, cut);
  s.version = scope.substr(cut + 1);
  s.name = name;
  // A closed room has no Room left to read, so its summary carries just region, version and name.
  if (!room) return s;
  s.master = room->master;
  s.options = room->options;
  for (const Member& m : room->members) s.players.push_back(PlayerState{m.actor, m.nickname, {}});
  return s;
}

std::vector<RoomServer::RoomSummary> RoomServer::Rooms() const {
  std::vector<RoomSummary> out;
  for (const auto& [scope, rooms] : rooms_) {
    for (const auto& [name, room] : rooms) out.push_back(Summarize(scope, name, room.get()));
  }
  return out;
}

void RoomServer::NoteRoomChange(const Room& room) {
  ++roomChanges_;
  // Stores scope and name rather than a pointer, so the entry outlives the room. Repeated changes
  // to one room collapse into a single entry.
  if (watchingRooms_) changedRooms_.emplace(room.scope, room.name);
}

void RoomServer::TakeRoomChanges(const std::function<void(const RoomSummary&, bool closed)>& fn) {
  if (!watchingRooms_) {
    watchingRooms_ = true;
    for (const auto& [scope, rooms] : rooms_) {
      for (const auto& [name, room] : rooms) changedRooms_.emplace(scope, name);
    }
  }
  // The set is taken out before the callbacks run, so a change noted during `fn` waits for the
  // next call instead of altering the set being walked.
  const auto changed = std::move(changedRooms_);
  changedRooms_.clear();
  for (const auto& [scope, name] : changed) {
    // Each name is looked up afresh, so the report gives the present state: a room opened and
    // closed between two calls appears once, as closed, and one closed and reopened under the same
    // name appears as open.
    const Room* room = nullptr;
    auto s = rooms_.find(scope);
    if (s != rooms_.end()) {
      auto r = s->second.find(name);
      if (r != s->second.end()) room = r->second.get();
    }
    fn(Summarize(scope, name, room), room == nullptr);
  }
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
  // The result is shared, so a broadcast encodes once however many members receive it. A failure
  // is logged here and returned as null, which SendBytes and BroadcastBytes skip.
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
  for (const Member& m : room.members) {
    // Actor numbers start at 1, so an `except` of 0 leaves nobody out. In a room of four,
    // excluding the sender gives three sends, and stats_.sent grows by three.
    if (m.actor != except) SendBytes(m.connection, b, d);
  }
}

void RoomServer::Broadcast(Room& room, const Message& m, std::int32_t except, Delivery d) {
  BroadcastBytes(room, EncodeShared(m), except, d);
}

// ---- connections --------------------------------------------------------------------------------------

void RoomServer::OnConnected(ConnectionId c) {
  // The connection starts ungreeted and belongs to no lobby until its Hello is accepted.
  Connection conn;
  conn.lastHeard = now_;
  connections_[c] = std::move(conn);
}

void RoomServer::OnDisconnected(ConnectionId c) {
  auto it = connections_.find(c);
  if (it == connections_.end()) return;
  Connection& conn = it->second;
  // Leaving the room comes first, while the connection is still in the map; `conn` refers into
  // that map and is invalid after the erase below.
  if (conn.room) LeaveRoom(conn);
  if (conn.greeted) {
    auto l = lobbies_.find(conn.scope);
    if (l != lobbies_.end()) {
      l->second.waiting.erase(c);
      // `online` counts accepted Hellos, so this decrement must stay under the greeted check. The
      // last one out removes the lobby.
      if (--l->second.online == 0) lobbies_.erase(l);
    }
    MarkLobbyDirty(conn.scope);
  }
  connections_.erase(it);
  FlushLobbies();
}

bool RoomServer::OnReceived(ConnectionId c, const std::uint8_t* data, std::size_t size) {
  auto it = connections_.find(c);
  // An unknown id, such as one whose Hello was refused, returns true because its bytes were never
  // judged malformed.
  if (it == connections_.end()) return true;
  DecodeResult d = Decode(data, size, Direction::ToServer);
  if (!d.ok()) {
    Reject(c, "malformed message: " + d.error);
    return false;
  }
  ++stats_.received;
  it->second.lastHeard = now_;  // whatever it says, the client is alive
  // A refused Hello erases the connection inside this call, so `it` must not be used afterwards.
  Handle(c, it->second, *d.message);
  FlushLobbies();
  return true;
}

void RoomServer::Handle(ConnectionId c, Connection& conn, Message& m) {
  if (!conn.greeted && !std::holds_alternative<msg::Hello>(m)) {
    Reject(c, std::string(MessageName(m)) + " before Hello");
    return;
  }
  DispatchTowards<Direction::ToServer>(
      m,
      [&](auto& x) {
        // Decided at compile time: does this message have a handler that takes the Room? The
        // expression is not evaluated, so a null conn.room does no harm here; the check on the
        // next line guards the real call.
        if constexpr (requires { On(c, conn, *conn.room, x); }) {
          if (conn.room) return On(c, conn, *conn.room, x);
          const std::string name = OutsideRoomName(x);
          if (!name.empty()) Reject(c, name + " outside a room");
        } else {
          On(c, conn, x);
        }
      },
      [&](auto&) { Reject(c, std::string(MessageName(m)) + " is not a client message"); });
}

void RoomServer::On(ConnectionId c, Connection& conn, msg::Hello& m) {
  if (conn.greeted) return Reject(c, "second Hello");
  const auto& regions = KnownRegions();
  if (m.protocol != limits::kProtocolVersion ||
      std::find(regions.begin(), regions.end(), m.region) == regions.end()) {
    Reject(c, "refused Hello (protocol " + std::to_string(m.protocol) + ", region '" + m.region + "')");
    // Erased before Disconnect, so that if the transport reports back through OnDisconnected, it
    // finds nothing to undo. `conn` is dangling from here on, hence the immediate return.
    connections_.erase(c);
    transport_.Disconnect(c);
    return;
  }
  conn.greeted = true;
  conn.region = m.region;
  conn.version = m.gameVersion;
  conn.nickname = m.nickname;
  conn.scope = Scope(conn.region, conn.version);
  Lobby& lobby = lobbies_[conn.scope];
  ++lobby.online;
  lobby.waiting.insert(c);
  // Welcome goes out ahead of any room list: marking the lobby dirty only records the scope, and
  // OnReceived flushes after the handler returns.
  Send(c, msg::Welcome{now_, m.clientTime, m.region});
  MarkLobbyDirty(conn.scope);
}

void RoomServer::On(ConnectionId c, Connection&, msg::Ping& m) {
  // Echoes the client's own time beside the server's. The ping also counts as a sign of life,
  // since OnReceived has already updated lastHeard.
  Send(c, msg::Pong{m.clientTime, now_});
}

void RoomServer::On(ConnectionId, Connection& conn, msg::SetNickname& m) {
  conn.nickname = m.nickname;
  if (!conn.room) return;
  NoteRoomChange(*conn.room);
  // The nickname is held twice, on the connection and on the room member; Summarize reads the
  // member's copy, so both must change together. The sender is left out of the broadcast.
  if (Member* me = FindMember(*conn.room, conn.actor)) me->nickname = m.nickname;
  Broadcast(*conn.room, msg::NicknameChanged{conn.actor, m.nickname}, conn.actor);
}

}  // namespace net
