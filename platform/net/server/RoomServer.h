// The room server: lobbies, rooms, players, properties, relayed calls and streams, the room clock.
//
// Pure logic behind a ServerTransport; it keeps no thread of its own and is driven by whoever owns it
// (the in-process LocalServer, the UDP server executable). Callers may rely on:
// - Lobbies are kept apart by region and game version: a client sees and joins only the rooms of the
//   region and version it connected with.
// - Every relayed call, property change, creation and stream carries the sender's actor number taken
//   from its connection, and whether the sender was the master when the server relayed it.
// - Actor numbers count up from 1 per room, skip limits::kNoPlayerActor (99) and stay below
//   limits::kActorNumberLimit (500000); they are never reused in a room.
// - The master role: the master may hand it to any member. Another member may take it only for
//   itself, only when it is the master's successor (the member with the next higher actor number, or
//   the lowest after the highest), and only when nothing has come from the master's connection for
//   kMasterSilenceForTakeOver seconds (what counts is any message that decodes: calls, properties,
//   streams, pings; a transport's own acknowledgements never reach this class). Every other request
//   is refused, logged, and answered with a Refused notice. When the master leaves, its successor
//   becomes master at once: the same successor rule as for a silent master, so both roads pick the
//   same player.
// - Player properties: a member writes its own, the master anyone's; another write is refused whole,
//   logged, and answered with PropsRefused carrying the values that restore the writer's copy.
// - A refused creation (a room object from a non-master, a view id outside the sender's range or
//   taken, a full cache) is logged and answered with a Refused notice naming its view id, so the
//   creator takes back the copy it made at once. Calls to view ids of 1000 and up that the room does
//   not know are dropped and logged.
// - Late joiners receive, right after joining, every creation and buffered call still cached in the
//   room, in their original order, each with the stamp of its first relay. The cache holds at most
//   limits::kRoomCacheBudget (Messages.h); a creation or buffered call that would pass it is refused
//   whole (not relayed), logged and answered with a Refused notice. With clean-up on leave, a leaving
//   player's objects are destroyed on every client and its creations and buffered calls leave the
//   cache; room objects stay.
// - The room clock reads 10 s when the room is created and runs with the server's clock (SetTime).
// - Test hook: TestPinNextActor(a) gives the next player to join any room actor number a (99 included)
//   when that room has not handed out a or a higher number yet; otherwise the pin is dropped with a log
//   line and the joiner gets the next number as usual. Numbers after it count on from a + 1.
// - Malformed or unauthorised messages are dropped with a log line naming the reason; the connection
//   goes on (OnReceived tells its caller about malformed bytes: the UDP server ends such a connection).
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/net/wire/Messages.h"
#include "platform/net/wire/Transport.h"

namespace net {

// The five regions clients may ask for.
const std::vector<std::string>& KnownRegions();

class RoomServer {
 public:
  // Seconds without a message from the master after which its successor may take the role.
  static constexpr double kMasterSilenceForTakeOver = 3.0;

  explicit RoomServer(ServerTransport& transport);
  ~RoomServer();
  RoomServer(const RoomServer&) = delete;
  RoomServer& operator=(const RoomServer&) = delete;

  // The server's clock in seconds; earlier values than the current one are ignored (monotonic).
  void SetTime(double seconds);
  double now() const { return now_; }

  void OnConnected(ConnectionId c);
  // False when the bytes are not a well-formed client message (the reason is logged); true otherwise,
  // whether or not the message was allowed.
  bool OnReceived(ConnectionId c, const std::uint8_t* data, std::size_t size);
  void OnDisconnected(ConnectionId c);

