// Room and player properties: who may write what, the budgets, and the notices that restore a refused
// writer's copy.
#include "platform/net/server/RoomServer.h"

#include "platform/net/wire/Codec.h"

namespace net {

namespace {
// Adds the room's current value of a refused key to the notice that restores the writer's copy.
void AddRestore(msg::PropsRefused& refused, const Properties& current, const std::string& key) {
  // If the room holds a=1 and a write of a=2 and b=3 is refused, a goes into restore with 1 and b
  // into missing. It must run while current still has the old values.
  auto cur = current.find(key);
  if (cur != current.end()) {
    refused.restore.emplace(key, cur->second);
  } else {
    refused.missing.push_back(key);
  }
}
}  // namespace

// A write can be accepted in part: master-only keys are taken out one by one and the rest goes on,
// but the budget then accepts or refuses that rest as a whole.
void RoomServer::On(ConnectionId, Connection& conn, Room& room, msg::SetRoomProps& m) {
  Properties& props = m.props;
  const bool isMaster = conn.actor == room.master;
  msg::PropsRefused refused;
  if (!isMaster) {
    for (const std::string& k : room.options.masterOnlyKeys) {
      auto it = props.find(k);
      if (it == props.end()) continue;
      Log("room '" + room.name + "': refused master-only key '" + k + "' from " + ActorText(conn.actor));
      ++stats_.rejected;
      AddRestore(refused, room.props, k);
      // Without this the key would be merged after all, and a budget refusal below would list it a
      // second time.
      props.erase(it);
    }
    refused.reason = "master-only keys";
  }
  if (!props.empty()) {
    // The merge is tried on a copy, so the room's properties stay untouched if the result is too
    // large.
    Properties merged = room.props;
    MergeProperties(merged, props);
    if (EncodedSize(merged) > limits::kRoomPropertyBudget) {
      Log("room '" + room.name + "': refused properties from " + ActorText(conn.actor) + " over the budget");
      ++stats_.rejected;
      for (const auto& [k, v] : props) AddRestore(refused, room.props, k);
      // This replaces the master-only reason if both apply; the one notice still carries the keys
      // of both refusals.
      refused.reason = "room properties too large";
      props.clear();
    } else {
      room.props = std::move(merged);
    }
  }
  if (!refused.restore.empty() || !refused.missing.empty()) {
    // Target 0 stands for the room's own properties; a notice about a player carries that player's
    // actor number.
    refused.target = 0;
    if (Member* me = FindMember(room, conn.actor)) Send(me->connection, refused);
  }
  if (props.empty()) return;
  bool lobbyVisible = false;
  // Just the keys in this change count, so a write that touches no lobby key does not cause new
  // room lists.
  for (const auto& k : room.options.lobbyKeys) lobbyVisible = lobbyVisible || props.count(k);
  if (lobbyVisible) MarkLobbyDirty(room.scope);
  Broadcast(room, msg::RoomPropsChanged{conn.actor, isMaster, std::move(props)});
}

void RoomServer::On(ConnectionId c, Connection& conn, Room& room, msg::SetPlayerProps& m) {
  Member* target = FindMember(room, m.target);
  if (!target) return Reject(c, "player properties for " + ActorText(m.target) + ", who is not in the room");
  // A player writes its own properties; the master writes anyone's (what it settles for the room).
  const bool mayWrite = m.target == conn.actor || conn.actor == room.master;
  // Here the write is taken whole or refused whole. The merge is again made on a copy, and the old
  // values in target->props feed the restore notice.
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

}  // namespace net
