// Views, creation, remote calls and state streams.
#include "platform/net/client/NetService.h"

#include <algorithm>

#include "platform/net/NetBehaviour.h"
#include "platform/net/NetView.h"

namespace net {

using engine::Debug;

namespace {
std::string ViewText(std::int32_t id) {
  return "view " + std::to_string(id);
}
}  // namespace

Player detail::FindPlayerForRpc(std::int32_t actor) {
  return engine::Engine::Current().Service<NetService>().FindPlayer(actor);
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
  // Registering a view again under the id it already holds is accepted; an id held by a different
  // view is not.
  if (it != views_.end() && it->second != &view) {
    Debug::LogError("net: " + ViewText(id) + " is taken");
    return false;
  }
  // A view that moves to a new id gives up its old entry, so it is not found under two ids. This
  // comes after the checks, so a failed move keeps the old registration.
  if (view.service_ == this && view.viewId_ != 0 && view.viewId_ != id) views_.erase(view.viewId_);
  views_[id] = &view;
  view.viewId_ = id;
  view.service_ = this;
  // Unregister does not lower this mark, so AllocateViewId also passes over the ids of room
  // objects that have since been destroyed.
  if (id >= limits::kFirstRoomViewId) maxRoomViewSeen_ = std::max(maxRoomViewSeen_, id);
  return true;
}

void NetService::Unregister(NetView& view) {
  auto it = views_.find(view.viewId_);
  // The pointer is compared as well as the id, so a view that failed to register cannot remove the
  // one that holds the id.
  if (it != views_.end() && it->second == &view) views_.erase(it);
  // viewId_ keeps its value; the null service_ is what marks the view as unregistered, and SendRpc
  // and WriteStreams test it.
  view.service_ = nullptr;
}

std::int32_t NetService::AllocateViewId(bool roomObject) {
  if (roomObject) {
    const std::int32_t id = std::max(maxRoomViewSeen_ + 1, limits::kFirstRoomViewId);
    return id > 0 ? id : 0;
  }
  // Each actor draws from its own block of ids, so clients can number objects without asking the
  // server. If kViewsPerActor were 1000, actor 3 would use 3001 to 3999; offset 0 is not handed
  // out.
  const std::int64_t base = static_cast<std::int64_t>(localRecord_->actor) * limits::kViewsPerActor;
  for (int tries = 0; tries < limits::kViewsPerActor - 1; ++tries) {
    const std::int32_t k = nextOwnView_;
    // Cycles through 1 to kViewsPerActor - 1. With 1000 per actor, 998 is followed by 999 and 999
    // by 1. The loop tries every offset once, and 0 is returned when all are in use.
    nextOwnView_ = nextOwnView_ % (limits::kViewsPerActor - 1) + 1;
    const auto id = static_cast<std::int32_t>(base + k);
    if (!views_.count(id)) return id;
  }
  return 0;
}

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
    // Still inside the construction scope. When the id is taken, the new object is destroyed and
    // the caller gets null, while the view already registered stays.
    if (!Register(*view, viewId)) {
      engine_->Destroy(go);
      return nullptr;
    }
  }
  // A handler may destroy the object it is being told about; the reference then turns empty and
  // the remaining behaviours are not called.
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
  // Tested before an id is drawn and the message sent, so a template unknown here is not announced
  // to the room.
  if (!engine_->HasTemplate(templateName)) {
    Debug::LogError("No template named '" + templateName + "'");
    return nullptr;
  }
  const std::int32_t id = AllocateViewId(roomObject);
  if (id == 0) {
    Debug::LogError("net: no free view id for '" + templateName + "'");
    return nullptr;
  }
  // The creation goes out first, so calls the new object sends from its own set-up arrive after it.
  Send(msg::Instantiate{id, templateName, position, rotation, roomObject, group, data});
  // Raised without waiting for Register, so the id is not drawn again even if the local copy
  // fails.
  if (roomObject) maxRoomViewSeen_ = std::max(maxRoomViewSeen_, id);
  // A room object has owner 0, which On(StreamEvent) reads as controlled by the master, while its
  // creator is still the local actor.
  engine::GameObject* go =
      CreateCopy(templateName, position, rotation, id, roomObject ? 0 : localRecord_->actor,
                 localRecord_->actor, data, Time());
  // The creation has already gone out, so a failed local copy has to be withdrawn from the room
  // too.
  if (!go) Send(msg::Destroy{id});
  return go;
}

