// The network view of an object: its id in the room, its owner, remote calls and its state stream.
//
// Every copy of a networked object on every client carries one view with the same id. Callers may rely
// on:
// - Ids: the service gives created objects theirs; a scene object that exists on every client gets
//   one by hand with SetViewId (1..999, e.g. 100; anything else is refused).
//   Two live views never share an id on one client; a taken id is refused with a logged error.
// - owner(): the player who owns the object, or none for room and scene objects. isMine() is true on
//   the owner's client, and for room and scene objects on the current master's client (so after a
//   master switch the new master's copy writes their streams).
// - RPC(method, target, args...): to All (this client runs its own copy at once, then every other
//   member), to Others, or buffered (AllBuffered, OthersBuffered) for members who join later. The
//   receivers run every NetBehaviour on the object that has the method (see RpcTable.h), whether the
//   object is active or not.
// - The state stream: on the controller's client, observed components write at the service's send rate
//   while the object is active; other clients read each message in send order (unreliable messages
//   older than the last one read are dropped). Synchronization Off sends nothing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/net/Player.h"
#include "platform/net/wire/Messages.h"
#include "platform/net/wire/Value.h"

namespace net {

class NetBehaviour;
class NetService;

enum class ViewSync : std::uint8_t { Off, Reliable, Unreliable };

class NetView : public engine::Component {
 public:
  ~NetView() override;

  std::int32_t viewId() const { return viewId_; }
  // Sets the id by hand (scene views): registers the view under it. False, logged, when the id is taken
  // (the view keeps the id it had) or outside 1..999 (the view keeps no id).
  bool SetViewId(std::int32_t id);

  std::int32_t ownerActor() const { return ownerActor_; }
  Player owner() const;
  std::int32_t creatorActor() const { return creatorActor_; }
  bool isRoomView() const { return ownerActor_ == 0; }
  bool isMine() const;
  // True for copies the service created (they are destroyed with the room); false for scene views.
  bool isInstantiated() const { return instantiated_; }
  const std::vector<Value>& instantiationData() const { return data_; }

  ViewSync synchronization() const { return sync_; }
  void setSynchronization(ViewSync s) { sync_ = s; }
  // Components whose OnSerializeView forms the stream, in this order.
  void AddObserved(NetBehaviour* c);
  std::vector<NetBehaviour*> observed() const;

  void RPC(const std::string& method, RpcTarget target, std::vector<Value> args = {});
  template <class... A>
  void RPC(const std::string& method, RpcTarget target, A&&... args) {
    RPC(method, target, std::vector<Value>{Value(std::forward<A>(args))...});
  }

  // Network time of the last stream message read (0 before any).
  double lastStreamTime() const { return lastStreamTime_; }

 private:
  friend class NetService;
  std::int32_t viewId_ = 0;
  std::int32_t ownerActor_ = 0;
  std::int32_t creatorActor_ = 0;
  bool instantiated_ = false;
  ViewSync sync_ = ViewSync::Reliable;
  std::vector<engine::Ref<NetBehaviour>> observed_;
  std::vector<Value> data_;
  double lastStreamTime_ = 0;
  NetService* service_ = nullptr;  // where the id is registered
};

}  // namespace net
