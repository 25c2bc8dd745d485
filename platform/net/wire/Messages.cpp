/*
 * Gives message types their names for error texts, looked up by the position of the type in
 * Message.
 */
#include "platform/net/wire/Messages.h"

namespace net {

namespace {
// Entry i names alternative i of Message, so a new message needs its name at the same position.
// The assert below compares only the number of entries: two swapped names still compile and label
// messages wrongly.
const char* const kNames[] = {"Hello",
                              "Ping",
                              "SetNickname",
                              "CreateRoom",
                              "JoinRoom",
                              "JoinOrCreateRoom",
                              "LeaveRoom",
                              "SetRoomProps",
                              "SetPlayerProps",
                              "SetMaster",
                              "Rpc",
                              "Instantiate",
                              "Destroy",
                              "Stream",
                              "Welcome",
                              "Pong",
                              "RoomList",
                              "Joined",
                              "JoinFailed",
                              "PlayerJoined",
                              "PlayerLeft",
                              "NicknameChanged",
                              "MasterChanged",
                              "RoomPropsChanged",
                              "PlayerPropsChanged",
                              "PropsRefused",
                              "RpcEvent",
                              "InstantiateEvent",
                              "DestroyEvent",
                              "StreamEvent",
                              "Refused"};
static_assert(sizeof(kNames) / sizeof(kNames[0]) == std::variant_size_v<Message>);
}  // namespace

const char* MessageName(const Message& m) {
  // Needs no range check, as the index of a held alternative is below the asserted count.
  return kNames[m.index()];
}

const char* MessageTypeName(std::size_t index) {
  // Takes a bare number, which may lie past the end. Decode passes tag - 1, so tag 15 gives index
  // 14, Welcome.
  return index < std::variant_size_v<Message> ? kNames[index] : "?";
}

}  // namespace net
