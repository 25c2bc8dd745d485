// The headless game's match mode: from the menu scene through the lobby's hand-off into rounds that run.
//
// Run loads the menu scene, goes offline (or, with a server, connects to that room server) and asks
// ConnectMenu::JoinCreateRoom for a room of the map, so the match comes through the real hand-off. It
// then runs `frames` frames of 1/60 s, paced to real time while networked, and prints what a player
// would follow: the hand-off, the clock once a second, status changes, scores, feed lines and master
// changes. Until the team choice and the bots exist, it sets the local player's "Team" as the team
// choice will (the smaller team, team A on a tie) and, on the master, stands in for the bots with a
// scripted bot kill every `botKillEvery` seconds of play (AddTeamScoreAI and a feed line, the calls a
// bot's death makes); 0 turns that off.
//
// Callers may rely on: the result is the process's exit code: 0 after the frames ran, 2 for a map the
// mode cannot play (not shipped, or not an online map with a server), 1 when no room was joined.
#pragma once

#include <string>

namespace engine {
class Engine;
}

class MatchRun {
 public:
  struct Options {
    std::string map;     // empty: "Ice Town" offline, "Harbor" online
    std::string server;  // "host:port" of a room server; empty: offline
    std::string room;    // the room's name; empty: "play " + the map online, any name offline
    std::string name = "Player";
    float roundDuration = 30.f;
    int frames = 5000;
    float botKillEvery = 3.f;
  };

  // The engine has the start-up scene loaded and the map scenes registered.
  static int Run(engine::Engine& game, const Options& options);
};
