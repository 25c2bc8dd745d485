// Rooms, players and properties: entering and leaving, what the server tells of them, writing them.
#include "platform/net/client/NetService.h"

#include <algorithm>

#include "platform/net/NetView.h"
#include "platform/net/wire/Codec.h"

namespace net {

using engine::Debug;

namespace {
// A batch over its budget could never be accepted by the server; refusing it here keeps the local copy
// equal to everyone else's and keeps oversized messages off the link.
bool WithinBudget(const Properties& props, std::size_t budget, const char* what) {
  // The batch is measured in its encoded form and on its own; properties already held are not
  // added in. A size equal to the budget passes.
  const std::size_t size = EncodedSize(props);
  if (size <= budget) return true;
  Debug::LogError(std::string("net: ") + what + " of " + std::to_string(size) +
                  " bytes are over the budget of " + std::to_string(budget));
  return false;
}
}  // namespace

// ---- rooms --------------------------------------------------------------------------------------------

bool NetService::StartJoin(const Message& request) {
  if (state_ != ConnectionState::Connected) {
    Debug::LogError("net: cannot enter a room while not connected");
    return false;
  }
  if (inRoom_ || joining_) {
    Debug::LogError("net: already in or entering a room");
    return false;
  }
  // A request the codec refuses (a name that is not UTF-8 or too long) never leaves, so no answer
  // will come: report it at once instead of waiting for ever as "entering a room".
  if (!Send(request)) return false;
  // Set after Send has accepted the request, so a refused one leaves the service free for another
  // attempt. On(Joined), On(JoinFailed) and LeaveRoom clear it.
  joining_ = true;
  dropNextJoin_ = false;
  return true;
}

bool NetService::CreateRoom(const std::string& name, const RoomOptions& options, const Properties& props) {
  // Checked ahead of StartJoin, so an oversized batch sends nothing and leaves joining_ as it was.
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
  // The join is still unanswered, so there is no room state to undo and LeaveLocally is not
  // needed. With joining_ false, On(Joined) ignores an answer that arrives later.
  if (joining_) {
    Send(msg::LeaveRoom{});
    joining_ = false;
    dropNextJoin_ = true;
    inbox_.push_back(LocalEvent::LeftRoom);
    return true;
  }
  if (!inRoom_) return false;
  Send(msg::LeaveRoom{});
  // The room state is cleared at once, while the LeftRoom event waits in inbox_ behind the
  // messages already held there. inRoom() is therefore false before any callback tells of the
  // leaving.
  LeaveLocally();
  inbox_.push_back(LocalEvent::LeftRoom);
  return true;
}

void NetService::LeaveLocally() {
  // Objects the service created belong to the room and go with it; scene views stay.
  std::vector<NetView*> created;
  // Collected first because DestroyCopy unregisters the view, which erases it from views_ and
  // would invalidate the iterator of this loop.
  for (const auto& [id, v] : views_) {
    if (v->instantiated_) created.push_back(v);
  }
  for (NetView* v : created) DestroyCopy(*v);
  // Records are shared and can outlive the map. The cleared flag makes SetPlayerProperties refuse
  // a record of another player that is still held after the room is gone.
  for (auto& [a, r] : players_) r->inRoom = false;
  players_.clear();
  // The local record itself survives with its nickname and properties; the next On(Joined)
  // publishes those properties again.
  localRecord_->actor = 0;
  localRecord_->inRoom = false;
  inRoom_ = false;
  master_ = 0;
  roomName_.clear();
  roomProps_.clear();
  roomOptions_ = RoomOptions{};
  // A negative time means no send is scheduled, so WriteStreams starts a new schedule from its
  // first call in the next room.
  nextStreamAt_ = -1;
}

void NetService::On(msg::Joined& j) {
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
  // Own view ids are built from the actor number given by this join, so their numbering starts
  // over; AllocateViewId still steps past ids present in views_.
  nextOwnView_ = 1;
  players_.clear();
  // Copied before the loop, because the server's properties replace those of the local record
  // there. The copy is then merged on top, and the same batch is sent so the others get it too.
  Properties pending = localRecord_->props;  // set before joining; published now
  for (PlayerState& p : j.players) {
    if (p.actor == j.localActor) {
      localRecord_->actor = p.actor;
      localRecord_->inRoom = true;
      localRecord_->props = std::move(p.props);
      MergeProperties(localRecord_->props, pending);
      // The map holds localRecord_ itself, not a copy. On(PlayerLeft) and SetPlayerProperties
      // recognise the local player by comparing these pointers.
      players_[p.actor] = localRecord_;
      continue;
    }
    auto r = std::make_shared<PlayerRecord>();
    r->actor = p.actor;
    r->nickname = std::move(p.nickname);
    r->props = std::move(p.props);
    players_[r->actor] = r;
  }
  if (!pending.empty()) Send(msg::SetPlayerProps{localRecord_->actor, pending});
  // Notified last, when players, master and properties are in place, so a handler can query the
  // room or act in it. A creator hears of the creation before the join.
  if (j.created) Notify(events_.createdRoom, &NetCallbacks::OnCreatedRoom);
  Notify(events_.joinedRoom, &NetCallbacks::OnJoinedRoom);
}

// ---- what the server tells of rooms and players --------------------------------------------------------

void NetService::On(msg::JoinFailed& m) {
  if (!joining_) return;
  // Cleared before the callbacks run, so a handler can start another join from inside
  // OnJoinRoomFailed; StartJoin would refuse it otherwise.
  joining_ = false;
  dropNextJoin_ = false;
  Debug::LogWarning("net: join failed: " + m.reason);
  Notify(events_.joinFailed, &NetCallbacks::OnJoinRoomFailed, m.code, m.reason);
}

void NetService::On(msg::PlayerJoined& m) {
  auto r = std::make_shared<PlayerRecord>();
  r->actor = m.player.actor;
  r->nickname = m.player.nickname;
  r->props = std::move(m.player.props);
  players_[r->actor] = r;
  Notify(events_.playerEntered, &NetCallbacks::OnPlayerEnteredRoom, Player(r));
}

void NetService::On(msg::PlayerLeft& m) {
  auto it = players_.find(m.actor);
  // The local record is left alone here: leaving the room oneself goes through LeaveLocally, which
  // resets the rest of the room state with it.
  if (it == players_.end() || it->second == localRecord_) return;
  // This handle keeps the record alive after the erase. Handlers receive a player marked as out of
  // the room, whom FindPlayer no longer finds.
  const Player p(it->second);
  it->second->inRoom = false;
  players_.erase(it);
  Notify(events_.playerLeft, &NetCallbacks::OnPlayerLeftRoom, p);
}

void NetService::On(msg::NicknameChanged& m) {
  auto it = players_.find(m.actor);
  if (it != players_.end()) it->second->nickname = m.nickname;
}

void NetService::On(msg::MasterChanged& m) {
  // A message naming the current master again changes nothing and raises no callback.
  if (m.newMaster == master_) return;
  master_ = m.newMaster;
  Notify(events_.masterSwitched, &NetCallbacks::OnMasterClientSwitched, FindPlayer(master_));
}

PropertyChange NetService::MakeChange(std::int32_t sender, bool wasMaster, Properties props) const {
  PropertyChange c;
  c.sender = FindPlayer(sender);
  c.senderWasMaster = wasMaster;
  // The keys are copied before props is moved into values; the other way round the list could come
  // out empty.
  for (const auto& [k, v] : props) c.keys.push_back(k);
  c.values = std::move(props);
  return c;
}

void NetService::On(msg::RoomPropsChanged& m) {
  // Merged before the callbacks, so a handler that reads roomProperties() sees the new values. The
  // move of m.props below has to stay after this merge.
  MergeProperties(roomProps_, m.props);
  Notify(events_.roomPropertiesChanged, &NetCallbacks::OnRoomPropertiesChanged,
         MakeChange(m.sender, m.senderWasMaster, std::move(m.props)));
}

void NetService::On(msg::PlayerPropsChanged& m) {
  auto it = players_.find(m.target);
  if (it == players_.end()) return;
  MergeProperties(it->second->props, m.props);
  Notify(events_.playerPropertiesChanged, &NetCallbacks::OnPlayerPropertiesChanged, Player(it->second),
         MakeChange(m.sender, m.senderWasMaster, std::move(m.props)));
}

void NetService::On(msg::PropsRefused& m) {
  // Target 0 stands for the room; another number is the actor whose properties were refused.
  Properties* props = &roomProps_;
  if (m.target != 0) {
    auto it = players_.find(m.target);
    if (it == players_.end()) return;
    props = &it->second->props;
  }
  // Undoes what the setters wrote locally ahead of the server's answer. If a was set to 5 and b
  // was added, a restore of a = 2 with b listed as missing puts a back to 2 and erases b. No
  // change callback runs.
  MergeProperties(*props, m.restore);
  for (const std::string& k : m.missing) props->erase(k);
  Debug::LogWarning("net: the server refused property changes: " + m.reason);
}

// ---- players and properties ---------------------------------------------------------------------------

bool NetService::SetRoomProperties(const Properties& props) {
  if (!inRoom_) {
    Debug::LogError("net: room properties set outside a room");
    return false;
  }
  if (!WithinBudget(props, limits::kRoomPropertyBudget, "room properties")) return false;
  // Applied here without waiting for the server, so the caller reads its own values back at once.
  // On(PropsRefused) reverses them if the server says no.
  MergeProperties(roomProps_, props);
  Send(msg::SetRoomProps{props});
  return true;
}

Player NetService::FindPlayer(std::int32_t actor) const {
  if (actor == 0) return Player();
  auto it = players_.find(actor);
  return it == players_.end() ? Player() : Player(it->second);
}

Player NetService::StampedPlayer(std::int32_t actor) const {
  if (Player p = FindPlayer(actor); p || actor == 0) return p;
  // A buffered call or creation that outlived its sender: the stamp still names who made it.
  auto gone = std::make_shared<PlayerRecord>();
  // This record is not added to players_, so players() does not list the departed sender and a
  // later call builds a new one.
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
    // Outside a room players_ is empty and the local actor is 0, so actor 0 leads to the local
    // record, whose properties are then kept for the next join.
    if (actor == localRecord_->actor) return SetPlayerProperties(localRecord_, props);
    Debug::LogError("net: player properties set for absent actor " + std::to_string(actor));
    return false;
  }
  return SetPlayerProperties(it->second, props);
}

bool NetService::SetMasterClient(std::int32_t actor) {
  if (!inRoom_ || !players_.count(actor)) {
    Debug::LogError("net: cannot hand the master role to actor " + std::to_string(actor));
    return false;
  }
  // master_ is not touched here. It changes when On(MasterChanged) runs, so isMasterClient() gives
  // the same answer right after this call; a refusal arrives as RefusalKind::MasterRole.
  Send(msg::SetMaster{actor});
  return true;
}

double NetService::Time() const {
  if (!inRoom_) return 0.0;
  // Local time plus the offset is server time, counted from the room's creation and shifted by
  // ten. Local 100, offset 5 and creation at 90 give 25.
  return LocalNow() + clockOffset_ - roomCreatedAt_ + 10.0;
}

}  // namespace net