bool NetService::Destroy(engine::GameObject* go) {
  if (!go) return false;
  NetView* view = go->GetComponent<NetView>();
  // Scene views have instantiated_ false and are refused here, as are objects without a view.
  if (!view || !view->instantiated_) {
    Debug::LogError("net: '" + go->name() + "' was not created through the room service");
    return false;
  }
  if (!view->isMine()) {
    Debug::LogError("net: " + ViewText(view->viewId_) + " belongs to someone else");
    return false;
  }
  Send(msg::Destroy{view->viewId_});
  DestroyCopy(*view);
  return true;
}

void NetService::DestroyCopy(NetView& view) {
  engine::GameObject* go = &view.gameObject();
  // Unregistered before the engine is asked to destroy it, so FindView stops returning the view at
  // once and no later message reaches it.
  Unregister(view);
  engine_->Destroy(go);
}

void NetService::On(msg::DestroyEvent& m) {
  // An id not known here is ignored, for example when this client has already destroyed its copy.
  if (NetView* v = FindView(m.viewId)) DestroyCopy(*v);
}

void NetService::On(msg::InstantiateEvent& e) {
  // Every client follows the room ids it hears of, so whichever becomes master continues above
  // them. This stands ahead of the taken check, so a creation dropped below still counts.
  if (e.owner == 0 && e.viewId >= limits::kFirstRoomViewId)
    maxRoomViewSeen_ = std::max(maxRoomViewSeen_, e.viewId);
  if (FindView(e.viewId)) {
    Debug::LogError("net: creation of '" + e.templateName + "' under taken " + ViewText(e.viewId));
    return;
  }
  CreateCopy(e.templateName, e.position, e.rotation, e.viewId, e.owner, e.creator, e.data, e.sentTime);
}

void NetService::On(msg::Refused& r) {
  switch (r.kind) {
    case RefusalKind::MasterRole:
      Debug::LogWarning("net: the server refused the master role for actor " + std::to_string(r.subject) +
                        ": " + r.reason);
      break;
    case RefusalKind::Creation: {
      // The copy made at once goes too, so no client keeps an object the room does not have.
      NetView* v = FindView(r.subject);
      // The refused id may belong to a view from the scene or from another creator; those are
      // kept, and just a copy this client created is removed.
      const bool ours = v && v->instantiated_ && v->creatorActor_ == localRecord_->actor;
      Debug::LogWarning("net: the server refused '" + r.name + "' (" + ViewText(r.subject) +
                        "): " + r.reason + (ours ? "; the copy here is destroyed" : ""));
      if (ours) DestroyCopy(*v);
      break;
    }
    case RefusalKind::BufferedCall:
      Debug::LogWarning("net: the server refused the buffered call '" + r.name + "' on " +
                        ViewText(r.subject) + ": " + r.reason);
      break;
  }
  // Raised after a refused copy is gone. This goes to the event alone, without the NetCallbacks
  // components that Notify would also call.
  events_.refused.Invoke(r);
}

// ---- remote calls -------------------------------------------------------------------------------------

void NetService::SendRpc(NetView& view, const std::string& method, RpcTarget target,
                         std::vector<Value> args) {
  if (!inRoom_) {
    Debug::LogError("net: call '" + method + "' not sent: not in a room");
    return;
  }
  if (view.viewId_ == 0 || view.service_ != this) {
    Debug::LogError("net: call '" + method + "' on a view without an id");
    return;
  }
  msg::Rpc m{view.viewId_, method, target, std::move(args)};
  // Out first, so calls made by the local copy's handler follow it everywhere.
  if (!Send(m, Delivery::Reliable, "call '" + method + "'")) return;
  // For these two targets the local call runs inside SendRpc, before it returns. The arguments are
  // read from m because args was moved into it.
  if (target == RpcTarget::All || target == RpcTarget::AllBuffered) {
    DeliverRpc(view, method, m.args, RpcInfo{localPlayer(), isMasterClient(), Time(), &view});
  }
}

void NetService::DeliverRpc(NetView& view, const std::string& method, const std::vector<Value>& args,
                            const RpcInfo& info) {
  const std::int32_t id = view.viewId_;
  // Receivers are gathered as references before any is called, since a handler may destroy itself,
  // a sibling or the whole object. Those gone by their turn are skipped, and the id was copied
  // above for the error text.
  std::vector<engine::Ref<NetBehaviour>> receivers;
  for (NetBehaviour* b : view.gameObject().GetComponents<NetBehaviour>()) {
    if (b->view() == &view && b->Rpcs().Has(method)) receivers.emplace_back(b);
  }
  if (receivers.empty()) {
    Debug::LogError("net: no method '" + method + "' on " + ViewText(id));
    return;
  }
  for (auto& r : receivers) {
    NetBehaviour* b = r.get();
    if (!b) continue;
    std::string error;
    if (!b->Rpcs().Call(*b, method, args, info, error))
      Debug::LogError("net: call '" + method + "' on " + ViewText(id) + " refused: " + error);
  }
}

