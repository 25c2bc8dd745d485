/*
 * Runs one networked session as a small state machine. The handlers subscribed in the constructor
 * move phase_ from Connecting through Joining to InRoom, or to Failed, while Run steps frames and
 * lets each of its loops end when the phase changes. The handlers also print the room's events; a
 * failure is only stored by Fail, and Run reports it on stderr after closing the connection. The
 * handlers are registered with `this` as owner and several capture it, so the destructor must
 * unsubscribe them all.
 */
#include "app/play/RoomWatch.h"

#include <cstdio>

#include "app/play/FramePacer.h"
#include "platform/engine/Application.h"
#include "platform/net/Net.h"

namespace {

void Print(const std::string& line) {
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);  // often a pipe: a watcher reads lines as they come
}

// A peer's text made safe for a terminal: control bytes as \xNN, at most `limit` bytes kept.
std::string Printable(const std::string& text, std::size_t limit = 160) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  for (std::size_t i = 0; i < text.size() && i < limit; ++i) {
    // The cast matters where char is signed: a byte of 0x80 or more would be negative, pass the
    // test below as a control byte and index kHex out of range.
    const unsigned char c = static_cast<unsigned char>(text[i]);
    // The backslash is escaped as well, so the output stays unambiguous: an ESC byte prints as
    // \x1b, while a peer that types those four characters gets \x5cx1b.
    if (c < 0x20 || c == 0x7f || c == '\\') {
      out += "\\x";
      out += kHex[c >> 4];
      out += kHex[c & 15];
    } else {
      out += static_cast<char>(c);
    }
  }
  // The limit counts bytes read, not characters written: 160 control bytes become 640 characters
  // plus the dots.
  if (text.size() > limit) out += "...";
  return out;
}

std::string Who(const net::Player& p) {
  return "\"" + Printable(p.nickname(), 64) + "\" (actor " + std::to_string(p.actorNumber()) + ")";
}

std::string Assignments(const net::Properties& props) {
  std::string s;
  for (const auto& [key, value] : props) {
    s += (s.empty() ? "" : " ") + Printable(key, 64) + "=" + Printable(value.ToString());
  }
  return s.empty() ? "(none)" : s;
}

const char* JoinErrorText(net::JoinError e) {
  switch (e) {
    case net::JoinError::NotFound: return "no such room";
    case net::JoinError::Full: return "the room is full";
    case net::JoinError::Closed: return "the room is closed";
    case net::JoinError::AlreadyExists: return "the room exists already";
    case net::JoinError::AlreadyInRoom: return "already in a room";
    case net::JoinError::NotConnected: return "not connected";
    case net::JoinError::Invalid: return "the request was refused as invalid";
  }
  // Reached only by a value outside the listed ones. The switch has no default, so a compiler can
  // warn when a new enumerator is not handled.
  return "refused";
}

}  // namespace

// Both arguments are kept as references and must outlive this object. Subscribing here puts the
// handlers in place before Run starts the connection.
RoomWatch::RoomWatch(engine::Engine& game, const PlayOptions& options) : game_(game), options_(options) {
  Subscribe();
}

RoomWatch::~RoomWatch() {
  net::NetEvents& ev = net::Net::Events();
  // These six events carry no arguments and share one type, so one loop serves them; the others
  // differ in signature and are named one by one.
  for (auto* e :
       {&ev.connected, &ev.connectFailed, &ev.connectionLost, &ev.createdRoom, &ev.joinedRoom, &ev.leftRoom})
    e->UnsubscribeOwner(this);
  ev.joinFailed.UnsubscribeOwner(this);
  ev.playerEntered.UnsubscribeOwner(this);
  ev.playerLeft.UnsubscribeOwner(this);
  ev.masterSwitched.UnsubscribeOwner(this);
  ev.roomPropertiesChanged.UnsubscribeOwner(this);
  ev.playerPropertiesChanged.UnsubscribeOwner(this);
}

