// One client's state of the room service: connection, lobby, room, players, views, dispatch.
//
// Its definitions are split by concern: the connection and the frame (NetService.cpp); rooms, players
// and properties (NetServiceRooms.cpp); views, creation, calls and streams (NetServiceViews.cpp).
//
// One per engine (Engine::Service<NetService>()); game code reaches it through the static facade Net
// (Net.h), whose header describes the behaviour callers may rely on. The service joins the frame in the
// Services phase: it polls the transport, runs the connection state machine and the connect timeout on
// the client's real clock, dispatches held messages in order unless dispatch is paused, writes the
// state streams at the send rate and pings for the round-trip time. At the end of each frame it flushes
// the transport, so what the frame sent leaves together.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/net/NetCallbacks.h"
#include "platform/net/Player.h"
#include "platform/net/RpcTable.h"
#include "platform/net/server/LocalServer.h"
#include "platform/net/wire/Messages.h"
#include "platform/net/wire/Transport.h"

namespace net {

class NetView;

class NetService {
 public:
  static constexpr double kConnectTimeout = 20.0;  // seconds of the client's real clock
  static constexpr double kPingInterval = 1.0;

  NetService();
  ~NetService();
  NetService(const NetService&) = delete;
  NetService& operator=(const NetService&) = delete;

  // ---- configuration ----
  void UseServer(LocalServer* server) { server_ = server; }
  // The room server to reach over UDP, as "host:port"; empty: the in-process server. A malformed
  // address is refused (logged, false) and the setting stays as it was. Used from the next Connect.
  bool SetServerAddress(const std::string& hostPort);
  const std::string& serverAddress() const { return serverAddress_; }
  void SetTransportFactory(std::function<std::unique_ptr<ClientTransport>()> f) { factory_ = std::move(f); }
  void SetPreferredRegion(const std::string& region);
  const std::string& preferredRegion() const { return preferredRegion_; }
  const std::string& currentRegion() const { return currentRegion_; }
  void SetSendRate(int perSecond) { sendRate_ = perSecond; }
  int sendRate() const { return sendRate_; }
  void SetBackgroundTimeout(float seconds) { backgroundTimeout_ = seconds; }
  float backgroundTimeout() const { return backgroundTimeout_; }

  // ---- connection ----
  bool Connect(const std::string& gameVersion, const std::string& region);
  void Disconnect();
  ConnectionState state() const { return state_; }
  bool connected() const { return state_ == ConnectionState::Connected; }
  bool SetOfflineMode(bool offline);
  bool offlineMode() const { return offline_; }
  int playersOnline() const { return playersOnline_; }
  int ping() const { return static_cast<int>(rttMs_ + 0.5); }
  const std::string& gameVersion() const { return gameVersion_; }

  // ---- identity ----
  void SetNickname(const std::string& name);
  const std::string& nickname() const { return localRecord_->nickname; }

  // ---- lobby and rooms ----
  bool inLobby() const { return connected() && !inRoom_ && !joining_; }
  const std::vector<RoomListEntry>& roomList() const { return roomList_; }
  bool CreateRoom(const std::string& name, const RoomOptions& options, const Properties& props);
  bool JoinRoom(const std::string& name);
  bool JoinOrCreateRoom(const std::string& name, const RoomOptions& options, const Properties& props);
  bool LeaveRoom();
  bool inRoom() const { return inRoom_; }
  bool joining() const { return joining_; }
  const std::string& roomName() const { return roomName_; }
  const RoomOptions& roomOptions() const { return roomOptions_; }
  const Properties& roomProperties() const { return roomProps_; }
  bool SetRoomProperties(const Properties& props);

  // ---- players ----
  Player localPlayer() const { return Player(localRecord_); }
  Player masterClient() const { return FindPlayer(master_); }
  bool isMasterClient() const { return inRoom_ && master_ != 0 && master_ == localRecord_->actor; }
  std::int32_t masterActor() const { return inRoom_ ? master_ : 0; }
  Player FindPlayer(std::int32_t actor) const;
  std::vector<Player> players() const;  // by actor number
  bool SetPlayerProperties(const std::shared_ptr<PlayerRecord>& target, const Properties& props);
  bool SetPlayerProperties(std::int32_t actor, const Properties& props);
  bool SetMasterClient(std::int32_t actor);

  // ---- clock ----
  double Time() const;

  // ---- networked objects ----
  engine::GameObject* Instantiate(const std::string& templateName, const engine::Vec3& position,
                                  const engine::Quat& rotation, std::uint8_t group,
                                  const std::vector<Value>& data, bool roomObject);
  bool Destroy(engine::GameObject* go);
  NetView* FindView(std::int32_t viewId) const;
  bool Register(NetView& view, std::int32_t id);
  void Unregister(NetView& view);
  void SendRpc(NetView& view, const std::string& method, RpcTarget target, std::vector<Value> args);

  // ---- dispatch ----
  void SetDispatchPaused(bool paused) { paused_ = paused; }
  bool dispatchPaused() const { return paused_; }
  std::size_t heldMessages() const { return inbox_.size(); }

  NetEvents& events() { return events_; }

