// The room service's callbacks, for components ("callback behaviour") and for plain listeners.
//
// Every live component derived from NetCallbacks on an active object receives each callback, in the
// order the components were created, right after the matching NetEvents event (Net.h) has run. All
// callbacks arrive on the client's main thread during the Services phase of a frame, through message
// dispatch, so pausing dispatch (Net::SetDispatchPaused) holds them too.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/net/Player.h"
#include "platform/net/wire/Messages.h"

namespace net {

// One batch of changed properties as the server relayed it.
struct PropertyChange {
  Player sender;                  // who wrote them (stamped by the server)
  bool senderWasMaster = false;   // the writer was master when the server relayed the batch
  std::vector<std::string> keys;  // the keys of the batch, in order
  Properties values;              // the values of the batch
};

enum class ConnectionState { Disconnected, Initialising, Connecting, Connected, Disconnecting };
const char* ConnectionStateName(ConnectionState s);

class NetCallbacks : public engine::Component {
 public:
  virtual void OnConnectedToServer() {}
  // An attempt did not complete (refused, or still pending after the connect timeout).
  virtual void OnConnectFailed() {}
  virtual void OnDisconnected() {}
  // The connection broke without a Disconnect (OnLeftRoom and OnDisconnected follow).
  virtual void OnConnectionLost() {}
  virtual void OnRoomListUpdated() {}
  virtual void OnCreatedRoom() {}
  virtual void OnJoinedRoom() {}
  virtual void OnJoinRoomFailed(JoinError /*code*/, const std::string& /*reason*/) {}
  virtual void OnLeftRoom() {}
  virtual void OnPlayerEnteredRoom(const Player& /*player*/) {}
  virtual void OnPlayerLeftRoom(const Player& /*player*/) {}
  virtual void OnMasterClientSwitched(const Player& /*newMaster*/) {}
  virtual void OnRoomPropertiesChanged(const PropertyChange& /*change*/) {}
  virtual void OnPlayerPropertiesChanged(const Player& /*target*/, const PropertyChange& /*change*/) {}
};

// The same callbacks as multicast events for listeners that are not components.
struct NetEvents {
  engine::Event<> connected;
  engine::Event<> connectFailed;
  engine::Event<> disconnected;
  engine::Event<> connectionLost;
  engine::Event<> roomListUpdated;
  engine::Event<> createdRoom;
  engine::Event<> joinedRoom;
  engine::Event<JoinError, const std::string&> joinFailed;
  engine::Event<> leftRoom;
  engine::Event<const Player&> playerEntered;
  engine::Event<const Player&> playerLeft;
  engine::Event<const Player&> masterSwitched;
  engine::Event<const PropertyChange&> roomPropertiesChanged;
  engine::Event<const Player&, const PropertyChange&> playerPropertiesChanged;
  // The server refused a request of this client (master role, creation, buffered call); the service
  // has logged it and, for a creation, destroyed the local copy. Refused property writes restore the
  // local copy instead (no event).
  engine::Event<const msg::Refused&> refused;
};

}  // namespace net
