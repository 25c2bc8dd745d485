// The outside-service objects of the start-up scene (part of StartSceneBuilder): the notification
// manager and the game-services facade, both kept across scene loads once they start.
//
// Register reads data/notifications.json once for the client (a broken file is logged and leaves the
// manager with nothing to initialise) and installs its texts into the notifications' localisation.
// Build creates, inside the caller's construction scope, "NotificationManager" (a NotificationManager
// whose list holds the client's notification manager asset, the same asset at every start of scene 0,
// so a second start logs that its live copy exists) and "GPS_QIM".
#pragma once

#include <memory>

namespace engine {
class Engine;
}

class NotificationAssets;

class StartServicesBuilder {
 public:
  static void Register(engine::Engine& engine);
  static void Register(engine::Engine& engine, NotificationAssets assets);
  static void Build(engine::Engine& engine);
  // The client's assets (empty before Register).
  static std::shared_ptr<const NotificationAssets> Assets(engine::Engine& engine);
};
