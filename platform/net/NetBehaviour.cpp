/*
 * Resolves a component's network view afresh on each call; ownership checks and outgoing calls go
 * through whatever view that yields.
 */
#include "platform/net/NetBehaviour.h"

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/net/NetView.h"

namespace net {

NetView* NetBehaviour::view() const {
  // The flag outlives the view, so a destroyed own view gives null instead of falling back to a
  // parent's.
  if (hasOwnView_) return ownView_.get();
  return GetComponentInParent<NetView>();
}

void NetBehaviour::UseView(NetView* v) {
  ownView_ = v;
  hasOwnView_ = v != nullptr;
}

bool NetBehaviour::isMine() const {
  NetView* v = view();
  return v && v->isMine();
}

void NetBehaviour::RPC(const std::string& method, RpcTarget target, std::vector<Value> args) const {
  NetView* v = view();
  if (!v) {
    engine::Debug::LogError("net: call '" + method + "' from '" + name() + "', which has no NetView");
    return;
  }
  v->RPC(method, target, std::move(args));
}

}  // namespace net
