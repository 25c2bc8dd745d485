// The menu scene (build index 1), "Menu": what the editor placed there, written in code.
//
// Callers may rely on: Build creates "ConnectMenu" (the lobby's controller) with its searching bar
// "LoadingBar" (an inactive object with a progress bar) and the bar's label "LoadingText", which the
// match hand-off fills; ConnectMenu touches each of its other screen fields only when it is set.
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
