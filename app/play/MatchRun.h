// The headless game's match mode (--round): from the menu scene through the lobby's hand-off into
// rounds that run.
//
// Run loads the menu scene, goes offline (or, with --server, connects to that room server) and asks
// ConnectMenu::JoinCreateRoom for a "TDM" room of the map, so the match comes through the real
// hand-off: offline on --map ("Ice Town" when none is named), online in the room --room of the online
// map PlayOptions settled (roomMap: --map, else the first online map). It then runs the frames, paced
// to real time while networked, and prints what a player would follow: the hand-off, the clock once a
// second, status changes with the scores, score changes, feed lines and master changes, and the HUD as
// a player reads it (HudPrinter). The scoreboard chooses the side ("match: the team choice gives team
// A") and on the master calls the bot spawner, so the master fills the room with its six bots
// (--no-bots: the run takes the spawner off the controller first); the player has been through the
// tutorial ("Tutor" 1), so the HUD runs an ordinary match. With --ghost the run saves "ghostMode" 1
// before the room and the scoreboard's team button calls the map's Spawner::RakipOlustur instead. It
// prints each bot's arrival ("bot: "Player 37392" (team B) joined at (x, y, z)"), its deaths and where
// it stands again ("... back at point B3 (x, y, z)"), and in a ghost match the ghost counters ("ghost:
// kills 0, deaths 3"). Standing in for the spawn screens, it calls SpawnPlayer once the respawn
// countdown of the join has run out, again after each death and at every new round, brings the HUD back
// to play after a result (Nuvio_Control::ScoreboardClose), and prints the point ("spawn: team A at point
// A2 (x, y, z)") and, a frame later, where the soldier stands; the touch pilot (TouchPilot) then plays
// the soldier through the touch screen, a stand-in aim turns the weapon camera to the nearest enemy bot
// it sees within 40 m (its torso; for the first bot and every third after it, its head) and holds the
// trigger while there is one, and the HUD's pilot (MatchPilot) presses its buttons and says the --chat
// line; the run prints once a second the shots and hits ("guns: 12 shots, 9 hits (40 shots, 31 hits in
// all)") with the view's field of view and the gun's magazine and reserve ("gun: field of view 50.0,
// 18 / 150") beside every kill line; once the first gun is ready the pilot presses aim once, and the
// frame after prints what it did ("aim: aimed, field of view 53.7 easing to 50.0, 30 / 150"). Online it
// prints once a second where it shows every other soldier ("other: "bob" (actor 2, team B) at (x, y,
// z)"), the interpolated position of that soldier's copy, and what its body shows ("body: ...").
//
// Callers may rely on: the answer is the exit code: 0 once the frames ran; PlayOptions::kRunFailed,
// with a line on stderr, when no match was set up within --timeout seconds (online), the lobby
// reported a failure, or the room was left (a lost connection).
#pragma once

namespace engine {
class Engine;
}

struct PlayOptions;

class MatchRun {
 public:
  // The engine has booted into the start-up scene with the map scenes registered.
  static int Run(engine::Engine& game, const PlayOptions& options, int frames);
};