void RoomWatch::Subscribe() {
  using net::Net;
  net::NetEvents& ev = Net::Events();
  ev.connected.Subscribe(
      [this] {
        Print("net: connected (region " + Net::CurrentRegion() + ")");
        // Set before the join request, so that an answer arriving inside the call is not
        // overwritten with Joining.
        phase_ = Phase::Joining;
        // What a new room gets; a room that exists keeps its own.
        net::RoomOptions room;
        room.maxPlayers = 8;
        Net::JoinOrCreateRoom(options_.room, room, {{"MapName", options_.roomMap}, {"GameMode", "TDM"}});
      },
      this);
  ev.connectFailed.Subscribe([this] { Fail("the connection failed"); }, this);
  ev.connectionLost.Subscribe([this] { Fail("the connection was lost"); }, this);
  ev.createdRoom.Subscribe([] { Print("room: created \"" + Printable(Net::RoomName()) + "\""); }, this);
  ev.joinedRoom.Subscribe(
      [this] {
        phase_ = Phase::InRoom;
        std::string players;
        for (const net::Player& p : Net::PlayerList()) players += (players.empty() ? "" : ", ") + Who(p);
        Print("room: joined \"" + Printable(Net::RoomName()) + "\" as actor " +
              std::to_string(Net::LocalPlayer().actorNumber()) + "; master " + Who(Net::MasterClient()) +
              "; players " + players);
        Print("room: properties " + Assignments(Net::RoomProperties()));
      },
      this);
  ev.joinFailed.Subscribe(
      [this](net::JoinError e, const std::string& reason) {
        Fail(std::string("joining room \"") + Printable(options_.room) + "\" failed: " + JoinErrorText(e) +
             (reason.empty() ? "" : " (" + Printable(reason) + ")"));
      },
      this);
  ev.leftRoom.Subscribe([] { Print("room: left"); }, this);
  ev.playerEntered.Subscribe([](const net::Player& p) { Print("room: " + Who(p) + " entered"); }, this);
  ev.playerLeft.Subscribe([](const net::Player& p) { Print("room: " + Who(p) + " left"); }, this);
  ev.masterSwitched.Subscribe([](const net::Player& p) { Print("room: master is now " + Who(p)); }, this);
  ev.roomPropertiesChanged.Subscribe(
      [](const net::PropertyChange& c) {
        Print("room: properties " + Assignments(c.values) + " set by actor " +
              std::to_string(c.sender.actorNumber()));
      },
      this);
  ev.playerPropertiesChanged.Subscribe(
      [](const net::Player& target, const net::PropertyChange& c) {
        Print("room: player " + std::to_string(target.actorNumber()) + " properties " +
              Assignments(c.values) + " set by actor " + std::to_string(c.sender.actorNumber()));
      },
      this);
}

void RoomWatch::Fail(const std::string& why) {
  // The first failure wins: a connection lost after a refused join does not replace the reason
  // that gets printed.
  if (phase_ == Phase::Failed) return;
  phase_ = Phase::Failed;
  failure_ = why;
}

int RoomWatch::Run() {
  using net::Net;
  Net::SetServerAddress(options_.server);  // checked with the options
  Net::SetNickname(options_.nickname);
  Print("net: connecting to " + options_.server + " as \"" + options_.nickname + "\", room \"" +
        options_.room + "\"");
  // One pacer covers both connecting and joining, so the timeout bounds their sum: with 10 s, a
  // connection made after 7 s leaves 3 s for the join.
  FramePacer pacer(game_);
  // A failed start sets the phase to Failed, which skips both loops and goes straight to closing
  // and the error line.
  if (!Net::Connect(engine::Application::version())) Fail("the connection could not be started");
  while (phase_ == Phase::Connecting || phase_ == Phase::Joining) {
    if (pacer.Elapsed() >= options_.timeout) {
      char seconds[32];
      std::snprintf(seconds, sizeof seconds, "%g", options_.timeout);
      // The message is chosen from phase_ before Fail overwrites it, so it names the step that ran
      // out of time.
      Fail(phase_ == Phase::Connecting ? std::string("no connection within ") + seconds + " s"
                                       : std::string("no answer to the join within ") + seconds + " s");
      break;
    }
    pacer.Step();
  }
  // Only frames spent in the room count towards the number asked; a broken connection changes the
  // phase and ends the loop early.
  while (phase_ == Phase::InRoom && roomFrames_ < options_.frames) {
    pacer.Step();
    ++roomFrames_;
  }
  // Closing comes before the result is read, so both outcomes disconnect, and a failure reported
  // during the closing frames still counts.
  Close();
  if (phase_ == Phase::Failed) {
    std::fprintf(stderr, "play: --server %s: %s\n", options_.server.c_str(), failure_.c_str());
    return PlayOptions::kRunFailed;
  }
  Print("net: " + std::to_string(roomFrames_) + " frames in the room, disconnected");
  return 0;
}

void RoomWatch::Close() {
  using net::Net;
  if (Net::State() == net::ConnectionState::Disconnected) return;
  // Leave and say goodbye, so the others see this player go at once rather than after a timeout.
  Net::Disconnect();
  // A fresh pacer gives the goodbye its own bound of 2 s, however long the run took, so a silent
  // server cannot hold up the exit.
  FramePacer pacer(game_);
  while (Net::State() != net::ConnectionState::Disconnected && pacer.Elapsed() < 2.0) pacer.Step();
}
