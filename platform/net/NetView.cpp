/*
 * Ties an engine object to its identity in the room service. The service does the registering and
 * the sending of calls; the view holds the id and owner number and answers ownership questions by
 * asking the service for the current room state.
 */
#include "platform/net/NetView.h"

#include <algorithm>

#include "platform/net/NetBehaviour.h"
#include "platform/net/client/NetService.h"

namespace net {

namespace {
NetService& Service() {
  return engine::Engine::Current().Service<NetService>();
}
}  // namespace

NetView::~NetView() {
  if (service_) service_->Unregister(*this);
}

bool NetView::SetViewId(std::int32_t id) {
  NetService& s = Service();
  if (id < 1 || id >= limits::kViewsPerActor) {
    // Ids from 1000 up belong to players' and room objects; one set here would hide another's object.
    engine::Debug::LogError("net: view id " + std::to_string(id) + " is outside 1.." +
                            std::to_string(limits::kViewsPerActor - 1) +
                            ", the ids set by hand; the view keeps no id");
    // The refused id also costs the view its old one: it is unregistered first, then set to 0, so
    // the service no longer finds it under the former id.
    if (service_) service_->Unregister(*this);
    viewId_ = 0;
    return false;
  }
  return s.Register(*this, id);
}

Player NetView::owner() const {
  return ownerActor_ == 0 ? Player() : Service().FindPlayer(ownerActor_);
}

bool NetView::isMine() const {
  const NetService& s = Service();
  // Actor 0 stands for the room, so the answer changes with the master.
  if (ownerActor_ == 0) return s.isMasterClient();
  return s.inRoom() && ownerActor_ == s.localPlayer().actorNumber();
}

void NetView::AddObserved(NetBehaviour* c) {
  if (!c) return;
  // A component listed twice would appear twice in observed(), and so in the stream.
  const bool known =
      std::any_of(observed_.begin(), observed_.end(), [&](const auto& r) { return r.get() == c; });
  if (!known) observed_.emplace_back(c);
}

std::vector<NetBehaviour*> NetView::observed() const {
  std::vector<NetBehaviour*> out;
  for (const auto& r : observed_) {
    if (NetBehaviour* b = r.get()) out.push_back(b);
  }
  return out;
}

void NetView::RPC(const std::string& method, RpcTarget target, std::vector<Value> args) {
  Service().SendRpc(*this, method, target, std::move(args));
}

}  // namespace net