  // ---- inspection (tests, the server executable) ----
  int connectionCount() const { return static_cast<int>(connections_.size()); }
  int roomCount() const;
  // Actor numbers of the room's members in join order; empty when there is no such room.
  std::vector<std::int32_t> RoomMembers(const std::string& region, const std::string& version,
                                        const std::string& room) const;
  std::int32_t RoomMaster(const std::string& region, const std::string& version,
                          const std::string& room) const;
  struct RoomSummary {
    std::string region;
    std::string version;
    std::string name;
    std::int32_t master = 0;
    RoomOptions options;
    std::vector<PlayerState> players;  // join order; properties left out
  };
  // Every room, by region and version, then name.
  std::vector<RoomSummary> Rooms() const;
  // Counts changes of rooms and their players (creation, joins, leaves, master, nicknames), so a
  // watcher can tell when Rooms() has something new.
  std::uint64_t roomChanges() const { return roomChanges_; }
  // The rooms that changed (as roomChanges counts) since the last call, by region and version, then
  // name: fn(summary, false) for a room that is open, fn(region, version and name, true) for one that
  // closed. The first call names every room. A watcher's cost thus follows the changes, not the number
  // of rooms; until the first call nothing is kept.
  void TakeRoomChanges(const std::function<void(const RoomSummary&, bool closed)>& fn);
  const std::vector<std::string>& log() const { return log_; }
  bool LogContains(const std::string& fragment) const;
  void setLogListener(std::function<void(const std::string&)> fn) { logListener_ = std::move(fn); }

  struct Stats {
    std::uint64_t received = 0;  // messages accepted from clients
    std::uint64_t rejected = 0;  // messages dropped as malformed or unauthorised
    std::uint64_t sent = 0;      // messages handed to the transport (one per recipient)
  };
  const Stats& stats() const { return stats_; }

  // ---- test hooks ----
  void TestPinNextActor(std::int32_t actor) { pinnedActor_ = actor; }

 private:
  struct Member {
    ConnectionId connection = 0;
    std::int32_t actor = 0;
    std::string nickname;
    Properties props;
  };
  struct CacheEntry {
    std::int32_t sender = 0;  // creator or caller
    std::int32_t viewId = 0;
    bool creation = false;  // an InstantiateEvent; otherwise a buffered RpcEvent
    bool roomObject = false;
    SharedBytes bytes;
  };
  struct View {
    std::int32_t owner = 0;  // 0: room object
    std::int32_t creator = 0;
  };
  struct Room {
    std::string name;
    std::string scope;
    RoomOptions options;
    Properties props;
    std::vector<Member> members;  // join order
    std::int32_t master = 0;
    std::int32_t nextActor = 1;
    double createdAt = 0;
    std::vector<CacheEntry> cache;
    std::size_t cacheBytes = 0;  // as the budget counts them
    std::map<std::int32_t, View> views;
  };
  struct Connection {
    bool greeted = false;
    std::string region;
    std::string version;
    std::string scope;  // region and version: its lobby
    std::string nickname;
    Room* room = nullptr;
    std::int32_t actor = 0;
    double lastHeard = 0;  // server time of the last message that decoded
  };

  // One handler per client message (RoomServer.cpp dispatches): a message type without one does not
  // compile. Handlers that take the Room run only inside one; the dispatcher turns the rest away.
  void Handle(ConnectionId c, Connection& conn, Message& m);
  // connections and the lobby (RoomServer.cpp, RoomServerRooms.cpp)
  void On(ConnectionId c, Connection& conn, msg::Hello& m);
  void On(ConnectionId c, Connection& conn, msg::Ping& m);
  void On(ConnectionId c, Connection& conn, msg::SetNickname& m);
  void On(ConnectionId c, Connection& conn, msg::CreateRoom& m);
  void On(ConnectionId c, Connection& conn, msg::JoinRoom& m);
  void On(ConnectionId c, Connection& conn, msg::JoinOrCreateRoom& m);
  void On(ConnectionId c, Connection& conn, Room& room, msg::LeaveRoom& m);
  void On(ConnectionId c, Connection& conn, Room& room, msg::SetMaster& m);
  // properties (RoomServerProperties.cpp)
  void On(ConnectionId c, Connection& conn, Room& room, msg::SetRoomProps& m);
  void On(ConnectionId c, Connection& conn, Room& room, msg::SetPlayerProps& m);
  // calls, objects and streams (RoomServerObjects.cpp)
  void On(ConnectionId c, Connection& conn, Room& room, msg::Rpc& m);
  void On(ConnectionId c, Connection& conn, Room& room, msg::Instantiate& m);
  void On(ConnectionId c, Connection& conn, Room& room, msg::Destroy& m);
  void On(ConnectionId c, Connection& conn, Room& room, msg::Stream& m);

