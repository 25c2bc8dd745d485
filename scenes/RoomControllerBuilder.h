// The match controller's template, "_RoomController": what the editor placed on the controller's
// object, written in code.
//
// Register adds the template to a client, with the fighter templates (EnemyBuilder: the room's bots,
// the ghost-mode teams) and the soldier template its playerTemplate names
// (SoldierTemplateBuilder); the lobby's hand-off instantiates it (instance "_RoomController(Clone)")
// once a map scene has loaded. The object carries, in this order: its network view, RoomController,
// Networked_Spawner, MultiplayerChat with the chat's own network view, Scoreboard, BuyMenu,
// OptionsSettings, RoomUI (with its bar, edge-indicator and knob pictures), an audio source and
// MouseLock, and a child "WelcomeCamera", tagged "MainCamera", with the camera and its look component
// (orbiting), which the controller takes as its welcome camera.
//
// Callers may rely on: the template is built when it is instantiated, so its spawn arrays are exactly
// as long as the loaded map's lists (SpawnManager::Static(); empty without one), and the hand-off's
// entry-by-entry copy fills every entry; `weapons` holds the shipped weapon catalogue (empty, with a
// logged error, when it cannot be read).
#pragma once

namespace engine {
class Engine;
}

class RoomControllerBuilder {
 public:
  static constexpr const char* kTemplateName = "_RoomController";
  static void Register(engine::Engine& engine);
};
