/*
 * Runs the client's side of the room service: connecting, joining, mirroring players, properties
 * and objects, and carrying remote calls and state streams. Pump drives it in the Services phase:
 * it opens or closes the transport, decodes packets into inbox_, dispatches that queue unless
 * paused, then sends pings and streams. Local happenings such as leaving a room enter the same
 * queue, so callbacks see them in order with server messages. Property writes and creations take
 * effect here at once and are undone if the server refuses them. views_ ties view ids to live
 * objects and is kept through Register and Unregister.
 */
#include "platform/net/NetService.h"

#include <algorithm>

#include "platform/net/Codec.h"
#include "platform/net/EnetClientTransport.h"
#include "platform/net/NetBehaviour.h"
#include "platform/net/NetView.h"

namespace net {

using engine::Debug;

namespace {
std::string ViewText(std::int32_t id) {
  return "view " + std::to_string(id);
}

// A batch over its budget could never be accepted by the server; refusing it here keeps the local copy
// equal to everyone else's and keeps oversized messages off the link.
bool WithinBudget(const Properties& props, std::size_t budget, const char* what) {
  // The encoded size counts, not the number of entries; a batch exactly at the budget passes.
  const std::size_t size = EncodedSize(props);
  if (size <= budget) return true;
  Debug::LogError(std::string("net: ") + what + " of " + std::to_string(size) +
                  " bytes are over the budget of " + std::to_string(budget));
  return false;
}
}  // namespace

const char* ConnectionStateName(ConnectionState s) {
  switch (s) {
    case ConnectionState::Disconnected: return "Disconnected";
    case ConnectionState::Initialising: return "Initialising";
    case ConnectionState::Connecting: return "Connecting";
    case ConnectionState::Connected: return "Connected";
    case ConnectionState::Disconnecting: return "Disconnecting";
  }
  return "?";
}

// Leads from an actor number to a Player through the current engine's service. An actor who is not
// in the room gives an empty Player.
Player detail::FindPlayerForRpc(std::int32_t actor) {
  return engine::Engine::Current().Service<NetService>().FindPlayer(actor);
}

NetService::NetService()
    : engine_(&engine::Engine::Current()), localRecord_(std::make_shared<PlayerRecord>()) {
  // The local record exists before any connection, so a nickname or properties set early have a
  // place to wait. OnJoined later puts this same record into players_.
  localRecord_->isLocal = true;
  localRecord_->inRoom = false;
  hookId_ = engine_->AddHook(engine::Phase::Services, [this] { Pump(); });
  // Flushing at the end of the frame covers what game code sent after Pump ran as well as what
  // Pump sent itself.
  flushHookId_ = engine_->AddHook(engine::Phase::EndOfFrame, [this] {
    if (transport_) transport_->Flush();
  });
}

NetService::~NetService() {
  // Objects are gone already (the engine destroys them before its services); tell the server we left.
  if (transport_) transport_->Close();
  // The transport goes before the offline server, because in offline mode that server created it.
  transport_.reset();
  offlineServer_.reset();
}

// Ping times, the connect timeout, the stream schedule and the clock offset all use this local
// clock. Do not mix it with Time(), which is room time and is what outgoing streams are stamped
// with.
double NetService::LocalNow() const {
  return engine_->time().realTime;
}

// ---- configuration and connection ------------------------------------------------------------------

void NetService::SetPreferredRegion(const std::string& region) {
  const auto& known = KnownRegions();
  if (std::find(known.begin(), known.end(), region) == known.end()) {
    Debug::LogError("net: unknown region '" + region + "'");
    return;
  }
  preferredRegion_ = region;
}

// An empty string clears the address, which sends MakeTransport back to a LocalServer. Text that
// does not parse leaves the former address in place.
bool NetService::SetServerAddress(const std::string& hostPort) {
  if (!hostPort.empty() && !ServerAddress::Parse(hostPort)) {
    Debug::LogError("net: '" + hostPort + "' is not a server address (host:port)");
    return false;
  }
  serverAddress_ = hostPort;
  return true;
}

// The order decides: a factory wins over an address, and an address over a local server. The parse
// result is dereferenced unchecked because SetServerAddress stores only text that parsed, or an
// empty string.
std::unique_ptr<ClientTransport> NetService::MakeTransport() {
  if (factory_) return factory_();
  if (!serverAddress_.empty())
    return std::make_unique<EnetClientTransport>(*ServerAddress::Parse(serverAddress_));
  return (server_ ? *server_ : LocalServer::Default()).NewClientTransport();
}

// Only records the wish. Pump opens the transport on its next run, so true means that an attempt
// has begun, and its outcome arrives as a callback. The connect timeout counts from this call.
bool NetService::Connect(const std::string& gameVersion, const std::string& region) {
  if (offline_) {
    Debug::LogWarning("net: Connect ignored in offline mode");
    return false;
  }
  if (state_ != ConnectionState::Disconnected) {
    Debug::LogWarning(std::string("net: Connect ignored while ") + ConnectionStateName(state_));
    return false;
  }
  gameVersion_ = gameVersion;
  connectRegion_ = region.empty() ? preferredRegion_ : region;
  state_ = ConnectionState::Initialising;
  connectStartedAt_ = LocalNow();
  return true;
}

// The room is left at once, but the transport stays open until the next Pump, which resets it and
// queues Disconnected. Callbacks therefore hear of leaving the room before they hear of the
// disconnect.
void NetService::Disconnect() {
  if (state_ == ConnectionState::Disconnected && !offline_) return;
  if (inRoom_) {
    Send(msg::LeaveRoom{});
    LeaveLocally();
    inbox_.push_back(LocalEvent::LeftRoom);
  }
  joining_ = false;
  state_ = ConnectionState::Disconnecting;
}

// Clears what belongs to one connection but touches neither state_ nor the room. Callers set
// state_ themselves, and some read it after this call to choose which event to queue. After a lost
// link the room stays until ConnectionLost is dispatched.
void NetService::ResetConnection() {
  if (transport_) transport_->Close();
  transport_.reset();
  offlineServer_.reset();
  offline_ = false;
  roomList_.clear();
  playersOnline_ = 0;
  haveRtt_ = false;
  rttMs_ = 0;
  currentRegion_.clear();
  joining_ = false;
  dropNextJoin_ = false;
}

bool NetService::SetOfflineMode(bool offline) {
  if (offline == offline_) return true;
  // Going back online only begins a disconnect: offline_ stays true until Pump resets the
  // connection, and Connect is ignored up to then.
  if (!offline) {
    Disconnect();
    return true;
  }
  if (state_ != ConnectionState::Disconnected) {
    Debug::LogError("net: offline mode is accepted only while disconnected");
    return false;
  }
  // The offline room runs on a private server of this client, so it behaves exactly like an online one.
  offlineServer_ = std::make_unique<LocalServer>();
  transport_ = offlineServer_->NewClientTransport();
  if (!transport_->Open(LocalNow())) {
    ResetConnection();
    return false;
  }
  // Must be set before the answer to the greeting is handled. state_ is Connected already, and
  // Handle accepts a Welcome in that state only while offline_ is true. That Welcome is what
  // raises the connected callbacks.
  offline_ = true;
  gameVersion_ = "offline";
  connectRegion_ = preferredRegion_;
  Send(
      msg::Hello{limits::kProtocolVersion, gameVersion_, connectRegion_, localRecord_->nickname, LocalNow()});
  state_ = ConnectionState::Connected;  // offline mode counts as connected at once
  return true;
}

void NetService::SetNickname(const std::string& name) {
  localRecord_->nickname = name;
  if (transport_ && state_ == ConnectionState::Connected) Send(msg::SetNickname{name});
}

// Follows the same path as a lost transport in Pump: an attempt still under way is reported as
// failed, otherwise as a lost connection. Without a transport nothing happens and no event is
// queued.
void NetService::TestDropConnection() {
  if (!transport_) return;
  ResetConnection();
  const bool wasConnecting = state_ == ConnectionState::Connecting || state_ == ConnectionState::Initialising;
  state_ = ConnectionState::Disconnected;
  inbox_.push_back(wasConnecting ? LocalEvent::ConnectFailed : LocalEvent::ConnectionLost);
}

// ---- sending ------------------------------------------------------------------------------------------

bool NetService::Send(const Message& m, Delivery d) {
  // False means only that the message could not be encoded. Without a transport the result is
  // still true, so true is no proof of delivery.
  if (!transport_ || silenced_) return true;  // a silenced client behaves as if it had sent
  EncodeResult e = Encode(m);
  if (!e.ok()) {
    Debug::LogError("net: not sent: " + e.error);
    return false;
  }
  transport_->Send(std::make_shared<const Bytes>(std::move(e.bytes)), d);
  return true;
}

// ---- the frame ----------------------------------------------------------------------------------------

void NetService::Pump() {
  const double now = LocalNow();
  // A transport that cannot be opened goes straight back to Disconnected and never reaches
  // Connecting. On success the greeting carries the local time, from which the Welcome handler
  // later derives the clock offset.
  if (state_ == ConnectionState::Initialising) {
    transport_ = MakeTransport();
    if (!transport_ || !transport_->Open(now)) {
      transport_.reset();
      state_ = ConnectionState::Disconnected;
      inbox_.push_back(LocalEvent::ConnectFailed);
    } else {
      Send(msg::Hello{limits::kProtocolVersion, gameVersion_, connectRegion_, localRecord_->nickname, now});
      state_ = ConnectionState::Connecting;
    }
  }
  // Runs before polling, so nothing more is read from a connection that was asked to close.
  // Disconnected lands behind the LeftRoom that Disconnect may have queued.
  if (state_ == ConnectionState::Disconnecting) {
    ResetConnection();
    state_ = ConnectionState::Disconnected;
    inbox_.push_back(LocalEvent::Disconnected);
  }
  if (transport_) {
    std::vector<SharedBytes> packets;
    transport_->Poll(now, packets);
    for (const SharedBytes& p : packets) {
      DecodeResult d = Decode(*p, Direction::ToClient);
      // One undecodable packet is logged and skipped; the connection and the remaining packets
      // carry on.
      if (!d.ok()) {
        Debug::LogError("net: rejected a message from the server: " + d.error);
        continue;
      }
      if (auto* pong = std::get_if<msg::Pong>(&*d.message)) {
        // Round-trip time is the connection's, not the room's: measured even while dispatch is paused.
        const double sample = std::max(0.0, now - pong->clientTime) * 1000.0;
        // The first sample is taken whole, later ones count for a fifth: 100 ms followed by a
        // sample of 200 ms gives 100 * 0.8 + 200 * 0.2 = 120 ms.
        rttMs_ = haveRtt_ ? rttMs_ * 0.8 + sample * 0.2 : sample;
        haveRtt_ = true;
        // The server's reading is taken to be half a round trip old on arrival. With clientTime
        // 10.0, serverTime 110.1 and now 10.2 the estimate is 110.1 + 0.1 - 10.2 = 100.0. A later,
        // smaller estimate is ignored. With a shared clock the offset from the Welcome stands.
        if (!transport_->sharedClock()) {
          // Never step the clock back: a room clock must be monotonic.
          clockOffset_ = std::max(clockOffset_, pong->serverTime + (now - pong->clientTime) / 2 - now);
        }
        continue;
      }
      inbox_.push_back(std::move(*d.message));
    }
    // Checked after the packets were queued, so messages that came in before the break are
    // dispatched ahead of the event. Reading state_ after the reset works because ResetConnection
    // leaves it alone.
    if (transport_->lost()) {
      ResetConnection();
      const bool wasConnecting = state_ != ConnectionState::Connected;
      state_ = ConnectionState::Disconnected;
      inbox_.push_back(wasConnecting ? LocalEvent::ConnectFailed : LocalEvent::ConnectionLost);
    }
  }
  // A loss found just above has already set state_ to Disconnected, so one attempt cannot report
  // its failure twice.
  if ((state_ == ConnectionState::Connecting || state_ == ConnectionState::Initialising) &&
      now - connectStartedAt_ >= kConnectTimeout) {
    Debug::LogWarning("net: connecting timed out");
    ResetConnection();
    state_ = ConnectionState::Disconnected;
    inbox_.push_back(LocalEvent::ConnectFailed);
  }
  // paused_ is tested before each item, so a callback that pauses dispatch holds back the rest.
  // The item leaves the queue before it is handled because callbacks may queue more, such as the
  // LeftRoom of LeaveRoom, which this same loop then delivers.
  while (!paused_ && !inbox_.empty()) {
    Incoming item = std::move(inbox_.front());
    inbox_.pop_front();
    Dispatch(item);
  }
  // Comes after dispatch, so a Welcome or a join handled in this frame already counts. Pings and
  // streams keep going while dispatch is paused.
  if (transport_ && state_ == ConnectionState::Connected) {
    if (now >= nextPingAt_) {
      Send(msg::Ping{now});
      nextPingAt_ = now + kPingInterval;
    }
    WriteStreams(now);
  }
}

void NetService::Dispatch(Incoming& item) {
  if (auto* e = std::get_if<LocalEvent>(&item)) return HandleLocal(*e);
  Handle(std::get<Message>(item));
}

template <class F>
void NetService::ForEachCallback(F&& f) {
  // An earlier callback of the round may have asked for the destruction of a component further on;
  // such a component is skipped.
  for (NetCallbacks* c : engine_->FindObjectsOfType<NetCallbacks>()) {
    if (!c->destroyRequested()) f(*c);
  }
}

void NetService::HandleLocal(LocalEvent e) {
  switch (e) {
    // For a room that had been joined, LeaveLocally ran before this event was queued, so only the
    // notice is left to give.
    case LocalEvent::LeftRoom:
      events_.leftRoom.Invoke();
      ForEachCallback([](NetCallbacks& c) { c.OnLeftRoom(); });
      break;
    case LocalEvent::Disconnected:
      events_.disconnected.Invoke();
      ForEachCallback([](NetCallbacks& c) { c.OnDisconnected(); });
      break;
    case LocalEvent::ConnectFailed:
      // The connection was reset when the failure was found; a new attempt may be running already.
      events_.connectFailed.Invoke();
      ForEachCallback([](NetCallbacks& c) { c.OnConnectFailed(); });
      break;
    // Until this event is dispatched the room state is kept, so with dispatch paused the game goes
    // on seeing the room after the link broke.
    case LocalEvent::ConnectionLost:
      // A lost connection reaches the game as leaving the room, then as the disconnect.
      if (inRoom_) {
        LeaveLocally();
        events_.leftRoom.Invoke();
        ForEachCallback([](NetCallbacks& c) { c.OnLeftRoom(); });
      }
      events_.connectionLost.Invoke();
      ForEachCallback([](NetCallbacks& c) { c.OnConnectionLost(); });
      events_.disconnected.Invoke();
      ForEachCallback([](NetCallbacks& c) { c.OnDisconnected(); });
      break;
  }
}

// The keys are copied out before the map is moved into the change. A writer who has already left
// the room gives an empty Player as sender.
PropertyChange NetService::MakeChange(std::int32_t sender, bool wasMaster, Properties props) const {
  PropertyChange c;
  c.sender = FindPlayer(sender);
  c.senderWasMaster = wasMaster;
  for (const auto& [k, v] : props) c.keys.push_back(k);
  c.values = std::move(props);
  return c;
}

void NetService::Handle(Message& m) {
  // The order of the branches matters. Those above the inRoom_ test work outside a room or do
  // their own check; those below may rely on room state being present. Outside a room the lower
  // ones are dropped without a log line, unexpected types included.
  std::visit(
      [&](auto& x) {
        using T = std::decay_t<decltype(x)>;
        if constexpr (std::is_same_v<T, msg::Welcome>) {
          // A Welcome may still sit in the queue when its attempt has already timed out or been
          // given up; it must not bring the connection back.
          if (state_ != ConnectionState::Connecting && !offline_) return;
          // The server read its clock about half a round trip after the greeting left.
          clockOffset_ = x.serverTime - x.echoClientTime;
          // A greeting sent at 10.0, read by the server at 110.1 and handled here at 10.2 gives
          // 100.1 - 0.1 = 100.0. This replaces the offset outright, since a new connection may
          // lead to a server with another clock.
          if (transport_ && !transport_->sharedClock()) clockOffset_ -= (LocalNow() - x.echoClientTime) / 2;
          currentRegion_ = x.region;
          state_ = ConnectionState::Connected;
          // Zero makes a ping due at once, in the sending part of the same Pump.
          nextPingAt_ = 0;
          events_.connected.Invoke();
          ForEachCallback([](NetCallbacks& c) { c.OnConnectedToServer(); });
        } else if constexpr (std::is_same_v<T, msg::RoomList>) {
          roomList_ = std::move(x.rooms);
          playersOnline_ = x.playersOnline;
          events_.roomListUpdated.Invoke();
          ForEachCallback([](NetCallbacks& c) { c.OnRoomListUpdated(); });
        } else if constexpr (std::is_same_v<T, msg::Joined>) {
          OnJoined(x);
        } else if constexpr (std::is_same_v<T, msg::JoinFailed>) {
          // With no join pending, as after LeaveRoom has given it up, a refusal concerns nobody
          // and raises no event.
          if (!joining_) return;
          joining_ = false;
          dropNextJoin_ = false;
          Debug::LogWarning("net: join failed: " + x.reason);
          events_.joinFailed.Invoke(x.code, x.reason);
          ForEachCallback([&](NetCallbacks& c) { c.OnJoinRoomFailed(x.code, x.reason); });
        } else if (!inRoom_) {
          // What is left belongs to a room this client is no longer in.
          return;
        } else if constexpr (std::is_same_v<T, msg::PlayerJoined>) {
          auto r = std::make_shared<PlayerRecord>();
          r->actor = x.player.actor;
          r->nickname = x.player.nickname;
          r->props = std::move(x.player.props);
          players_[r->actor] = r;
          const Player p(r);
          events_.playerEntered.Invoke(p);
          ForEachCallback([&](NetCallbacks& c) { c.OnPlayerEnteredRoom(p); });
        } else if constexpr (std::is_same_v<T, msg::PlayerLeft>) {
          auto it = players_.find(x.actor);
          // The local record never goes this way; LeaveLocally takes care of it.
          if (it == players_.end() || it->second == localRecord_) return;
          // The Player is built before the entry is erased, so callbacks can still tell who left.
          // Clearing inRoom on the record makes SetPlayerProperties refuse it from now on.
          const Player p(it->second);
          it->second->inRoom = false;
          players_.erase(it);
          events_.playerLeft.Invoke(p);
          ForEachCallback([&](NetCallbacks& c) { c.OnPlayerLeftRoom(p); });
        } else if constexpr (std::is_same_v<T, msg::NicknameChanged>) {
          auto it = players_.find(x.actor);
          if (it != players_.end()) it->second->nickname = x.nickname;
        } else if constexpr (std::is_same_v<T, msg::MasterChanged>) {
          // A repeated notice of the present master raises no callback.
          if (x.newMaster == master_) return;
          master_ = x.newMaster;
          const Player p = FindPlayer(master_);
          events_.masterSwitched.Invoke(p);
          ForEachCallback([&](NetCallbacks& c) { c.OnMasterClientSwitched(p); });
        } else if constexpr (std::is_same_v<T, msg::RoomPropsChanged>) {
          // Merging comes first for two reasons: callbacks that read the room properties find the
          // new values, and x.props is moved away on the next line.
          MergeProperties(roomProps_, x.props);
          const PropertyChange change = MakeChange(x.sender, x.senderWasMaster, std::move(x.props));
          events_.roomPropertiesChanged.Invoke(change);
          ForEachCallback([&](NetCallbacks& c) { c.OnRoomPropertiesChanged(change); });
        } else if constexpr (std::is_same_v<T, msg::PlayerPropsChanged>) {
          auto it = players_.find(x.target);
          if (it == players_.end()) return;
          MergeProperties(it->second->props, x.props);
          const Player target(it->second);
          const PropertyChange change = MakeChange(x.sender, x.senderWasMaster, std::move(x.props));
          events_.playerPropertiesChanged.Invoke(target, change);
          ForEachCallback([&](NetCallbacks& c) { c.OnPlayerPropertiesChanged(target, change); });
        } else if constexpr (std::is_same_v<T, msg::PropsRefused>) {
          // Undoes a write that was merged locally before the server judged it. Target 0 means the
          // room, any other value a player. After local writes a=2 and b=1, a restore of a=1 with
          // b listed as missing leaves a=1 and no b.
          Properties* props = &roomProps_;
          if (x.target != 0) {
            auto it = players_.find(x.target);
            if (it == players_.end()) return;
            props = &it->second->props;
          }
          MergeProperties(*props, x.restore);
          for (const std::string& k : x.missing) props->erase(k);
          Debug::LogWarning("net: the server refused property changes: " + x.reason);
        } else if constexpr (std::is_same_v<T, msg::RpcEvent>) {
          OnRpc(x);
        } else if constexpr (std::is_same_v<T, msg::InstantiateEvent>) {
          OnInstantiate(x);
        } else if constexpr (std::is_same_v<T, msg::DestroyEvent>) {
          if (NetView* v = FindView(x.viewId)) {
            engine::GameObject* go = &v->gameObject();
            // The view leaves views_ before the object is destroyed, so later messages can no
            // longer find it by its id.
            Unregister(*v);
            engine_->Destroy(go);
          }
        } else if constexpr (std::is_same_v<T, msg::StreamEvent>) {
          OnStream(x);
        } else if constexpr (std::is_same_v<T, msg::Refused>) {
          OnRefused(x);
        } else {
          Debug::LogError(std::string("net: unexpected ") + MessageName(m) + " from the server");
        }
      },
      m);
}

// ---- rooms --------------------------------------------------------------------------------------------

bool NetService::StartJoin(const Message& request) {
  if (state_ != ConnectionState::Connected) {
    Debug::LogError("net: cannot enter a room while not connected");
    return false;
  }
  // One request at a time: the answers are matched to a request only through joining_.
  if (inRoom_ || joining_) {
    Debug::LogError("net: already in or entering a room");
    return false;
  }
  // A request the codec refuses (a name that is not UTF-8 or too long) never leaves, so no answer
  // will come: report it at once instead of waiting for ever as "entering a room".
  if (!Send(request)) return false;
  // This flag lets the answer through; OnJoined and the JoinFailed branch both ignore a message
  // that arrives while it is false.
  joining_ = true;
  dropNextJoin_ = false;
  return true;
}

bool NetService::CreateRoom(const std::string& name, const RoomOptions& options, const Properties& props) {
  if (!WithinBudget(props, limits::kRoomPropertyBudget, "room properties")) return false;
  return StartJoin(msg::CreateRoom{name, options, props});
}

bool NetService::JoinRoom(const std::string& name) {
  // An offline room exists only once created; joining one by name makes it, as join-or-create does.
  if (offline_) return StartJoin(msg::JoinOrCreateRoom{name, RoomOptions{}, {}});
  return StartJoin(msg::JoinRoom{name});
}

bool NetService::JoinOrCreateRoom(const std::string& name, const RoomOptions& options,
                                  const Properties& props) {
  if (!WithinBudget(props, limits::kRoomPropertyBudget, "room properties")) return false;
  return StartJoin(msg::JoinOrCreateRoom{name, options, props});
}

bool NetService::LeaveRoom() {
  // While the join is unanswered there is no local room to tear down. The game still gets
  // OnLeftRoom, although OnJoinedRoom never ran.
  if (joining_) {
    Send(msg::LeaveRoom{});
    joining_ = false;
    dropNextJoin_ = true;
    inbox_.push_back(LocalEvent::LeftRoom);
    return true;
  }
  if (!inRoom_) return false;
  Send(msg::LeaveRoom{});
  LeaveLocally();
  inbox_.push_back(LocalEvent::LeftRoom);
  return true;
}

void NetService::LeaveLocally() {
  // Objects the service created belong to the room and go with it; scene views stay.
  std::vector<NetView*> created;
  // Collected first, because Unregister erases from views_ and would invalidate the iterator of
  // this loop.
  for (const auto& [id, v] : views_) {
    if (v->instantiated_) created.push_back(v);
  }
  for (NetView* v : created) {
    Unregister(*v);
    engine_->Destroy(&v->gameObject());
  }
  // The records are shared and may outlive the map; with inRoom cleared, SetPlayerProperties turns
  // them down.
  for (auto& [a, r] : players_) r->inRoom = false;
  players_.clear();
  // The local record loses its actor number but keeps its nickname and properties, so OnJoined
  // publishes those properties again in the next room.
  localRecord_->actor = 0;
  localRecord_->inRoom = false;
  inRoom_ = false;
  master_ = 0;
  roomName_.clear();
  roomProps_.clear();
  roomOptions_ = RoomOptions{};
  // A negative value means that no schedule exists; WriteStreams then starts one at the current
  // time.
  nextStreamAt_ = -1;
}

void NetService::OnJoined(msg::Joined& j) {
  if (!joining_) {
    if (dropNextJoin_) dropNextJoin_ = false;
    return;
  }
  joining_ = false;
  inRoom_ = true;
  roomName_ = j.roomName;
  roomOptions_ = j.options;
  roomProps_ = std::move(j.roomProps);
  roomCreatedAt_ = j.roomCreatedAt;
  master_ = j.masterActor;
  // AllocateViewId adds this counter to a base made from the actor number, which each join hands
  // out, so counting starts over.
  nextOwnView_ = 1;
  players_.clear();
  Properties pending = localRecord_->props;  // set before joining; published now
  for (PlayerState& p : j.players) {
    if (p.actor == j.localActor) {
      localRecord_->actor = p.actor;
      localRecord_->inRoom = true;
      // The server's copy replaces the local one, then the pending values go on top: a=1 from the
      // server and b=2 pending give both. pending had to be copied before the loop, because this
      // assignment overwrites its source.
      localRecord_->props = std::move(p.props);
      MergeProperties(localRecord_->props, pending);
      players_[p.actor] = localRecord_;
      continue;
    }
    auto r = std::make_shared<PlayerRecord>();
    r->actor = p.actor;
    r->nickname = std::move(p.nickname);
    r->props = std::move(p.props);
    players_[r->actor] = r;
  }
  // Only after the loop is the local actor number known. Sending before the callbacks run puts any
  // property writes they make behind this one.
  if (!pending.empty()) Send(msg::SetPlayerProps{localRecord_->actor, pending});
  if (j.created) {
    events_.createdRoom.Invoke();
    ForEachCallback([](NetCallbacks& c) { c.OnCreatedRoom(); });
  }
  // Room, players and master are all in place by now, so these callbacks can already create
  // objects or send calls.
  events_.joinedRoom.Invoke();
  ForEachCallback([](NetCallbacks& c) { c.OnJoinedRoom(); });
}

bool NetService::SetRoomProperties(const Properties& props) {
  if (!inRoom_) {
    Debug::LogError("net: room properties set outside a room");
    return false;
  }
  if (!WithinBudget(props, limits::kRoomPropertyBudget, "room properties")) return false;
  // The local copy changes without waiting for the server; if the write is refused, the
  // PropsRefused branch puts the old values back.
  MergeProperties(roomProps_, props);
  Send(msg::SetRoomProps{props});
  return true;
}

// Actor 0 stands for nobody. Callers get an empty Player for it and for actors who are absent,
// never a failure.
Player NetService::FindPlayer(std::int32_t actor) const {
  if (actor == 0) return Player();
  auto it = players_.find(actor);
  return it == players_.end() ? Player() : Player(it->second);
}

// Differs from FindPlayer in that every non-zero actor gives a Player with that number, marked as
// outside the room if it is absent. Used where the sender or creator must stay identifiable.
Player NetService::StampedPlayer(std::int32_t actor) const {
  if (Player p = FindPlayer(actor); p || actor == 0) return p;
  // A buffered call or creation that outlived its sender: the stamp still names who made it.
  auto gone = std::make_shared<PlayerRecord>();
  gone->actor = actor;
  gone->inRoom = false;
  return Player(gone);
}

std::vector<Player> NetService::players() const {
  std::vector<Player> out;
  for (const auto& [a, r] : players_) out.emplace_back(r);
  return out;
}

bool NetService::SetPlayerProperties(const std::shared_ptr<PlayerRecord>& target, const Properties& props) {
  if (!target) return false;
  if (!WithinBudget(props, limits::kPlayerPropertyBudget, "player properties")) return false;
  // This case must come before the room check below, which would otherwise reject properties set
  // ahead of joining.
  if (target == localRecord_ && !inRoom_) {
    MergeProperties(localRecord_->props, props);  // published when the next room is joined
    return true;
  }
  if (!inRoom_ || !target->inRoom) {
    Debug::LogError("net: player properties set for a player who is not in the room");
    return false;
  }
  MergeProperties(target->props, props);
  Send(msg::SetPlayerProps{target->actor, props});
  return true;
}

bool NetService::SetPlayerProperties(std::int32_t actor, const Properties& props) {
  auto it = players_.find(actor);
  if (it == players_.end()) {
    // Outside a room players_ is empty and the local actor number is 0, so actor 0 reaches the
    // local record there and its properties wait for the next join.
    if (actor == localRecord_->actor) return SetPlayerProperties(localRecord_, props);
    Debug::LogError("net: player properties set for absent actor " + std::to_string(actor));
    return false;
  }
  return SetPlayerProperties(it->second, props);
}

// True means that the request was made, not granted. master_ changes only when MasterChanged
// arrives, and a refusal comes through OnRefused.
bool NetService::SetMasterClient(std::int32_t actor) {
  if (!inRoom_ || !players_.count(actor)) {
    Debug::LogError("net: cannot hand the master role to actor " + std::to_string(actor));
    return false;
  }
  Send(msg::SetMaster{actor});
  return true;
}

// Adding the offset turns local time into server time, and subtracting the creation time makes it
// relative to the room. With LocalNow() 100, an offset of 50 and a room created at 140 the result
// is 100 + 50 - 140 + 10 = 20. Outside a room it is 0.
double NetService::Time() const {
  if (!inRoom_) return 0.0;
  return LocalNow() + clockOffset_ - roomCreatedAt_ + 10.0;
}

// ---- views and objects --------------------------------------------------------------------------------

NetView* NetService::FindView(std::int32_t viewId) const {
  auto it = views_.find(viewId);
  return it == views_.end() ? nullptr : it->second;
}

bool NetService::Register(NetView& view, std::int32_t id) {
  if (id <= 0) {
    Debug::LogError("net: view id " + std::to_string(id) + " is not positive");
    return false;
  }
  auto it = views_.find(id);
  // Registering a view again under the id it already holds is accepted; only a different view on
  // that id is a conflict.
  if (it != views_.end() && it->second != &view) {
    Debug::LogError("net: " + ViewText(id) + " is taken");
    return false;
  }
  // A view that changes its id gives up the old entry. The service_ test matters because
  // Unregister leaves viewId_ set, and that old id may belong to another view by now.
  if (view.service_ == this && view.viewId_ != 0 && view.viewId_ != id) views_.erase(view.viewId_);
  views_[id] = &view;
  view.viewId_ = id;
  view.service_ = this;
  // Keeps the high mark from which AllocateViewId draws the next room id.
  if (id >= limits::kFirstRoomViewId) maxRoomViewSeen_ = std::max(maxRoomViewSeen_, id);
  return true;
}

// Erases the entry only if it is really this view's. viewId_ stays as it was; the null service_ is
// what marks the view as unregistered, and SendRpc and WriteStreams both test it.
void NetService::Unregister(NetView& view) {
  auto it = views_.find(view.viewId_);
  if (it != views_.end() && it->second == &view) views_.erase(it);
  view.service_ = nullptr;
}

std::int32_t NetService::AllocateViewId(bool roomObject) {
  if (roomObject) {
    // Room ids share one range whoever is master, so the next one lies above the highest seen
    // here, including those created by other clients.
    const std::int32_t id = std::max(maxRoomViewSeen_ + 1, limits::kFirstRoomViewId);
    return id > 0 ? id : 0;
  }
  // Each actor has a block of ids of its own, so clients can pick ids without asking the server.
  // If kViewsPerActor were 1000, actor 3 would get 3001 to 3999 and then start over at 3001,
  // passing over ids still in use. The offset k is never 0.
  const std::int64_t base = static_cast<std::int64_t>(localRecord_->actor) * limits::kViewsPerActor;
  for (int tries = 0; tries < limits::kViewsPerActor - 1; ++tries) {
    const std::int32_t k = nextOwnView_;
    nextOwnView_ = nextOwnView_ % (limits::kViewsPerActor - 1) + 1;
    const auto id = static_cast<std::int32_t>(base + k);
    if (!views_.count(id)) return id;
  }
  // Zero is never a valid view id, so it tells the caller that the whole block is taken.
  return 0;
}

// Serves both local creations and those announced by the server, so both are set up alike. Returns
// null if the template cannot be instantiated, has no NetView on the object itself, or the id
// cannot be registered; an object already made is then destroyed.
engine::GameObject* NetService::CreateCopy(const std::string& templateName, const engine::Vec3& position,
                                           const engine::Quat& rotation, std::int32_t viewId,
                                           std::int32_t owner, std::int32_t creator,
                                           const std::vector<Value>& data, double sentTime) {
  engine::GameObject* go = nullptr;
  NetView* view = nullptr;
  {
    // Id and owner are set before Awake runs, so the object's own set-up already knows whose it is.
    engine::Engine::ConstructionScope scope(*engine_);
    go = engine_->Instantiate(templateName, position, rotation);
    if (!go) return nullptr;
    view = go->GetComponent<NetView>();
    if (!view) {
      Debug::LogError("net: template '" + templateName + "' has no NetView");
      engine_->Destroy(go);
      return nullptr;
    }
    view->ownerActor_ = owner;
    view->creatorActor_ = creator;
    view->instantiated_ = true;
    view->data_ = data;
    // Registration happens inside the scope too, so set-up code can already send calls through the
    // view.
    if (!Register(*view, viewId)) {
      engine_->Destroy(go);
      return nullptr;
    }
  }
  // A handler may destroy the object it is told about; the Ref notices and the round stops before
  // the next component.
  engine::Ref<NetView> alive(view);
  const InstantiateInfo info{StampedPlayer(creator), sentTime, view};
  for (NetBehaviour* b : go->GetComponents<NetBehaviour>()) {
    if (!alive) break;
    b->OnNetworkInstantiate(info);
  }
  return go;
}

engine::GameObject* NetService::Instantiate(const std::string& templateName, const engine::Vec3& position,
                                            const engine::Quat& rotation, std::uint8_t group,
                                            const std::vector<Value>& data, bool roomObject) {
  if (!inRoom_) {
    Debug::LogError("net: '" + templateName + "' not created: not in a room");
    return nullptr;
  }
  if (roomObject && !isMasterClient()) {
    Debug::LogError("net: only the master creates room objects ('" + templateName + "')");
    return nullptr;
  }
  if (!engine_->HasTemplate(templateName)) {
    Debug::LogError("No template named '" + templateName + "'");
    return nullptr;
  }
  // All checks that need no id come first, so a rejected creation uses up no id and sends nothing.
  const std::int32_t id = AllocateViewId(roomObject);
  if (id == 0) {
    Debug::LogError("net: no free view id for '" + templateName + "'");
    return nullptr;
  }
  // The creation goes out first, so calls the new object sends from its own set-up arrive after it.
  Send(msg::Instantiate{id, templateName, position, rotation, roomObject, group, data});
  // Recorded even if the copy fails before it is registered, because the id has already gone out
  // and must not be handed out again.
  if (roomObject) maxRoomViewSeen_ = std::max(maxRoomViewSeen_, id);
  // Owner 0 marks a room object, whose state OnStream accepts from the master. The creator is the
  // local actor in both cases.
  engine::GameObject* go =
      CreateCopy(templateName, position, rotation, id, roomObject ? 0 : localRecord_->actor,
                 localRecord_->actor, data, Time());
  // The creation has already been sent, so it has to be withdrawn for the others when no copy
  // could be made here.
  if (!go) Send(msg::Destroy{id});
  return go;
}

bool NetService::Destroy(engine::GameObject* go) {
  if (!go) return false;
  NetView* view = go->GetComponent<NetView>();
  // instantiated_ is set in CreateCopy, so a view that came with the scene is turned away here.
  if (!view || !view->instantiated_) {
    Debug::LogError("net: '" + go->name() + "' was not created through the room service");
    return false;
  }
  if (!view->isMine()) {
    Debug::LogError("net: " + ViewText(view->viewId_) + " belongs to someone else");
    return false;
  }
  Send(msg::Destroy{view->viewId_});
  Unregister(*view);
  engine_->Destroy(go);
  return true;
}

void NetService::OnInstantiate(msg::InstantiateEvent& e) {
  // The high mark rises before the test for a taken id, so even a creation that is dropped below
  // keeps its room id from being drawn again.
  if (e.owner == 0 && e.viewId >= limits::kFirstRoomViewId)
    maxRoomViewSeen_ = std::max(maxRoomViewSeen_, e.viewId);
  if (FindView(e.viewId)) {
    Debug::LogError("net: creation of '" + e.templateName + "' under taken " + ViewText(e.viewId));
    return;
  }
  CreateCopy(e.templateName, e.position, e.rotation, e.viewId, e.owner, e.creator, e.data, e.sentTime);
}

void NetService::OnRefused(const msg::Refused& r) {
  switch (r.kind) {
    case RefusalKind::MasterRole:
      Debug::LogWarning("net: the server refused the master role for actor " + std::to_string(r.subject) +
                        ": " + r.reason);
      break;
    case RefusalKind::Creation: {
      // The copy made at once goes too, so no client keeps an object the room does not have.
      NetView* v = FindView(r.subject);
      // The id alone does not show that the object is the refused one: it may stand for another
      // client's creation by now. Hence the creator is compared as well.
      const bool ours = v && v->instantiated_ && v->creatorActor_ == localRecord_->actor;
      Debug::LogWarning("net: the server refused '" + r.name + "' (" + ViewText(r.subject) +
                        "): " + r.reason + (ours ? "; the copy here is destroyed" : ""));
      if (ours) {
        engine::GameObject* go = &v->gameObject();
        Unregister(*v);
        engine_->Destroy(go);
      }
      break;
    }
    case RefusalKind::BufferedCall:
      Debug::LogWarning("net: the server refused the buffered call '" + r.name + "' on " +
                        ViewText(r.subject) + ": " + r.reason);
      break;
  }
  // Raised last, so listeners find the refused copy already unregistered.
  events_.refused.Invoke(r);
}

// ---- remote calls -------------------------------------------------------------------------------------

void NetService::SendRpc(NetView& view, const std::string& method, RpcTarget target,
                         std::vector<Value> args) {
  if (!inRoom_) {
    Debug::LogError("net: call '" + method + "' not sent: not in a room");
    return;
  }
  // An unregistered view still carries its old id, so the id alone would not reveal that it is no
  // longer part of this service.
  if (view.viewId_ == 0 || view.service_ != this) {
    Debug::LogError("net: call '" + method + "' on a view without an id");
    return;
  }
  msg::Rpc m{view.viewId_, method, target, std::move(args)};
  // Encoded here and not through Send, because a call that cannot be encoded must not run locally
  // either. args has been moved into m, which is why the local delivery below reads m.args.
  EncodeResult e = Encode(m);
  if (!e.ok()) {
    Debug::LogError("net: call '" + method + "' not sent: " + e.error);
    return;
  }
  // Out first, so calls made by the local copy's handler follow it everywhere.
  if (transport_ && !silenced_)
    transport_->Send(std::make_shared<const Bytes>(std::move(e.bytes)), Delivery::Reliable);
  // For these two targets the sender runs the call itself at once, without waiting for the server.
  // A silenced client does so too.
  if (target == RpcTarget::All || target == RpcTarget::AllBuffered) {
    DeliverRpc(view, method, m.args, RpcInfo{localPlayer(), isMasterClient(), Time(), &view});
  }
}

void NetService::DeliverRpc(NetView& view, const std::string& method, const std::vector<Value>& args,
                            const RpcInfo& info) {
  // The id is copied up front, because a handler may destroy the view before a later message needs
  // it. The receivers are held as Refs for the same reason.
  const std::int32_t id = view.viewId_;
  std::vector<engine::Ref<NetBehaviour>> receivers;
  for (NetBehaviour* b : view.gameObject().GetComponents<NetBehaviour>()) {
    if (b->Rpcs().Has(method)) receivers.emplace_back(b);
  }
  if (receivers.empty()) {
    Debug::LogError("net: no method '" + method + "' on " + ViewText(id));
    return;
  }
  for (auto& r : receivers) {
    NetBehaviour* b = r.get();
    if (!b) continue;
    std::string error;
    // A failed call is logged and the remaining receivers still get theirs.
    if (!b->Rpcs().Call(*b, method, args, info, error))
      Debug::LogError("net: call '" + method + "' on " + ViewText(id) + " refused: " + error);
  }
}

void NetService::OnRpc(msg::RpcEvent& e) {
  NetView* view = FindView(e.viewId);
  if (!view) {
    Debug::LogWarning("net: dropped call '" + e.method + "' to unknown " + ViewText(e.viewId));
    return;
  }
  DeliverRpc(*view, e.method, e.args, RpcInfo{StampedPlayer(e.sender), e.senderWasMaster, e.sentTime, view});
}

// ---- state streams ------------------------------------------------------------------------------------

void NetService::WriteStreams(double now) {
  // A send rate of zero or less turns streams off.
  if (!inRoom_ || sendRate_ <= 0) return;
  const double interval = 1.0 / sendRate_;
  if (nextStreamAt_ < 0) nextStreamAt_ = now;
  if (now + 1e-6 < nextStreamAt_) return;
  // Stepping by the interval keeps the average rate even when frames come late. At rate 10, with
  // 5.0 due and now 5.03, the next is 5.1. After a stall until 5.5 that would lie in the past, so
  // it becomes 5.6 and the missed turns are not made up.
  nextStreamAt_ += interval;
  if (nextStreamAt_ <= now) nextStreamAt_ = now + interval;

  msg::Stream reliable{true, {}};
  msg::Stream unreliable{false, {}};
  const double t = Time();
  // The views are gathered before any component writes, because OnSerializeView is free to create
  // or destroy objects and so change views_.
  std::vector<engine::Ref<NetView>> mine;
  for (const auto& [id, v] : views_) {
    if (v->sync_ != ViewSync::Off && !v->observed_.empty() && v->isMine() &&
        v->gameObject().activeInHierarchy())
      mine.emplace_back(v);
  }
  auto flush = [&](msg::Stream& s) {
    if (s.entries.empty()) return;
    Send(s, s.reliable ? Delivery::Reliable : Delivery::Unreliable);
    s.entries.clear();
  };
  for (auto& ref : mine) {
    NetView* v = ref.get();
    // A view gathered above may have been destroyed or unregistered by a component that wrote
    // before it.
    if (!v || !v->service_) continue;
    NetStream w = NetStream::Writer();
    const StreamInfo info{localPlayer(), t, v};
    for (NetBehaviour* b : v->observed()) b->OnSerializeView(w, info);
    // A view whose components wrote nothing adds no entry, and a message without entries is not
    // sent.
    if (w.count() == 0) continue;
    msg::Stream& s = v->sync_ == ViewSync::Reliable ? reliable : unreliable;
    s.entries.push_back(StreamEntry{v->viewId_, w.TakeValues()});
    // A full message goes out at once and the same object is filled again, so a message never
    // exceeds kMaxStreamEntries.
    if (s.entries.size() >= limits::kMaxStreamEntries) flush(s);
  }
  flush(reliable);
  flush(unreliable);
}

void NetService::OnStream(msg::StreamEvent& e) {
  for (StreamEntry& entry : e.entries) {
    NetView* v = FindView(entry.viewId);
    if (!v) continue;  // not created here yet, or already gone
    // An owned view takes state from its owner only; owner 0 leaves it to whoever was master when
    // the server relayed the message, even if the role has moved on since.
    const bool controls = v->ownerActor_ != 0 ? v->ownerActor_ == e.sender : e.senderWasMaster;
    if (!controls) {
      Debug::LogWarning("net: dropped stream of " + ViewText(entry.viewId) + " from actor " +
                        std::to_string(e.sender) + ", who does not control it");
      continue;
    }
    // State for a view controlled here is not applied, or it would overwrite the values this
    // client is producing.
    if (v->isMine()) continue;
    // Only unreliable messages are tested. After one stamped 5.2, another stamped 5.1 is skipped,
    // while an equal stamp still passes.
    if (!e.reliable && e.sentTime < v->lastStreamTime_)
      continue;  // an older message overtaken by a newer one
    v->lastStreamTime_ = e.sentTime;
    engine::Ref<NetView> alive(v);
    NetStream r = NetStream::Reader(std::move(entry.values));
    const StreamInfo info{FindPlayer(e.sender), e.sentTime, v};
    // All observed components read from one stream, just as they wrote into one, so both sides
    // must observe the same components in the same order. The Ref ends the round if a component
    // destroys the view.
    for (NetBehaviour* b : v->observed()) {
      if (!alive) break;
      b->OnSerializeView(r, info);
    }
  }
}

}  // namespace net
