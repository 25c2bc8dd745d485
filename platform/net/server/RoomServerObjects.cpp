// What a room keeps and relays for its objects: the cache of creations and buffered calls, remote
// calls, creations, destroys and state streams, each checked against who may control the view.
#include "platform/net/server/RoomServer.h"

#include <algorithm>

#include "platform/net/wire/Codec.h"

namespace net {

// ---- the cache of creations and buffered calls ---------------------------------------------------------

bool RoomServer::FitsCache(const Room& room, const Bytes& bytes) {
  // Each entry is charged its bytes plus kCacheEntryCost, so a long run of tiny calls reaches the
  // budget too. Landing exactly on the budget still fits. AddToCache does not check, so ask here
  // before calling it.
  return room.cacheBytes + bytes.size() + limits::kCacheEntryCost <= limits::kRoomCacheBudget;
}

std::string RoomServer::CacheFullText(const Room& room) {
  return "the room's buffer holds " + std::to_string(room.cacheBytes) + " of its " +
         std::to_string(limits::kRoomCacheBudget) + " bytes";
}

void RoomServer::AddToCache(Room& room, CacheEntry entry) {
  // The size has to be read before the next line moves the entry away. The charge must stay the
  // same sum that EraseFromCache takes off, or cacheBytes drifts from what the cache really holds.
  room.cacheBytes += entry.bytes->size() + limits::kCacheEntryCost;
  room.cache.push_back(std::move(entry));
}

void RoomServer::EraseFromCache(Room& room, const std::function<bool(const CacheEntry&)>& gone) {
  // remove_if keeps the surviving entries in their order, which JoinRoom needs when it replays the
  // cache: a creation has to reach a newcomer before the calls on its view.
  room.cache.erase(std::remove_if(room.cache.begin(), room.cache.end(),
                                  [&](const CacheEntry& e) {
                                    if (!gone(e)) return false;
                                    // The charge comes off inside the predicate, which runs once
                                    // per entry. After remove_if the tail holds moved-from entries
                                    // whose sizes can no longer be read.
                                    room.cacheBytes -= e.bytes->size() + limits::kCacheEntryCost;
                                    return true;
                                  }),
                   room.cache.end());
}

// ---- calls, objects, streams --------------------------------------------------------------------------

bool RoomServer::MayControl(const Room& room, std::int32_t actor, std::int32_t viewId) const {
  auto v = room.views.find(viewId);
  // A view with an owner answers to that owner alone, not even to the master. Owner 0 marks a room
  // object, so control of it follows the master role when that changes hands.
  if (v != room.views.end())
    return v->second.owner == actor || (v->second.owner == 0 && actor == room.master);
  // Views set by hand on every client belong to the room and so to its master.
  return viewId > 0 && viewId < limits::kViewsPerActor && actor == room.master;
}

// Any member may call on a view that passes the check below; MayControl is not asked. The call is
// stamped with the server's own idea of sender and time, encoded once, and those same bytes go to
// the cache and to the other members, so a late joiner sees the original sentTime.
void RoomServer::On(ConnectionId c, Connection& conn, Room& room, msg::Rpc& m) {
  // Views set by hand exist on every client; any other must have been created in this room.
  if (m.viewId >= limits::kViewsPerActor && !room.views.count(m.viewId)) {
    ++stats_.rejected;
    return Log("room '" + room.name + "': call '" + m.method + "' from " + ActorText(conn.actor) +
               " to unknown view " + std::to_string(m.viewId));
  }
  msg::RpcEvent e;
  e.sender = conn.actor;
  e.senderWasMaster = conn.actor == room.master;
  e.sentTime = RoomTime(room);
  e.viewId = m.viewId;
  // The name moves into the event, so the log and the refusal below must read it from e, not from
  // m.
  e.method = std::move(m.method);
  e.args = std::move(m.args);
  SharedBytes bytes = EncodeShared(e);
  if (!bytes) return;
  if (m.target == RpcTarget::AllBuffered || m.target == RpcTarget::OthersBuffered) {
    // A buffered call that does not fit is refused before anyone receives it. Otherwise present
    // members would run a call that later joiners never hear of.
    if (!FitsCache(room, *bytes)) {
      const std::string why = CacheFullText(room);
      ++stats_.rejected;
      Log("room '" + room.name + "': refused buffered call '" + e.method + "' on view " +
          std::to_string(m.viewId) + " from " + ActorText(conn.actor) + ": " + why);
      return Send(c, msg::Refused{RefusalKind::BufferedCall, m.viewId, e.method, why});
    }
    // The first flag is true for creations, the second for room objects. Both are false here even
    // if the view is a room object, so with cleanupOnLeave the call goes when its sender leaves.
    AddToCache(room, CacheEntry{conn.actor, m.viewId, false, false, bytes});
  }
  // The sender has already run its own copy of a call to all.
  BroadcastBytes(room, bytes, conn.actor, Delivery::Reliable);
}

// conn.room must be set, and the caller must not have moved templateName out of the message, since
// both the log and the notice use it.
void RoomServer::RefuseCreation(ConnectionId c, Connection& conn, const msg::Instantiate& m,
                                const std::string& why) {
  ++stats_.rejected;
  Log("room '" + conn.room->name + "': refused '" + m.templateName + "' (view " + std::to_string(m.viewId) +
      ") from " + ActorText(conn.actor) + ": " + why);
  // The creator made its copy at once; this tells it to take the copy back.
  Send(c, msg::Refused{RefusalKind::Creation, m.viewId, m.templateName, why});
}

// The checks all come before the first change to the room, so a refused creation leaves no view,
// no cache entry and no broadcast behind.
void RoomServer::On(ConnectionId c, Connection& conn, Room& room, msg::Instantiate& m) {
  if (m.roomObject && conn.actor != room.master)
    return RefuseCreation(c, conn, m, "a room object from a non-master");
  // Each actor has its own block of ids: if kViewsPerActor were 1000, actor 3 could use 3000 to
  // 3999. The product is taken in 64 bits so that a high actor number cannot wrap into another
  // block.
  const std::int64_t base = static_cast<std::int64_t>(conn.actor) * limits::kViewsPerActor;
  const bool inRange = m.roomObject ? m.viewId >= limits::kFirstRoomViewId
                                    : (m.viewId >= base && m.viewId < base + limits::kViewsPerActor);
  if (!inRange) return RefuseCreation(c, conn, m, "view id outside the range of " + ActorText(conn.actor));
  if (room.views.count(m.viewId)) return RefuseCreation(c, conn, m, "view id is taken");
  const std::int32_t owner = m.roomObject ? 0 : conn.actor;
  msg::InstantiateEvent e;
  e.creator = conn.actor;
  e.owner = owner;
  e.viewId = m.viewId;
  e.templateName = m.templateName;  // a refusal below still names it
  e.position = m.position;
  e.rotation = m.rotation;
  e.group = m.group;
  e.sentTime = RoomTime(room);
  e.data = std::move(m.data);
  SharedBytes bytes = EncodeShared(e);
  if (!bytes) return;
  if (!FitsCache(room, *bytes)) return RefuseCreation(c, conn, m, CacheFullText(room));
  // From here on MayControl and the unknown-view checks see the view. The owner is 0 for a room
  // object, while the creator is kept beside it.
  room.views[m.viewId] = View{owner, conn.actor};
  AddToCache(room, CacheEntry{conn.actor, m.viewId, true, m.roomObject, bytes});
  BroadcastBytes(room, bytes, conn.actor, Delivery::Reliable);
}

void RoomServer::On(ConnectionId, Connection& conn, Room& room, msg::Destroy& m) {
  const std::int32_t viewId = m.viewId;
  auto v = room.views.find(viewId);
  // The table is asked before MayControl, which would let the master through for a view set by
  // hand that has no entry here.
  if (v == room.views.end()) {
    ++stats_.rejected;
    return Log("room '" + room.name + "': destroy of unknown view " + std::to_string(viewId));
  }
  if (!MayControl(room, conn.actor, viewId)) {
    ++stats_.rejected;
    return Log("room '" + room.name + "': " + ActorText(conn.actor) + " may not destroy view " +
               std::to_string(viewId));
  }
  room.views.erase(v);
  // The creation goes together with the calls buffered on the view by anyone. A late joiner would
  // otherwise create the object again, or get calls for a view it does not have.
  EraseFromCache(room, [&](const CacheEntry& e) { return e.viewId == viewId; });
  Broadcast(room, msg::DestroyEvent{conn.actor, viewId}, conn.actor);
}

void RoomServer::On(ConnectionId, Connection& conn, Room& room, msg::Stream& m) {
  msg::StreamEvent e;
  e.sender = conn.actor;
  e.senderWasMaster = conn.actor == room.master;
  e.sentTime = RoomTime(room);
  e.reliable = m.reliable;
  e.entries.reserve(m.entries.size());
  for (StreamEntry& entry : m.entries) {
    // Entries are judged one by one: if one of three is not the sender's to control, it is counted
    // and logged, and the other two still go out.
    if (!MayControl(room, conn.actor, entry.viewId)) {
      ++stats_.rejected;
      Log("room '" + room.name + "': stream of view " + std::to_string(entry.viewId) + " from " +
          ActorText(conn.actor) + ", who does not control it");
      continue;
    }
    e.entries.push_back(std::move(entry));
  }
  // With every entry refused, or none sent, there is nothing to relay.
  if (e.entries.empty()) return;
  BroadcastBytes(room, EncodeShared(e), conn.actor, m.reliable ? Delivery::Reliable : Delivery::Unreliable);
}

}  // namespace net
