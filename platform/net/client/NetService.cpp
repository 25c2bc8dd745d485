// The connection and the frame: configuration, connecting, sending, the stages of a frame and the
// dispatch of what the server sends.
#include "platform/net/client/NetService.h"

#include <algorithm>

#include "platform/net/udp/EnetClientTransport.h"
#include "platform/net/wire/Codec.h"

namespace net {

using engine::Debug;

namespace {
// Server messages a client takes outside a room too; every other one belongs to the room it is in.
template <class T>
constexpr bool kBeyondRooms =
    std::is_same_v<T, msg::Welcome> || std::is_same_v<T, msg::Pong> || std::is_same_v<T, msg::RoomList> ||
    std::is_same_v<T, msg::Joined> || std::is_same_v<T, msg::JoinFailed>;
}  // namespace

// The names go into the log text that Connect writes when it refuses a call.
const char* ConnectionStateName(ConnectionState s) {
  switch (s) {
    case ConnectionState::Disconnected: return "Disconnected";
    case ConnectionState::Initialising: return "Initialising";
    case ConnectionState::Connecting: return "Connecting";
    case ConnectionState::Connected: return "Connected";
    case ConnectionState::Disconnecting: return "Disconnecting";
  }
  // Reached only when the value matches none of the cases above, for example after a cast from an
  // integer.
  return "?";
}

// Hooks the service into two points of the frame: Pump receives and dispatches in the Services
// phase, and whatever was sent is flushed at the end of the frame. The flush checks for a
// transport because there is none while disconnected.
NetService::NetService()
    : engine_(&engine::Engine::Current()), localRecord_(std::make_shared<PlayerRecord>()) {
  localRecord_->isLocal = true;
  localRecord_->inRoom = false;
  hookId_ = engine_->AddHook(engine::Phase::Services, [this] { Pump(); });
  flushHookId_ = engine_->AddHook(engine::Phase::EndOfFrame, [this] {
    if (transport_) transport_->Flush();
  });
}

NetService::~NetService() {
  // Objects are gone already (the engine destroys them before its services); tell the server we left.
  if (transport_) transport_->Close();
  // The transport goes before the private server, since in offline mode that server created it.
  transport_.reset();
  offlineServer_.reset();
}

// Connect timeouts, ping stamps and the server clock offset all use this one time base, so a time
// compared with them must come from here too.
double NetService::LocalNow() const {
  return engine_->time().realTime;
}

// ---- configuration and connection ------------------------------------------------------------------

void NetService::SetPreferredRegion(const std::string& region) {
  // The choice is only stored. Connect reads it when called without a region and SetOfflineMode
  // reads it on entry, so a running connection keeps its region.
  const auto& known = KnownRegions();
  if (std::find(known.begin(), known.end(), region) == known.end()) {
    Debug::LogError("net: unknown region '" + region + "'");
    return;
  }
  preferredRegion_ = region;
}

// An empty string is accepted and clears the address, which sends MakeTransport back to a local
// server. Other text must parse here, because MakeTransport dereferences the parse result
// unchecked.
bool NetService::SetServerAddress(const std::string& hostPort) {
  if (!hostPort.empty() && !ServerAddress::Parse(hostPort)) {
    Debug::LogError("net: '" + hostPort + "' is not a server address (host:port)");
    return false;
  }
  serverAddress_ = hostPort;
  return true;
}

std::unique_ptr<ClientTransport> NetService::MakeTransport() {
  // An installed factory wins over a configured address, and the address wins over a local server.
  if (factory_) return factory_();
  if (!serverAddress_.empty())
    return std::make_unique<EnetClientTransport>(*ServerAddress::Parse(serverAddress_));
  return (server_ ? *server_ : LocalServer::Default()).NewClientTransport();
}

// True means only that the attempt was accepted. The transport is opened by the next Pump, and the
// outcome arrives through the callbacks.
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

// Leaving the room happens at once, but the transport stays open until the next Pump, which gives
// the end-of-frame flush a chance to carry LeaveRoom out. Queuing LeftRoom here puts it ahead of
// the Disconnected event that the Pump adds.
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

// Drops what belongs to the connection but leaves state_, inRoom_ and the inbox alone. Callers set
// the new state and queue the matching event themselves.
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
  if (!offline) {
    // Leaving offline mode completes later: offline_ stays true until the next Pump resets the
    // connection, and Connect is refused until then.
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
  offline_ = true;
  gameVersion_ = "offline";
  connectRegion_ = preferredRegion_;
  Send(
      msg::Hello{limits::kProtocolVersion, gameVersion_, connectRegion_, localRecord_->nickname, LocalNow()});
  state_ = ConnectionState::Connected;  // offline mode counts as connected at once
  return true;
}

void NetService::SetNickname(const std::string& name) {
  // While disconnected the name is just stored, and the next Hello carries it.
  localRecord_->nickname = name;
  if (transport_ && state_ == ConnectionState::Connected) Send(msg::SetNickname{name});
}

void NetService::TestDropConnection() {
  if (!transport_) return;
  ResetConnection();
  // Reading state_ after the reset still gives the state before the drop, because ResetConnection
  // does not change it.
  const bool wasConnecting = state_ == ConnectionState::Connecting || state_ == ConnectionState::Initialising;
  state_ = ConnectionState::Disconnected;
  inbox_.push_back(wasConnecting ? LocalEvent::ConnectFailed : LocalEvent::ConnectionLost);
}

// ---- sending ------------------------------------------------------------------------------------------

bool NetService::Send(const Message& m, Delivery d, const std::string& what) {
  // Encoding comes before the transport check, so a message that cannot be encoded is reported
  // even with no connection. A true result therefore says the message was encodable, not that it
  // was delivered.
  EncodeResult e = Encode(m);
  if (!e.ok()) {
    Debug::LogError("net: " + (what.empty() ? std::string() : what + " ") + "not sent: " + e.error);
    return false;
  }
  if (!transport_ || silenced_) return true;  // a silenced client behaves as if it had sent
  transport_->Send(std::make_shared<const Bytes>(std::move(e.bytes)), d);
  return true;
}

// ---- the frame ----------------------------------------------------------------------------------------

void NetService::Pump() {
  const double now = LocalNow();
  OpenIfInitialising(now);
  CloseIfDisconnecting();
  Receive(now);
  TimeOutConnecting(now);
  DeliverHeld();
  PingAndStream(now);
}

void NetService::OpenIfInitialising(double now) {
  if (state_ != ConnectionState::Initialising) return;
  transport_ = MakeTransport();
  if (!transport_ || !transport_->Open(now)) {
    transport_.reset();
    state_ = ConnectionState::Disconnected;
    // The failure goes through the inbox instead of straight to the callbacks, so it keeps its
    // place among held messages and waits while dispatch is paused.
    inbox_.push_back(LocalEvent::ConnectFailed);
    return;
  }
  Send(msg::Hello{limits::kProtocolVersion, gameVersion_, connectRegion_, localRecord_->nickname, now});
  state_ = ConnectionState::Connecting;
}

void NetService::CloseIfDisconnecting() {
  if (state_ != ConnectionState::Disconnecting) return;
  ResetConnection();
  state_ = ConnectionState::Disconnected;
  inbox_.push_back(LocalEvent::Disconnected);
}

void NetService::Receive(double now) {
  if (!transport_) return;
  std::vector<SharedBytes> packets;
  transport_->Poll(now, packets);
  for (const SharedBytes& p : packets) {
    DecodeResult d = Decode(*p, Direction::ToClient);
    if (!d.ok()) {
      Debug::LogError("net: rejected a message from the server: " + d.error);
      continue;
    }
    // Round-trip time is the connection's, not the room's: measured even while dispatch is paused.
    if (auto* pong = std::get_if<msg::Pong>(&*d.message)) {
      On(*pong);
      continue;
    }
    inbox_.push_back(std::move(*d.message));
  }
  // Checked after the packets are queued, so messages that arrived before the loss are dispatched
  // ahead of the loss event. inRoom_ stays set until that event is handled, which lets the room
  // messages among them through.
  if (transport_->lost()) {
    ResetConnection();
    const bool wasConnecting = state_ != ConnectionState::Connected;
    state_ = ConnectionState::Disconnected;
    inbox_.push_back(wasConnecting ? LocalEvent::ConnectFailed : LocalEvent::ConnectionLost);
  }
}

void NetService::TimeOutConnecting(double now) {
  if (state_ != ConnectionState::Connecting && state_ != ConnectionState::Initialising) return;
  // Measured from the Connect call, not from the moment the transport opened.
  if (now - connectStartedAt_ < kConnectTimeout) return;
  Debug::LogWarning("net: connecting timed out");
  ResetConnection();
  state_ = ConnectionState::Disconnected;
  inbox_.push_back(LocalEvent::ConnectFailed);
}

void NetService::DeliverHeld() {
  // The pause flag is read again for each item because a handler may pause dispatch midway; the
  // rest then stays queued. Each item is moved out and popped first, so handlers may add to the
  // inbox.
  while (!paused_ && !inbox_.empty()) {
    Incoming item = std::move(inbox_.front());
    inbox_.pop_front();
    Dispatch(item);
  }
}

void NetService::PingAndStream(double now) {
  // Pings and streams wait for the Connected state but ignore the pause.
  if (!transport_ || state_ != ConnectionState::Connected) return;
  if (now >= nextPingAt_) {
    Send(msg::Ping{now});
    nextPingAt_ = now + kPingInterval;
  }
  WriteStreams(now);
}

// ---- dispatch -----------------------------------------------------------------------------------------

void NetService::Dispatch(Incoming& item) {
  if (auto* e = std::get_if<LocalEvent>(&item)) return HandleLocal(*e);
  Message& m = std::get<Message>(item);
  DispatchTowards<Direction::ToClient>(
      m,
      [&](auto& x) {
        // What is left belongs to a room this client is no longer in.
        if (kBeyondRooms<std::decay_t<decltype(x)>> || inRoom_) On(x);
      },
      [&](auto&) { Debug::LogError(std::string("net: unexpected ") + MessageName(m) + " from the server"); });
}

void NetService::HandleLocal(LocalEvent e) {
  switch (e) {
    case LocalEvent::LeftRoom: Notify(events_.leftRoom, &NetCallbacks::OnLeftRoom); break;
    case LocalEvent::Disconnected: Notify(events_.disconnected, &NetCallbacks::OnDisconnected); break;
    case LocalEvent::ConnectFailed:
      // The connection was reset when the failure was found; a new attempt may be running already.
      Notify(events_.connectFailed, &NetCallbacks::OnConnectFailed);
      break;
    case LocalEvent::ConnectionLost:
      // A lost connection reaches the callers as leaving the room, then as the disconnect.
      if (inRoom_) {
        LeaveLocally();
        Notify(events_.leftRoom, &NetCallbacks::OnLeftRoom);
      }
      Notify(events_.connectionLost, &NetCallbacks::OnConnectionLost);
      Notify(events_.disconnected, &NetCallbacks::OnDisconnected);
      break;
  }
}

void NetService::On(msg::Welcome& m) {
  // A Welcome still in the inbox after the attempt ended is ignored. Offline mode is let through
  // because it is already Connected when its Welcome arrives.
  if (state_ != ConnectionState::Connecting && !offline_) return;
  // The server read its clock about half a round trip after the greeting left.
  clockOffset_ = m.serverTime - m.echoClientTime;
  // With a greeting sent at 10.0, a server time of 50.1 and a local time of 10.2, the offset is
  // 40.1 - 0.1 = 40.0. A transport that shares the server's clock needs no such correction.
  if (transport_ && !transport_->sharedClock()) clockOffset_ -= (LocalNow() - m.echoClientTime) / 2;
  currentRegion_ = m.region;
  state_ = ConnectionState::Connected;
  // Zero makes the first ping due in this same Pump, as PingAndStream runs after delivery.
  nextPingAt_ = 0;
  Notify(events_.connected, &NetCallbacks::OnConnectedToServer);
}

void NetService::On(msg::Pong& m) {
  const double now = LocalNow();
  const double sample = std::max(0.0, now - m.clientTime) * 1000.0;
  // The first sample is taken whole, and later ones move the average by a fifth: 50 ms followed by
  // a 100 ms sample gives 60 ms.
  rttMs_ = haveRtt_ ? rttMs_ * 0.8 + sample * 0.2 : sample;
  haveRtt_ = true;
  // Each pong gives a fresh estimate, but only a larger one is adopted: with an offset of 40.0, an
  // estimate of 40.03 replaces it and 39.98 is dropped.
  if (transport_ && !transport_->sharedClock()) {
    // Never step the clock back: a room clock must be monotonic.
    clockOffset_ = std::max(clockOffset_, m.serverTime + (now - m.clientTime) / 2 - now);
  }
}

void NetService::On(msg::RoomList& m) {
  // Each message replaces the whole list, so a room absent from it disappears here.
  roomList_ = std::move(m.rooms);
  playersOnline_ = m.playersOnline;
  Notify(events_.roomListUpdated, &NetCallbacks::OnRoomListUpdated);
}

}  // namespace net