void NetService::On(msg::RpcEvent& e) {
  NetView* view = FindView(e.viewId);
  if (!view) {
    Debug::LogWarning("net: dropped call '" + e.method + "' to unknown " + ViewText(e.viewId));
    return;
  }
  // StampedPlayer still names a sender who has left, and the master flag is the one stamped on the
  // message, not the present role.
  DeliverRpc(*view, e.method, e.args, RpcInfo{StampedPlayer(e.sender), e.senderWasMaster, e.sentTime, view});
}

// ---- state streams ------------------------------------------------------------------------------------

void NetService::WriteStreams(double now) {
  if (!inRoom_ || sendRate_ <= 0) return;
  const double interval = 1.0 / sendRate_;
  if (nextStreamAt_ < 0) nextStreamAt_ = now;
  // The small tolerance keeps rounding in the clock from pushing a send that is due now to the
  // next frame.
  if (now + 1e-6 < nextStreamAt_) return;
  // Stepping from the planned time keeps the rate steady. At 10 per second, a send due at 5.00 but
  // made at 5.03 is followed by 5.10. If it is made at 5.25, then 5.10 has passed and the next is
  // 5.35, so missed sends are not made up in a burst.
  nextStreamAt_ += interval;
  if (nextStreamAt_ <= now) nextStreamAt_ = now + interval;

  msg::Stream reliable{true, {}};
  msg::Stream unreliable{false, {}};
  const double t = Time();
  // Held as references because OnSerializeView below may destroy or unregister views, which would
  // upset a direct walk over views_.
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
    if (!v || !v->service_) continue;
    NetStream w = NetStream::Writer();
    const StreamInfo info{localPlayer(), t, v};
    // The observed behaviours share one writer, and the receiver hands them one reader in its own
    // observed() order. Each must read as many values as it wrote, and the order must match on
    // both sides, or later values shift.
    for (NetBehaviour* b : v->observed()) b->OnSerializeView(w, info);
    if (w.count() == 0) continue;
    msg::Stream& s = v->sync_ == ViewSync::Reliable ? reliable : unreliable;
    s.entries.push_back(StreamEntry{v->viewId_, w.TakeValues()});
    // Full messages leave during the loop. With a limit of 100, 250 reliable views go out as 100,
    // 100 and, after the loop, 50.
    if (s.entries.size() >= limits::kMaxStreamEntries) flush(s);
  }
  flush(reliable);
  flush(unreliable);
}

void NetService::On(msg::StreamEvent& e) {
  for (StreamEntry& entry : e.entries) {
    NetView* v = FindView(entry.viewId);
    if (!v) continue;  // not created here yet, or already gone
    // An owned view accepts streams from its owner; an unowned one accepts them from whoever was
    // master when sending. Using the stamp means a stream sent just before a change of master is
    // still accepted.
    const bool controls = v->ownerActor_ != 0 ? v->ownerActor_ == e.sender : e.senderWasMaster;
    if (!controls) {
      Debug::LogWarning("net: dropped stream of " + ViewText(entry.viewId) + " from actor " +
                        std::to_string(e.sender) + ", who does not control it");
      continue;
    }
    // What this client controls is not overwritten by incoming state.
    if (v->isMine()) continue;
    // Once 5.2 is applied, an unreliable entry from 5.1 is skipped, while one with the same time
    // passes. Reliable entries are not tested.
    if (!e.reliable && e.sentTime < v->lastStreamTime_)
      continue;  // an older message overtaken by a newer one
    v->lastStreamTime_ = e.sentTime;
    engine::Ref<NetView> alive(v);
    NetStream r = NetStream::Reader(std::move(entry.values));
    const StreamInfo info{FindPlayer(e.sender), e.sentTime, v};
    for (NetBehaviour* b : v->observed()) {
      // Reading a stream may destroy the view, and the info handed to the behaviours points at it,
      // so the loop stops there.
      if (!alive) break;
      b->OnSerializeView(r, info);
    }
  }
}

}  // namespace net
