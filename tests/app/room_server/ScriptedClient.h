// A whole game client driven by one-line commands, reporting what happens to it as one-line events.
//
// The test process and the peer program (peer/NetPeer.cpp) both run one, so the two ends of a room
// speak the same language. Commands:
//   connect | create <room> | join <room> | leave | disconnect
//   roomprop <key> <number> | playerprop <key> <number>   a one-key batch ("1.5" float, "2" int)
//   spawn                                               a networked probe owned by this client
//   say <text> | sayothers <text>                      a call on this client's probe, to all / others
//   write <int>                                         the value this client's probe streams
//   master <actor>                                      asks for the master role to go to that player
//   time                                                reports "time <room clock>"
// Events: "connected", "created", "joined <room> actor <n> master <m>", "joinFailed", "connectFailed",
// "entered <nick> <actor>", "leftroom <nick>", "master <actor>", "room <key>=<value> by <actor>",
// "player <actor> <key>=<value> by <actor>", "spawned view <id> owner <actor>",
// "call Say <text> from <actor>[ master]", "stream <int> from <actor>", "refused master <actor>", "left",
// "lost", "disconnected".
#pragma once

#include <chrono>
#include <cstdio>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/net/Net.h"
#include "platform/net/NetBehaviour.h"
#include "platform/net/NetView.h"
#include "platform/net/client/NetService.h"

namespace roomtest {

using Report = std::function<void(const std::string&)>;

class ScriptProbe : public net::NetBehaviour {
  NET_RPC_METHODS(ScriptProbe, net::NetBehaviour) { t.Add("Say", &ScriptProbe::Say); }

 public:
  Report report;
  std::int32_t toWrite = 0;
  std::int32_t lastRead = -1;

  void Say(std::string text, const net::RpcInfo& info) {
    report("call Say " + text + " from " + std::to_string(info.sender.actorNumber()) +
           (info.senderWasMaster ? " master" : ""));
  }
  void OnSerializeView(net::NetStream& s, const net::StreamInfo& info) override {
    if (s.isWriting()) {
      s.SendNext(toWrite);
      return;
    }
    std::int32_t v = 0;
    if (s.Serialize(v) && v != lastRead) {
      lastRead = v;
      report("stream " + std::to_string(v) + " from " + std::to_string(info.sender.actorNumber()));
    }
  }
  void OnNetworkInstantiate(const net::InstantiateInfo& info) override {
    report("spawned view " + std::to_string(info.view->viewId()) + " owner " +
           std::to_string(info.view->ownerActor()));
  }
};

class ScriptListener : public net::NetCallbacks {
 public:
  Report report;

  void OnConnectedToServer() override { report("connected"); }
  void OnConnectFailed() override { report("connectFailed"); }
  void OnDisconnected() override { report("disconnected"); }
  void OnConnectionLost() override { report("lost"); }
  void OnCreatedRoom() override { report("created"); }
  void OnJoinedRoom() override {
    report("joined " + net::Net::RoomName() + " actor " +
           std::to_string(net::Net::LocalPlayer().actorNumber()) + " master " +
           std::to_string(net::Net::MasterClient().actorNumber()));
  }
  void OnJoinRoomFailed(net::JoinError, const std::string&) override { report("joinFailed"); }
  void OnLeftRoom() override { report("left"); }
  void OnPlayerEnteredRoom(const net::Player& p) override {
    report("entered " + p.nickname() + " " + std::to_string(p.actorNumber()));
  }
  void OnPlayerLeftRoom(const net::Player& p) override { report("leftroom " + p.nickname()); }
  void OnMasterClientSwitched(const net::Player& p) override {
    report("master " + std::to_string(p.actorNumber()));
  }
  void OnRoomPropertiesChanged(const net::PropertyChange& c) override {
    for (const auto& [k, v] : c.values)
      report("room " + k + "=" + v.ToString() + " by " + std::to_string(c.sender.actorNumber()));
  }
  void OnPlayerPropertiesChanged(const net::Player& target, const net::PropertyChange& c) override {
    for (const auto& [k, v] : c.values)
      report("player " + std::to_string(target.actorNumber()) + " " + k + "=" + v.ToString() + " by " +
             std::to_string(c.sender.actorNumber()));
  }
};

class ScriptedClient {
 public:
  ScriptedClient(const std::string& nickname, const std::string& serverAddress, Report echo = {})
      : echo_(std::move(echo)), last_(std::chrono::steady_clock::now()) {
    if (!net::Net::SetServerAddress(serverAddress)) Add("error bad address " + serverAddress);
    net::Net::SetNickname(nickname);
    engine_.RegisterTemplate("Probe", [this](engine::Engine& e) {
      engine::GameObject* go = e.CreateGameObject("Probe");
      auto* view = go->AddComponent<net::NetView>();
      view->setSynchronization(net::ViewSync::Unreliable);
      auto* probe = go->AddComponent<ScriptProbe>();
      probe->report = [this](const std::string& l) { Add(l); };
      view->AddObserved(probe);
      return go;
    });
    engine_.CreateGameObject("Listener")->AddComponent<ScriptListener>()->report =
        [this](const std::string& l) { Add(l); };
    net::Net::Events().refused.Subscribe([this](const net::msg::Refused& r) {
      if (r.kind == net::RefusalKind::MasterRole) Add("refused master " + std::to_string(r.subject));
    });
  }

