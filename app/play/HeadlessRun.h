// The headless game's local part on one client engine: the build list (the start-up scene, the menu
// and every map), the start-up scene's first frame with the save store's data folder and login record,
// a map's scene on request, and plain frames. StartupRun takes the start-up scene to the menu.
//
// Everything prints to stdout, a line per fact. Callers may rely on: Boot runs exactly one frame and
// writes the login record (before any login, the login file only); ShowMap runs one more.
#pragma once

#include <string>

#include "platform/engine/Engine.h"

class HeadlessRun {
 public:
  explicit HeadlessRun(engine::Engine& game) : game_(game) {}

  // Registers the scenes and runs the first frame in scene 0. A broken map folder is printed and
  // leaves the start-up scene running with no map scene to load.
  void Boot();
  // Loads a shipped map's scene and prints what the match will find in it; false (printed) when it
  // did not load.
  bool ShowMap(const std::string& mapName);
  // Runs `count` frames at the fixed step, as fast as they go.
  void RunFrames(int count);
  // The sounds played and the frame count, the run's last lines.
  void PrintSummary() const;

  static constexpr float kStep = 1.f / 60.f;

 private:
  engine::Engine& game_;
  bool mapsRegistered_ = false;
};
