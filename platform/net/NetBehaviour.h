// Base of networked components ("networked component/behaviour"): the room service's
// callbacks (NetCallbacks), remote-call methods by name (NET_RPC_METHODS), the state stream of the
// object's network view (OnSerializeView) and its creation notice.
//
// Callers may rely on:
// - view() is the NetView on this object, or on the nearest parent that has one; nullptr without. A
//   component that shares its object with another networked component but needs an id of its own
//   takes a second NetView there with UseView: view() is then that view (nullptr once it is gone).
// - A remote call on a view reaches only the components whose view() it is.
// - isMine() is the view's isMine(); false without a view.
// - RPC(...) sends through that view (see NetView::RPC); without a view it logs an error.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/net/NetCallbacks.h"
#include "platform/net/NetStream.h"
#include "platform/net/RpcTable.h"
#include "platform/net/wire/Messages.h"

namespace net {

class NetView;

// What a copy created by the service learns about its creation.
struct InstantiateInfo {
  Player creator;
  double sentTime = 0;
  NetView* view = nullptr;
};

class NetBehaviour : public NetCallbacks {
 public:
  NetView* view() const;
  bool isMine() const;
  void UseView(NetView* v);

  // Writes the state (controller's copy) or reads it (the others) when the view is observing this
  // component; see NetView.
  virtual void OnSerializeView(NetStream& /*stream*/, const StreamInfo& /*info*/) {}
  // Once, right after the object was created through the service (both on the creator and on every
  // other client), after its Awake and OnEnable.
  virtual void OnNetworkInstantiate(const InstantiateInfo& /*info*/) {}

  void RPC(const std::string& method, RpcTarget target, std::vector<Value> args = {}) const;
  template <class... A>
  void RPC(const std::string& method, RpcTarget target, A&&... args) const {
    RPC(method, target, std::vector<Value>{Value(std::forward<A>(args))...});
  }

  static const RpcTable& ClassRpcs() {
    static const RpcTable empty;
    return empty;
  }
  virtual const RpcTable& Rpcs() const { return ClassRpcs(); }

 private:
  engine::Ref<NetView> ownView_;
  bool hasOwnView_ = false;
};

}  // namespace net
