/*
 * Gives game code a static front to the networking service of the current engine. Apart from
 * Regions(), the calls go through Service() and pass their arguments on, so Net holds no state and
 * the answers depend on which engine is current at that moment. RoomProperty() and OtherPlayers()
 * add a small lookup or filter of their own; the rules for rooms, players and connections are
 * applied behind the service.
 */
#include "platform/net/Net.h"

#include "platform/engine/Engine.h"
#include "platform/net/client/NetService.h"

namespace net {

// Looked up afresh on every call and not cached, so a change of current engine takes effect with
// the next call.
NetService& Net::Service() {
  return engine::Engine::Current().Service<NetService>();
}

void Net::UseServer(LocalServer& server) {
  // Hands over the object's address, not a copy, so the server must outlive the service's use of
  // it.
  Service().UseServer(&server);
}
bool Net::SetServerAddress(const std::string& hostPort) {
  return Service().SetServerAddress(hostPort);
}
const std::string& Net::ServerAddress() {
  return Service().serverAddress();
}
void Net::SetTransportFactory(std::function<std::unique_ptr<ClientTransport>()> factory) {
  Service().SetTransportFactory(std::move(factory));
}
const std::vector<std::string>& Net::Regions() {
  // Does not go through Service(), so no current engine is looked up here.
  return KnownRegions();
}
void Net::SetPreferredRegion(const std::string& region) {
  Service().SetPreferredRegion(region);
}
const std::string& Net::PreferredRegion() {
  return Service().preferredRegion();
}
const std::string& Net::CurrentRegion() {
  return Service().currentRegion();
}
void Net::SetSendRate(int perSecond) {
  Service().SetSendRate(perSecond);
}
int Net::SendRate() {
  return Service().sendRate();
}
void Net::SetBackgroundTimeout(float seconds) {
  Service().SetBackgroundTimeout(seconds);
}

bool Net::Connect(const std::string& gameVersion) {
  return Service().Connect(gameVersion, "");
}
bool Net::ConnectToRegion(const std::string& region, const std::string& gameVersion) {
  // The service takes the version first and the region second, the reverse of this signature. Both
  // are strings, so swapping them would still compile. Connect() uses the same call with an empty
  // region.
  return Service().Connect(gameVersion, region);
}
void Net::Disconnect() {
  Service().Disconnect();
}
ConnectionState Net::State() {
  return Service().state();
}
bool Net::IsConnected() {
  return Service().connected();
}
bool Net::SetOfflineMode(bool offline) {
  return Service().SetOfflineMode(offline);
}
bool Net::OfflineMode() {
  return Service().offlineMode();
}
int Net::PlayersOnline() {
  return Service().playersOnline();
}
int Net::GetPing() {
  return Service().ping();
}

void Net::SetNickname(const std::string& name) {
  Service().SetNickname(name);
}
const std::string& Net::Nickname() {
  return Service().nickname();
}

bool Net::InLobby() {
  return Service().inLobby();
}
// A reference to the service's list, not a snapshot: copy it to compare the list before and after
// a change.
const std::vector<RoomListEntry>& Net::RoomList() {
  return Service().roomList();
}

bool Net::CreateRoom(const std::string& name, const RoomOptions& options, const Properties& props) {
  return Service().CreateRoom(name, options, props);
}
bool Net::JoinRoom(const std::string& name) {
  return Service().JoinRoom(name);
}
bool Net::JoinOrCreateRoom(const std::string& name, const RoomOptions& options, const Properties& props) {
  return Service().JoinOrCreateRoom(name, options, props);
}
bool Net::LeaveRoom() {
  return Service().LeaveRoom();
}
bool Net::InRoom() {
  return Service().inRoom();
}
const std::string& Net::RoomName() {
  return Service().roomName();
}
const RoomOptions& Net::CurrentRoomOptions() {
  return Service().roomOptions();
}
const Properties& Net::RoomProperties() {
  return Service().roomProperties();
}
// Uses find, so asking for a missing key adds nothing. The pointer leads into the service's own
// property map; read it straight away, as a later change to the properties may replace or remove
// the value.
const Value* Net::RoomProperty(const std::string& key) {
  const Properties& p = Service().roomProperties();
  auto it = p.find(key);
  return it == p.end() ? nullptr : &it->second;
}
bool Net::SetRoomProperties(const Properties& props) {
  return Service().SetRoomProperties(props);
}

Player Net::LocalPlayer() {
  return Service().localPlayer();
}
Player Net::MasterClient() {
  return Service().masterClient();
}
bool Net::IsMasterClient() {
  return Service().isMasterClient();
}
Player Net::FindPlayer(std::int32_t actor) {
  return Service().FindPlayer(actor);
}
std::vector<Player> Net::PlayerList() {
  return Service().players();
}
// Filters a member list by isLocal() and keeps its order; the result is empty when this client is
// alone.
std::vector<Player> Net::OtherPlayers() {
  std::vector<Player> out;
  for (const Player& p : Service().players()) {
    if (!p.isLocal()) out.push_back(p);
  }
  return out;
}
bool Net::SetMasterClient(const Player& player) {
  // Just the actor number is passed on, so the other contents of the Player have no effect on the
  // request.
  return Service().SetMasterClient(player.actorNumber());
}

double Net::Time() {
  return Service().Time();
}

engine::GameObject* Net::Instantiate(const std::string& templateName, const engine::Vec3& position,
                                     const engine::Quat& rotation, std::uint8_t group,
                                     const std::vector<Value>& data) {
  // The final false marks an object owned by this player; InstantiateRoomObject() takes the same
  // path with true for one owned by the room.
  return Service().Instantiate(templateName, position, rotation, group, data, false);
}
engine::GameObject* Net::InstantiateRoomObject(const std::string& templateName, const engine::Vec3& position,
                                               const engine::Quat& rotation, std::uint8_t group,
                                               const std::vector<Value>& data) {
  return Service().Instantiate(templateName, position, rotation, group, data, true);
}
bool Net::Destroy(engine::GameObject* go) {
  return Service().Destroy(go);
}

void Net::SetDispatchPaused(bool paused) {
  Service().SetDispatchPaused(paused);
}
bool Net::DispatchPaused() {
  return Service().dispatchPaused();
}

// The reference is to the current service's own events, so handlers added through it belong to
// that one client. With several engines in a process, make the right one current before
// subscribing.
NetEvents& Net::Events() {
  return Service().events();
}

void Net::TestSilence(bool silent) {
  Service().TestSilence(silent);
}
void Net::TestDropConnection() {
  Service().TestDropConnection();
}

}  // namespace net
