// The room networking service as game code uses it: static calls on the current client's service.
//
// Callers may rely on:
// Connection
// - Connect(version) from Disconnected goes Initialising -> Connecting -> Connected (then the default
//   lobby's room list arrives). An attempt that has not completed after 20 s of the client's real clock
//   ends in connectFailed and Disconnected. Disconnect() goes Disconnecting -> Disconnected over one
//   frame, leaving the room first (left event). Lobbies are kept apart by region and game version.
// - Offline mode is accepted only while disconnected: the client then counts as connected at once, and
//   any create/join makes a local room of its own, in which it is alone and master, reported as joined
//   like an online room. A disconnect (or SetOfflineMode(false)) ends offline mode.
// Rooms
// - Create / Join / JoinOrCreate answer with joined (created first, for a new room) or joinFailed; an
//   existing room ignores JoinOrCreate's options and properties. A lost connection reaches the caller
//   as left, then connectionLost and disconnected. Leaving destroys the objects the service created.
// - Room and player properties are typed Values (Value.h). A batch is applied to the local copy at once,
//   pushed to every member, and raises a change event on every client, the sender's included, once the
//   server has relayed it, naming the writer (stamped by the server) and the changed keys. Master-only
//   keys (RoomOptions) written by anyone else are refused by the server, which restores the writer's
//   local copy and logs it. Likewise a player's properties are written by that player or by the
//   master; anyone else's batch for them is refused whole and the writer's copy restored.
// - A batch (or a new room's properties) whose own encoding is over the room's or a player's budget
//   (Messages.h) is refused at once: false, logged, nothing changes and nothing is sent.
// - Actor numbers are small positive integers, unique in the room, never 99 and never 500000 or more.
// - The master client hands its role to a named player with SetMasterClient. Another member may ask
//   only for itself, only as the master's successor (the next higher actor number, or the lowest after
//   the highest), and only once the server has heard nothing from the master for 3 s: the take-over of
//   a silent master. Any other request is refused by the server, which logs it and tells the asker
//   (a logged warning here and the refused event); true only means the request went out. When the
//   master leaves, its successor becomes master (see server/RoomServer.h). masterSwitched reports each
//   change.
// Clock
// - Time() is the room's network clock in seconds (0 outside a room): 10 when the room was created,
//   monotonic, the same on every client of the room, a double that never wraps.
// Objects and calls
// - Instantiate makes an object from a template on every client of the room (late joiners included),
//   owned by this player; InstantiateRoomObject (master only) makes one owned by the room, which
//   survives its creator and is controlled by whoever is master. The creator's copy exists at once;
//   should the server refuse the creation (a master that handed its role away in the same frame, a
//   full room cache), that copy is destroyed, with a logged warning, when the refusal arrives, and no
//   other client ever had it. Late joiners see buffered calls and creations with the stamp of their
//   first relay, also when the sender has left (its Player then keeps only the actor number). See
//   NetView.h for calls and streams.
// Dispatch
// - While dispatch is paused, every incoming message (arrivals, properties, creations, calls, streams,
//   room and connection events) is held; after resuming, held messages are delivered in order from the
//   next frame's Services phase on.
// Test hooks
// - TestSilence(true): the client stays in the room but sends nothing. TestDropConnection(): the
//   connection breaks as if the network had gone.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/net/NetCallbacks.h"
#include "platform/net/Player.h"
#include "platform/net/server/LocalServer.h"
#include "platform/net/wire/Messages.h"
#include "platform/net/wire/Transport.h"

namespace net {

class NetService;

class Net {
 public:
  static NetService& Service();

  // ---- configuration ----
  // The server this client connects to (default: LocalServer::Default()).
  static void UseServer(LocalServer& server);
  // A room server reached over UDP, "host:port" (see the room_server executable); empty goes back to
  // the in-process server. False, with the setting unchanged, for a malformed address. Takes effect at
  // the next Connect.
  static bool SetServerAddress(const std::string& hostPort);
  static const std::string& ServerAddress();
  static void SetTransportFactory(std::function<std::unique_ptr<ClientTransport>()> factory);
  static const std::vector<std::string>& Regions();  // "eu", "us", "asia", "au", "jp"
  static void SetPreferredRegion(const std::string& region);
  static const std::string& PreferredRegion();
  static const std::string& CurrentRegion();  // the region of the live connection; empty without one
  static void SetSendRate(int perSecond);     // state streams; default 10
  static int SendRate();
  static void SetBackgroundTimeout(float seconds);

  // ---- connection ----
  static bool Connect(const std::string& gameVersion);
  static bool ConnectToRegion(const std::string& region, const std::string& gameVersion);
  static void Disconnect();
  static ConnectionState State();
  static bool IsConnected();  // Connected, online or offline
  static bool SetOfflineMode(bool offline);
  static bool OfflineMode();
  static int PlayersOnline();
  static int GetPing();  // round-trip time in milliseconds

  // ---- identity ----
  static void SetNickname(const std::string& name);
  static const std::string& Nickname();

  // ---- lobby ----
  static bool InLobby();
  static const std::vector<RoomListEntry>& RoomList();

  // ---- rooms ----
  static bool CreateRoom(const std::string& name, const RoomOptions& options = {},
                         const Properties& props = {});
  static bool JoinRoom(const std::string& name);
  static bool JoinOrCreateRoom(const std::string& name, const RoomOptions& options = {},
                               const Properties& props = {});
  static bool LeaveRoom();
  static bool InRoom();
  static const std::string& RoomName();
  static const RoomOptions& CurrentRoomOptions();
  static const Properties& RoomProperties();
  static const Value* RoomProperty(const std::string& key);  // nullptr when missing
  static bool SetRoomProperties(const Properties& props);

  // ---- players ----
  static Player LocalPlayer();
  static Player MasterClient();
  static bool IsMasterClient();
  static Player FindPlayer(std::int32_t actor);
  static std::vector<Player> PlayerList();    // every member, by actor number
  static std::vector<Player> OtherPlayers();  // every member but this client
  static bool SetMasterClient(const Player& player);

  // ---- clock ----
  static double Time();

  // ---- objects ----
  static engine::GameObject* Instantiate(const std::string& templateName, const engine::Vec3& position,
                                         const engine::Quat& rotation, std::uint8_t group = 0,
                                         const std::vector<Value>& data = {});
  static engine::GameObject* InstantiateRoomObject(const std::string& templateName,
                                                   const engine::Vec3& position, const engine::Quat& rotation,
                                                   std::uint8_t group = 0,
                                                   const std::vector<Value>& data = {});
  static bool Destroy(engine::GameObject* go);

  // ---- dispatch ----
  static void SetDispatchPaused(bool paused);
  static bool DispatchPaused();

  static NetEvents& Events();

  // ---- test hooks ----
  static void TestSilence(bool silent);
  static void TestDropConnection();
};

}  // namespace net