  // Into the room of that name (when `mayJoin`), or a new one (when `options` are given).
  void Enter(ConnectionId c, Connection& conn, std::string name, bool mayJoin, const RoomOptions* options,
             Properties* props);
  void CreateRoom(ConnectionId c, Connection& conn, std::string name, const RoomOptions& options,
                  Properties props);
  void JoinRoom(ConnectionId c, Connection& conn, Room& room, bool created);
  void LeaveRoom(Connection& conn);
  double MasterSilence(const Room& room) const;
  void RefuseCreation(ConnectionId c, Connection& conn, const msg::Instantiate& m, const std::string& why);
  static bool FitsCache(const Room& room, const Bytes& bytes);
  static std::string CacheFullText(const Room& room);
  static void AddToCache(Room& room, CacheEntry entry);
  static void EraseFromCache(Room& room, const std::function<bool(const CacheEntry&)>& gone);

  Member* FindMember(Room& room, std::int32_t actor);
  bool MayControl(const Room& room, std::int32_t actor, std::int32_t viewId) const;
  double RoomTime(const Room& room) const { return 10.0 + (now_ - room.createdAt); }
  std::int32_t NextMasterAfter(const Room& room, std::int32_t leaving) const;
  void Send(ConnectionId c, const Message& m);
  void SendBytes(ConnectionId c, const SharedBytes& b, Delivery d = Delivery::Reliable);
  SharedBytes EncodeShared(const Message& m);
  void Broadcast(Room& room, const Message& m, std::int32_t except = 0, Delivery d = Delivery::Reliable);
  void BroadcastBytes(Room& room, const SharedBytes& b, std::int32_t except, Delivery d);
  void Reject(ConnectionId c, const std::string& why);
  void Log(const std::string& line);
  static std::string ActorText(std::int32_t actor) { return "actor " + std::to_string(actor); }
  // The lobby of one region and version, kept as connections come, join, leave and go, so a room
  // list costs what it lists, not what the whole server holds.
  struct Lobby {
    int online = 0;                  // greeted connections
    std::set<ConnectionId> waiting;  // greeted and in no room: they receive the room list
  };
  void MarkLobbyDirty(const std::string& scope) { dirtyScopes_.insert(scope); }
  void NoteRoomChange(const Room& room);
  static RoomSummary Summarize(const std::string& scope, const std::string& name, const Room* room);
  void FlushLobbies();
  void SendRoomList(ConnectionId c, const std::string& scope);
  msg::RoomList BuildRoomList(const std::string& scope) const;
  static std::string Scope(const std::string& region, const std::string& version) {
    return region + '\n' + version;
  }

  ServerTransport& transport_;
  double now_ = 0;
  std::unordered_map<ConnectionId, Connection> connections_;
  // scope -> room name -> room
  std::map<std::string, std::map<std::string, std::unique_ptr<Room>>> rooms_;
  std::unordered_map<std::string, Lobby> lobbies_;
  std::set<std::string> dirtyScopes_;
  std::uint64_t roomNameCounter_ = 0;
  std::vector<std::string> log_;
  std::function<void(const std::string&)> logListener_;
  Stats stats_;
  std::uint64_t roomChanges_ = 0;
  bool watchingRooms_ = false;
  std::set<std::pair<std::string, std::string>> changedRooms_;  // scope, name
  std::int32_t pinnedActor_ = 0;                                // 0: none
};

}  // namespace net