  // ---- test hooks ----
  void TestSilence(bool silent) { silenced_ = silent; }
  bool silenced() const { return silenced_; }
  void TestDropConnection();

 private:
  enum class LocalEvent { LeftRoom, Disconnected, ConnectFailed, ConnectionLost };
  using Incoming = std::variant<Message, LocalEvent>;

  // ---- the frame and the connection (NetService.cpp) ----
  void Pump();
  // The stages of a frame, in this order.
  void OpenIfInitialising(double now);
  void CloseIfDisconnecting();
  void Receive(double now);
  void TimeOutConnecting(double now);
  void DeliverHeld();
  void PingAndStream(double now);

  void Dispatch(Incoming& item);
  void HandleLocal(LocalEvent e);
  // Encodes `m` and hands it to the transport: the one way out for every message. False, logged (as
  // `what`, when given), when the codec refuses it; a silenced or unconnected client counts as having
  // sent what encodes.
  bool Send(const Message& m, Delivery d = Delivery::Reliable, const std::string& what = {});
  void ResetConnection();
  // Every notification: the event first, then each live NetCallbacks component, in creation order.
  template <class... E, class... P, class... A>
  void Notify(engine::Event<E...>& event, void (NetCallbacks::*callback)(P...), const A&... args) {
    event.Invoke(args...);
    for (NetCallbacks* c : engine_->FindObjectsOfType<NetCallbacks>()) {
      if (!c->destroyRequested()) (c->*callback)(args...);
    }
  }

  // One handler per server message, dispatched from Dispatch: a message type without one does not
  // compile. Outside a room only the connection's and the lobby's messages reach theirs.
  void On(msg::Welcome& m);
  void On(msg::Pong& m);
  void On(msg::RoomList& m);
  // rooms, players and properties (NetServiceRooms.cpp)
  void On(msg::Joined& m);
  void On(msg::JoinFailed& m);
  void On(msg::PlayerJoined& m);
  void On(msg::PlayerLeft& m);
  void On(msg::NicknameChanged& m);
  void On(msg::MasterChanged& m);
  void On(msg::RoomPropsChanged& m);
  void On(msg::PlayerPropsChanged& m);
  void On(msg::PropsRefused& m);
  // views, creation, calls and streams (NetServiceViews.cpp)
  void On(msg::RpcEvent& m);
  void On(msg::InstantiateEvent& m);
  void On(msg::DestroyEvent& m);
  void On(msg::StreamEvent& m);
  void On(msg::Refused& m);

  bool StartJoin(const Message& request);
  void LeaveLocally();
  PropertyChange MakeChange(std::int32_t sender, bool wasMaster, Properties props) const;
  // The player a server stamp names: the room's record, or one that keeps only the actor number of a
  // sender who has left (none for actor 0).
  Player StampedPlayer(std::int32_t actor) const;
  void WriteStreams(double now);
  void DeliverRpc(NetView& view, const std::string& method, const std::vector<Value>& args,
                  const RpcInfo& info);
  engine::GameObject* CreateCopy(const std::string& templateName, const engine::Vec3& position,
                                 const engine::Quat& rotation, std::int32_t viewId, std::int32_t owner,
                                 std::int32_t creator, const std::vector<Value>& data, double sentTime);
  // Takes a copy the service made out of the room: unregistered, then destroyed.
  void DestroyCopy(NetView& view);
  std::int32_t AllocateViewId(bool roomObject);
  double LocalNow() const;

  std::unique_ptr<ClientTransport> MakeTransport();

  engine::Engine* engine_;
  int hookId_ = 0;
  int flushHookId_ = 0;
  LocalServer* server_ = nullptr;
  std::string serverAddress_;
  std::function<std::unique_ptr<ClientTransport>()> factory_;
  std::unique_ptr<LocalServer> offlineServer_;
  std::unique_ptr<ClientTransport> transport_;

  ConnectionState state_ = ConnectionState::Disconnected;
  bool offline_ = false;
  std::string preferredRegion_ = "eu";
  std::string connectRegion_;
  std::string currentRegion_;
  std::string gameVersion_;
  double connectStartedAt_ = 0;
  double clockOffset_ = 0;  // server time - local real time
  double rttMs_ = 0;
  bool haveRtt_ = false;
  double nextPingAt_ = 0;
  float backgroundTimeout_ = 60.f;

  std::vector<RoomListEntry> roomList_;
  int playersOnline_ = 0;

  bool joining_ = false;
  bool dropNextJoin_ = false;  // the room was left before the join was answered
  bool inRoom_ = false;
  std::string roomName_;
  RoomOptions roomOptions_;
  Properties roomProps_;
  double roomCreatedAt_ = 0;
  std::int32_t master_ = 0;
  std::shared_ptr<PlayerRecord> localRecord_;
  std::map<std::int32_t, std::shared_ptr<PlayerRecord>> players_;

  std::map<std::int32_t, NetView*> views_;
  std::int32_t nextOwnView_ = 1;
  std::int32_t maxRoomViewSeen_ = 0;

  bool paused_ = false;
  std::deque<Incoming> inbox_;
  bool silenced_ = false;
  int sendRate_ = 10;
  double nextStreamAt_ = -1;
  NetEvents events_;
};

}  // namespace net