  // One frame of the time that passed since the previous one.
  void Step() {
    const auto now = std::chrono::steady_clock::now();
    const float dt = std::chrono::duration<float>(now - last_).count();
    last_ = now;
    engine_.Step(dt);
  }

  // False (with an "error ..." event) for a command it does not know.
  bool Run(const std::string& line) {
    std::istringstream in(line);
    std::string verb, arg, value;
    in >> verb >> arg >> value;
    using net::Net;
    if (verb == "connect") return Net::Connect("1.0");
    if (verb == "create") return Net::CreateRoom(arg, Options());
    if (verb == "join") return Net::JoinRoom(arg);
    if (verb == "leave") return Net::LeaveRoom();
    if (verb == "disconnect") {
      Net::Disconnect();
      return true;
    }
    if (verb == "roomprop") return Net::SetRoomProperties({{arg, Number(value)}});
    if (verb == "playerprop") {
      Net::LocalPlayer().SetProperties({{arg, Number(value)}});
      return true;
    }
    if (verb == "spawn") return Net::Instantiate("Probe", engine::Vec3(0), engine::IdentityQuat()) != nullptr;
    if (verb == "say" || verb == "sayothers") {
      ScriptProbe* mine = MyProbe();
      if (!mine) return Fail("no probe of mine");
      mine->RPC("Say", verb == "say" ? net::RpcTarget::All : net::RpcTarget::Others, arg);
      return true;
    }
    if (verb == "write") {
      ScriptProbe* mine = MyProbe();
      if (!mine) return Fail("no probe of mine");
      mine->toWrite = std::stoi(arg);
      return true;
    }
    if (verb == "master") return Net::SetMasterClient(Net::FindPlayer(std::stoi(arg)));
    if (verb == "time") {
      char text[64];
      std::snprintf(text, sizeof text, "time %.6f", Net::Time());
      Add(text);
      return true;
    }
    return Fail("unknown command '" + line + "'");
  }

  const std::vector<std::string>& lines() const { return lines_; }
  bool Saw(const std::string& line) const {
    for (const std::string& l : lines_) {
      if (l == line) return true;
    }
    return false;
  }
  engine::Engine& engine() { return engine_; }

 private:
  // "12" is an int, "1.5" a float: the type must cross the wire as written.
  static net::Value Number(const std::string& text) {
    if (text.find('.') != std::string::npos) return net::Value(std::stof(text));
    return net::Value(static_cast<std::int32_t>(std::stoi(text)));
  }
  static net::RoomOptions Options() {
    net::RoomOptions o;
    o.maxPlayers = 8;
    return o;
  }
  ScriptProbe* MyProbe() {
    for (ScriptProbe* p : engine_.FindObjectsOfType<ScriptProbe>()) {
      if (p->isMine() && p->view()->ownerActor() != 0) return p;
    }
    return nullptr;
  }
  bool Fail(const std::string& why) {
    Add("error " + why);
    return false;
  }
  void Add(const std::string& line) {
    lines_.push_back(line);
    if (echo_) echo_(line);
  }

  Report echo_;
  std::chrono::steady_clock::time_point last_;
  std::vector<std::string> lines_;
  engine::Engine engine_;  // last: destroyed first, while the lines its objects report into still exist
};

}  // namespace roomtest
