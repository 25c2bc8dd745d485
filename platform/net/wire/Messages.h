// Every message of the room service's wire protocol, its fields and their bounds, in one place.
//
// The codec (Codec.h) turns these into bytes and back; the transports carry the bytes; the room server
// and the client service speak only these types. Callers may rely on:
// - A decoded message never breaks a bound below: every length, count and type was checked before
//   anything was allocated, and floats are finite.
// - Messages towards the server and towards clients are told apart by type; a decoder for one direction
//   refuses the other direction's types.
// - Fields that identify a sender (actor numbers, master flags, times) exist only on messages towards
//   clients: the server fills them from the connection, never from what a client sent.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/net/wire/Value.h"

namespace net {

// ---- bounds -----------------------------------------------------------------------------------------
namespace limits {
constexpr std::uint16_t kProtocolVersion = 2;
constexpr std::size_t kMaxMessageBytes = 1024 * 1024;  // a whole room state fits (see the budgets below)
constexpr std::size_t kMaxNameBytes = 128;             // room names, nicknames, template and method names
constexpr std::size_t kMaxKeyBytes = 64;               // property keys and table keys
constexpr std::size_t kMaxStringBytes = 4096;          // string values
constexpr std::size_t kMaxReasonBytes = 256;
constexpr std::size_t kMaxArrayCount = 1024;  // elements of an int/float/string array
constexpr std::size_t kMaxTableEntries = 256;
constexpr int kMaxTableDepth = 4;               // tables inside tables
constexpr std::size_t kMaxProperties = 256;     // keys in one property batch
constexpr std::size_t kMaxKeyList = 64;         // lobby-visible and master-only key lists
constexpr std::size_t kMaxArgs = 32;            // remote-call arguments, creation data
constexpr std::size_t kMaxStreamValues = 64;    // values one view writes per stream message
constexpr std::size_t kMaxStreamEntries = 256;  // views in one stream message
constexpr std::size_t kMaxPlayers = 64;         // players in one room (maximum 0 means this)
constexpr std::size_t kMaxRoomsListed = 256;    // rooms in one room-list message
// The server refuses a property write that would make the encoded properties larger than these, so a
// room of kMaxPlayers players always fits in one message.
constexpr std::size_t kRoomPropertyBudget = 64 * 1024;
constexpr std::size_t kPlayerPropertyBudget = 8 * 1024;
// A room's cache of creations and buffered calls, which every late joiner receives: each entry counts
// its encoded size plus kCacheEntryCost, so many tiny entries cannot grow the server's memory either.
// A room of kMaxPlayers players with an object each, a few room objects and a couple of buffered
// calls for each of those holds some 10 KiB.
constexpr std::size_t kRoomCacheBudget = 256 * 1024;
constexpr std::size_t kCacheEntryCost = 64;
// Actor numbers the server hands out: 1 up, never kNoPlayerActor (kept free to mean "no player") and
// always below kActorNumberLimit, so callers may give the numbers from there up to ids of their own.
constexpr std::int32_t kNoPlayerActor = 99;
constexpr std::int32_t kActorNumberLimit = 500000;
// View ids: 1..999 are set by hand on every client (scene views); actor a allocates
// a*1000 .. a*1000+999; room objects take ids from kFirstRoomViewId up.
constexpr std::int32_t kViewsPerActor = 1000;
constexpr std::int32_t kFirstRoomViewId = 600000000;
}  // namespace limits

enum class RpcTarget : std::uint8_t { All = 0, Others, AllBuffered, OthersBuffered };
template <>
struct WireRange<RpcTarget> {
  static constexpr RpcTarget first = RpcTarget::All, last = RpcTarget::OthersBuffered;
};
constexpr std::uint8_t kRpcTargetCount = kWireLast<RpcTarget> + 1;

enum class JoinError : std::uint8_t {
  NotFound = 1,
  Full,
  Closed,
  AlreadyExists,
  AlreadyInRoom,
  NotConnected,
  Invalid,
};
template <>
struct WireRange<JoinError> {
  static constexpr JoinError first = JoinError::NotFound, last = JoinError::Invalid;
};
constexpr std::uint8_t kJoinErrorMax = kWireLast<JoinError>;

// What the server refused a client, in a Refused notice.
enum class RefusalKind : std::uint8_t {
  MasterRole = 1,  // a SetMaster request; subject: the actor asked for
  Creation,        // an Instantiate; subject: its view id
  BufferedCall,    // a buffered Rpc; subject: its view id
};
template <>
struct WireRange<RefusalKind> {
  static constexpr RefusalKind first = RefusalKind::MasterRole, last = RefusalKind::BufferedCall;
};
constexpr std::uint8_t kRefusalKindMax = kWireLast<RefusalKind>;

struct RoomOptions {
  bool isOpen = true;
  bool isVisible = true;
  std::uint8_t maxPlayers = 0;              // 0: up to limits::kMaxPlayers
  bool cleanupOnLeave = true;               // a leaving player's objects and buffered calls go with it
  std::vector<std::string> lobbyKeys;       // room properties shown in the room list
  std::vector<std::string> masterOnlyKeys;  // room properties only the master may write
  bool operator==(const RoomOptions&) const = default;
};

struct PlayerState {
  std::int32_t actor = 0;
  std::string nickname;
  Properties props;
  bool operator==(const PlayerState&) const = default;
};

struct RoomListEntry {
  std::string name;
  std::uint8_t playerCount = 0;
  std::uint8_t maxPlayers = 0;
  bool isOpen = true;
  Properties props;  // lobby-visible properties only
  bool operator==(const RoomListEntry&) const = default;
};

struct StreamEntry {
  std::int32_t viewId = 0;
  std::vector<Value> values;
  bool operator==(const StreamEntry&) const = default;
};

// ---- towards the server ---------------------------------------------------------------------------------
namespace msg {
struct Hello {
  std::uint16_t protocol = limits::kProtocolVersion;
  std::string gameVersion;
  std::string region;
  std::string nickname;
  double clientTime = 0;  // echoed in Welcome, to set the client's clock
  bool operator==(const Hello&) const = default;
};
struct Ping {
  double clientTime = 0;
  bool operator==(const Ping&) const = default;
};
struct SetNickname {
  std::string nickname;
  bool operator==(const SetNickname&) const = default;
};
struct CreateRoom {
  std::string name;  // empty: the server makes one up
  RoomOptions options;
  Properties props;
  bool operator==(const CreateRoom&) const = default;
};
struct JoinRoom {
  std::string name;
  bool operator==(const JoinRoom&) const = default;
};
struct JoinOrCreateRoom {
  std::string name;
  RoomOptions options;  // used only when the room is created
  Properties props;     // used only when the room is created
  bool operator==(const JoinOrCreateRoom&) const = default;
};
struct LeaveRoom {
  bool operator==(const LeaveRoom&) const = default;
};
struct SetRoomProps {
  Properties props;
  bool operator==(const SetRoomProps&) const = default;
};
struct SetPlayerProps {
  std::int32_t target = 0;
  Properties props;
  bool operator==(const SetPlayerProps&) const = default;
};
struct SetMaster {
  std::int32_t actor = 0;
  bool operator==(const SetMaster&) const = default;
};
struct Rpc {
  std::int32_t viewId = 0;
  std::string method;
  RpcTarget target = RpcTarget::All;
  std::vector<Value> args;
  bool operator==(const Rpc&) const = default;
};
struct Instantiate {
  std::int32_t viewId = 0;
  std::string templateName;
  engine::Vec3 position{0.f};
  engine::Quat rotation{1.f, 0.f, 0.f, 0.f};
  bool roomObject = false;
  std::uint8_t group = 0;
  std::vector<Value> data;
  bool operator==(const Instantiate&) const = default;
};
struct Destroy {
  std::int32_t viewId = 0;
  bool operator==(const Destroy&) const = default;
};
struct Stream {
  bool reliable = false;
  std::vector<StreamEntry> entries;
  bool operator==(const Stream&) const = default;
};

// ---- towards clients ------------------------------------------------------------------------------------
struct Welcome {
  double serverTime = 0;
  double echoClientTime = 0;
  std::string region;
  bool operator==(const Welcome&) const = default;
};
struct Pong {
  double clientTime = 0;
  double serverTime = 0;
  bool operator==(const Pong&) const = default;
};
struct RoomList {
  std::int32_t playersOnline = 0;
  std::vector<RoomListEntry> rooms;
  bool operator==(const RoomList&) const = default;
};
struct Joined {
  std::string roomName;
  bool created = false;
  std::int32_t localActor = 0;
  std::int32_t masterActor = 0;
  double roomCreatedAt = 0;  // server time; the room clock reads 10 s at this instant
  RoomOptions options;
  Properties roomProps;
  std::vector<PlayerState> players;  // the local player included
  bool operator==(const Joined&) const = default;
};
struct JoinFailed {
  JoinError code = JoinError::NotFound;
  std::string reason;
  bool operator==(const JoinFailed&) const = default;
};
struct PlayerJoined {
  PlayerState player;
  bool operator==(const PlayerJoined&) const = default;
};
struct PlayerLeft {
  std::int32_t actor = 0;
  bool operator==(const PlayerLeft&) const = default;
};
struct NicknameChanged {
  std::int32_t actor = 0;
  std::string nickname;
  bool operator==(const NicknameChanged&) const = default;
};
struct MasterChanged {
  std::int32_t newMaster = 0;
  bool operator==(const MasterChanged&) const = default;
};
struct RoomPropsChanged {
  std::int32_t sender = 0;
  bool senderWasMaster = false;
  Properties props;
  bool operator==(const RoomPropsChanged&) const = default;
};
struct PlayerPropsChanged {
  std::int32_t target = 0;
  std::int32_t sender = 0;
  bool senderWasMaster = false;
  Properties props;
  bool operator==(const PlayerPropsChanged&) const = default;
};
// Sent back to a writer whose change was refused, so its local copy returns to the room's values.
struct PropsRefused {
  std::int32_t target = 0;           // 0: room properties
  Properties restore;                // current values of the refused keys that exist
  std::vector<std::string> missing;  // refused keys that do not exist
  std::string reason;
  bool operator==(const PropsRefused&) const = default;
};
// Tells a client that the server refused one of its requests (the server has logged it too). Property
// writes are answered by PropsRefused instead, which carries the values to restore.
struct Refused {
  RefusalKind kind = RefusalKind::MasterRole;
  std::int32_t subject = 0;
  std::string name;  // the template or method name; empty for the master role
  std::string reason;
  bool operator==(const Refused&) const = default;
};
struct RpcEvent {
  std::int32_t sender = 0;
  bool senderWasMaster = false;
  double sentTime = 0;  // room clock when the server relayed it
  std::int32_t viewId = 0;
  std::string method;
  std::vector<Value> args;
  bool operator==(const RpcEvent&) const = default;
};
struct InstantiateEvent {
  std::int32_t creator = 0;
  std::int32_t owner = 0;  // 0: a room object
  std::int32_t viewId = 0;
  std::string templateName;
  engine::Vec3 position{0.f};
  engine::Quat rotation{1.f, 0.f, 0.f, 0.f};
  std::uint8_t group = 0;
  double sentTime = 0;
  std::vector<Value> data;
  bool operator==(const InstantiateEvent&) const = default;
};
struct DestroyEvent {
  std::int32_t sender = 0;
  std::int32_t viewId = 0;
  bool operator==(const DestroyEvent&) const = default;
};
struct StreamEvent {
  std::int32_t sender = 0;
  bool senderWasMaster = false;
  double sentTime = 0;
  bool reliable = false;
  std::vector<StreamEntry> entries;
  bool operator==(const StreamEvent&) const = default;
};
}  // namespace msg

using Message = std::variant<msg::Hello, msg::Ping, msg::SetNickname, msg::CreateRoom, msg::JoinRoom,
                             msg::JoinOrCreateRoom, msg::LeaveRoom, msg::SetRoomProps, msg::SetPlayerProps,
                             msg::SetMaster, msg::Rpc, msg::Instantiate, msg::Destroy, msg::Stream,
                             msg::Welcome, msg::Pong, msg::RoomList, msg::Joined, msg::JoinFailed,
                             msg::PlayerJoined, msg::PlayerLeft, msg::NicknameChanged, msg::MasterChanged,
                             msg::RoomPropsChanged, msg::PlayerPropsChanged, msg::PropsRefused, msg::RpcEvent,
                             msg::InstantiateEvent, msg::DestroyEvent, msg::StreamEvent, msg::Refused>;

// The wire tag of each message is 1 + its index in Message; those up to kLastToServerTag go to the
// server, the rest to clients.
constexpr std::uint8_t kLastToServerTag = 14;
constexpr std::uint8_t kMessageTagCount = static_cast<std::uint8_t>(std::variant_size_v<Message>);

enum class Direction { ToServer, ToClient };

namespace detail {
template <class T, class V>
struct AlternativeIndex;
template <class T, class... A>
struct AlternativeIndex<T, std::variant<A...>> {
  static constexpr std::size_t value = [] {
    constexpr bool same[] = {std::is_same_v<T, A>...};
    std::size_t i = 0;
    while (i < sizeof...(A) && !same[i]) ++i;
    return i;
  }();
};
}  // namespace detail

// The wire tag of message type T, and the direction it travels.
template <class T>
constexpr std::uint8_t kMessageTag = static_cast<std::uint8_t>(detail::AlternativeIndex<T, Message>::value +
                                                               1);
template <class T>
constexpr Direction kDirectionOf =
    kMessageTag<T> <= kLastToServerTag ? Direction::ToServer : Direction::ToClient;
static_assert(kMessageTag<msg::Stream> == kLastToServerTag &&
                  kMessageTag<msg::Welcome> == kLastToServerTag + 1,
              "the messages towards the server come first, ending with Stream");

// Dispatch for a receiver: calls handle(x) with the message `m` holds when it travels towards
// `towards`, and other(x) when it travels the other way (a codec for that side never yields one).
// A receiver passes a call of its own overloads as `handle`, one per message, so a message type
// without its handler fails to compile.
template <Direction towards, class Handle, class Other>
void DispatchTowards(Message& m, Handle&& handle, Other&& other) {
  std::visit(
      [&](auto& x) {
        if constexpr (kDirectionOf<std::decay_t<decltype(x)>> == towards) {
          handle(x);
        } else {
          other(x);
        }
      },
      m);
}

const char* MessageName(const Message& m);
// The name of the message type at `index` in Message (tag - 1); "?" past the last.
const char* MessageTypeName(std::size_t index);

}  // namespace net
