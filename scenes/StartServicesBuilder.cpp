/*
 * Keeps the client's notification assets in an engine service slot and creates the two service
 * objects of the first scene. Register fills the slot and Build reads it, so Register has to come
 * first if the notification manager is to receive its asset.
 */
#include "scenes/StartServicesBuilder.h"

#include "platform/engine/DataFile.h"
#include "platform/engine/Engine.h"
#include "player/GPS_QIM.h"
#include "services/NotificationAssets.h"
#include "services/NotificationManager.h"

namespace {

struct AssetSlot {
  std::shared_ptr<const NotificationAssets> assets;
};

}  // namespace

void StartServicesBuilder::Register(engine::Engine& e) {
  NotificationAssets assets;
  try {
    assets = NotificationAssets::Load();
  } catch (const engine::DataError& error) {
    engine::Debug::LogError(std::string("notifications: ") + error.what());
  }
  Register(e, std::move(assets));
}

void StartServicesBuilder::Register(engine::Engine& e, NotificationAssets assets) {
  // Done before the move on the next line, which empties the parameter.
  assets.InstallTexts();
  e.Service<AssetSlot>().assets = std::make_shared<const NotificationAssets>(std::move(assets));
}

std::shared_ptr<const NotificationAssets> StartServicesBuilder::Assets(engine::Engine& e) {
  return e.Service<AssetSlot>().assets;
}

void StartServicesBuilder::Build(engine::Engine& e) {
  auto* notifications = e.CreateGameObject("NotificationManager")->AddComponent<NotificationManager>();
  // A missing set of assets or a missing manager leaves the list as it was, with no null entry.
  if (const auto assets = Assets(e); assets && assets->manager)
    notifications->_settingsToInitialize.push_back(assets->manager);
  e.CreateGameObject("GPS_QIM")->AddComponent<GPS_QIM>();
}
