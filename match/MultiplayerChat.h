// The room chat: a networked component beside the match controller, with a network view of its own
// (scene view id kViewId on every client, set when it wakes). It sends each line to the whole room with
// the remote call "SendChatRemote", keeps the received lines newest first, lets each one show for 25 s
// and raises GameSettings::updateChatMessages whenever the list changes; the HUD draws the lines.
//
// Callers may rely on:
// - SendChat sends nothing for a text that is empty once every space is removed; any other text goes
//   out as typed, with the sender's nickname, team and team-chat flag (kept on the wire for peers that
//   read them).
// - A received line shows the nickname of the player the room service stamped as its sender and that
//   player's "Team" property (0 without one); the name and team the call claims are not used. A team
//   line (isTeamChat) from another team than this client's is dropped.
// - The shown text has every markup tag removed ("<.*?>", one linear pass), is cut to 128 characters
//   and has its colour markup escaped; the shown name is cut to 64 characters and escaped.
// - messages holds at most GameSettings::chatMessagesLimit lines, newest first; a line expires after
//   25 s of game time (timer -1, the update flag raised once for it) and stays in the list, counting
//   toward the limit, until newer lines push it out.
// - No operation puts the chat into the Team state: every line goes out as public.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/net/NetBehaviour.h"

class RoomController;

namespace net {
class NetView;
}

class MultiplayerChat : public net::NetBehaviour {
  NET_RPC_METHODS(MultiplayerChat, net::NetBehaviour) {
    t.Add("SendChatRemote", &MultiplayerChat::SendChatRemote);
  }

 public:
  static constexpr std::int32_t kViewId = 101;
  static constexpr float kMessageSeconds = 25.f;

  enum class ChatState { None = 0, Public = 1, Team = 2 };

  struct Message {
    std::string senderName;  // escaped for the labels
    int senderTeamID = 0;
    std::string text;        // tags removed, cut, escaped
    std::string isTeamChat;  // "[T]" for a team line, else empty
    float timer = kMessageSeconds;
  };

  ChatState chatState = ChatState::None;
  std::vector<Message> messages;  // newest first
  engine::Ref<RoomController> rc;
  engine::Ref<net::NetView> chatView;  // the chat's own view (the template gives it)

  void Awake() override;
  void Start() override;
  void Update() override;

  void Chat();
  void TeamChat();
  void SendChat_Nuvio(const std::string& gelenText);
  void SendChat(const std::string& ourName, const std::string& text, int team, bool isTeamChat);
  // The remote call, on every client (the sender's own copy included).
  void SendChatRemote(const std::string& senderName, const std::string& text, std::int32_t senderTeam,
                      bool isTeamChat, const net::RpcInfo& info);
  // Raises GameSettings::updateChatMessages, then waits for the end of the frame.
  void ClearChat();

 private:
  engine::Routine ClearChatRoutine();
};
