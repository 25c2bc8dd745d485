// The menu scene (build index 1), "Menu": what the editor placed there, written in code.
//
// Built now: the objects the match hand-off needs: "ConnectMenu" (the lobby's controller) with its
// searching bar "LoadingBar" (an object with a progress bar) and the bar's label "LoadingText". The
// menu's screens, buttons and start-up come with the menu controller; ConnectMenu touches every
// other screen field only when it is set.
#pragma once

namespace engine {
class Engine;
}

class ConnectMenu;

class MenuSceneBuilder {
 public:
  static constexpr int kBuildIndex = 1;
  // Registers the builder at index 1 under "Menu" (replacing an empty placeholder).
  static void Register(engine::Engine& engine);
  // Creates the menu scene's objects in `engine`'s active scene; returns the lobby's controller.
  static ConnectMenu* Build(engine::Engine& engine);
};
