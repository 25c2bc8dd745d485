/*
 * Sends chat lines to the room and keeps those received, each with a countdown. SendChat makes a
 * remote call that comes back through SendChatRemote on every client, the sender included, so a
 * line enters the list only there. Changes to the list raise a shared flag, which tells the
 * display to redraw.
 */
#include "match/MultiplayerChat.h"

#include <algorithm>

#include "core/settings/GameSettings.h"
#include "match/PeerText.h"
#include "match/RoomController.h"
#include "platform/engine/Engine.h"
#include "platform/net/Net.h"
#include "platform/net/NetView.h"

using net::Net;

void MultiplayerChat::Awake() {
  if (net::NetView* own = chatView.get()) {
    UseView(own);
    // Every client must use the same id for the remote call to reach this view.
    if (own->viewId() != kViewId) own->SetViewId(kViewId);
  }
}

void MultiplayerChat::Start() {
  rc = GetComponent<RoomController>();
  chatState = ChatState::None;
  GameSettings::updateChatMessages = true;
}

void MultiplayerChat::Update() {
  for (Message& m : messages) {
    // A line at 0.01 s falls below zero in one frame; the next sets it to -1 and raises the flag,
    // and from then on -1 keeps it from being raised again.
    if (m.timer > 0.f) {
      m.timer -= engine::Time::deltaTime();
    } else if (m.timer != -1.f) {
      m.timer = -1.f;
      GameSettings::updateChatMessages = true;
    }
  }
}

void MultiplayerChat::Chat() {
  chatState = ChatState::Public;
  ClearChat();
}

void MultiplayerChat::TeamChat() {
  // As the game has it: the team button opens the public chat too.
  chatState = ChatState::Public;
  ClearChat();
}

void MultiplayerChat::SendChat_Nuvio(const std::string& gelenText) {
  const RoomController* room = rc.get();
  SendChat(Net::LocalPlayer().nickname(), gelenText, room ? room->ourTeam : 0, chatState == ChatState::Team);
}

void MultiplayerChat::SendChat(const std::string& ourName, const std::string& text, int team,
                               bool isTeamChat) {
  // all_of is true for an empty text as well, so that is dropped too.
  if (std::all_of(text.begin(), text.end(), [](char c) { return c == ' '; })) return;
  RPC("SendChatRemote", net::RpcTarget::All, ourName, text, static_cast<std::int32_t>(team), isTeamChat);
}

void MultiplayerChat::SendChatRemote(const std::string& /*senderName*/, const std::string& text,
                                     std::int32_t /*senderTeam*/, bool isTeamChat, const net::RpcInfo& info) {
  // Who spoke and for which team is what the room service stamped, never what the call claims.
  const net::Player& sender = info.sender;
  const net::Value* teamValue = sender.Get("Team");
  const std::int32_t* team = teamValue ? teamValue->Get<std::int32_t>() : nullptr;
  const int senderTeam = team ? *team : 0;
  const RoomController* room = rc.get();
  if (isTeamChat && senderTeam != (room ? room->ourTeam : 0)) return;

  Message m;
  m.senderName = PeerText::Name(sender.nickname());
  m.senderTeamID = senderTeam;
  m.text = PeerText::Chat(text);
  m.isTeamChat = isTeamChat ? "[T]" : "";
  m.timer = kMessageSeconds;
  messages.insert(messages.begin(), std::move(m));
  // A negative limit counts as 0, which empties the list; without the max it would turn into a
  // huge unsigned number.
  const std::size_t limit = static_cast<std::size_t>(std::max(0, GameSettings::chatMessagesLimit));
  while (messages.size() > limit) messages.pop_back();
  GameSettings::updateChatMessages = true;
}

void MultiplayerChat::ClearChat() {
  StartRoutine(ClearChatRoutine());
}

engine::Routine MultiplayerChat::ClearChatRoutine() {
  GameSettings::updateChatMessages = true;
  co_await engine::EndOfFrame();
}
