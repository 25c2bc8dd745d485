// The headless game's campaign mode (--campaign LEVEL): from the menu's single-player screen through
// the lobby's hand-off into a campaign level, and a pilot along the level's road.
//
// Run loads the menu scene, saves the level as the last unlocked one ("SingleMapLast") with the
// tutorial finished, presses the single-player screen's start and follows the hand-off. Standing in
// for the spawn screen it spawns the soldier at the saved checkpoint; the pilot then walks (moves the
// soldier in steps) to the zone that is on, hits every enemy the zone releases (50 a frame at a hit
// collider), walks into the door the zone arms, on to the next zone, and finally into the level's
// end point. It prints the hand-off, the spawn, each zone waking and finishing, each enemy out of the
// pool and killed, each door opening, the pickups on the ground, and the end point's saved checkpoint.
//
// Callers may rely on: the answer is the exit code: 0 once the end point was reached within the
// frames; PlayOptions::kRunFailed, with a line on stderr, when the level did not load or the road was
// not finished in time.
#pragma once

namespace engine {
class Engine;
}

struct PlayOptions;

class CampaignRun {
 public:
  // The engine has booted into the start-up scene with the map scenes registered.
  static int Run(engine::Engine& game, const PlayOptions& options, int frames);
};
