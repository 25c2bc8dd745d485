// The headless game in a room of a room server over UDP: connects, joins the named room or creates it,
// prints the room's events for the frames asked (frames paced to real time), then leaves and
// disconnects.
//
// Printed on stdout, a line each: "net: ..." for the connection, "room: ..." for the room: the join
// (with its players and properties), players entering and leaving, master changes, room and player
// property changes with the writer the server stamped. Texts that come from peers (names, keys,
// values) are printed with control characters escaped and long values cut, so a peer cannot drive the
// terminal.
// Callers may rely on: Run answers 0 once the frames ran in the room; kRunFailed, with one line on
// stderr naming the server and the reason, when the connection fails or is not made within the time
// bound, the join is refused or not answered in time, or the connection breaks.
#pragma once

#include <string>

#include "app/play/PlayOptions.h"
#include "platform/engine/Engine.h"

class RoomWatch {
 public:
  RoomWatch(engine::Engine& game, const PlayOptions& options);
  ~RoomWatch();
  RoomWatch(const RoomWatch&) = delete;
  RoomWatch& operator=(const RoomWatch&) = delete;

  int Run();
  // The frames run in the room.
  int roomFrames() const { return roomFrames_; }

 private:
  enum class Phase { Connecting, Joining, InRoom, Failed };
  void Subscribe();
  void Fail(const std::string& why);
  void Close();

  engine::Engine& game_;
  const PlayOptions& options_;
  Phase phase_ = Phase::Connecting;
  std::string failure_;
  int roomFrames_ = 0;
};
