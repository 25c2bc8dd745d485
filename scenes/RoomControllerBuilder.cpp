/*
 * Hands the engine a build function under the controller's template name and registers the soldier
 * and fighter templates beside it. The build function assembles the object and its camera child,
 * then takes the spawn counts and the weapons from shared sources as they stand at that moment.
 * Catalogue and fighter data failures are caught separately, so each costs only its own part.
 */
#include "scenes/RoomControllerBuilder.h"

#include <exception>

#include "core/settings/OptionsSettings.h"
#include "match/MultiplayerChat.h"
#include "match/Networked_Spawner.h"
#include "match/RoomController.h"
#include "match/RoomUI.h"
#include "match/Scoreboard.h"
#include "match/SpawnManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/net/NetView.h"
#include "player/BuyMenu.h"
#include "player/FPSMouseLook.h"
#include "player/MouseLock.h"
#include "player/WeaponCatalogue.h"
#include "scenes/EnemyBuilder.h"
#include "scenes/SoldierTemplateBuilder.h"

namespace {

engine::GameObject* Build(engine::Engine& e) {
  engine::GameObject* root = e.CreateGameObject(RoomControllerBuilder::kTemplateName);
  root->AddComponent<net::NetView>();
  auto* rc = root->AddComponent<RoomController>();
  root->AddComponent<Networked_Spawner>();
  auto* chat = root->AddComponent<MultiplayerChat>();
  // The chat speaks through a view of its own (MultiplayerChat::kViewId); the controller's is the first.
  chat->chatView = root->AddComponent<net::NetView>();
  root->AddComponent<Scoreboard>();
  root->AddComponent<BuyMenu>();
  root->AddComponent<OptionsSettings>();
  auto* touches = root->AddComponent<RoomUI>();
  touches->whiteTexture = std::make_shared<ui::Texture>("whiteTexture", 1, 1);
  touches->hitDetectorTexture = std::make_shared<ui::Texture>("hitDetectorTexture");
  touches->navigationButton = std::make_shared<ui::Texture>("navigationButton");
  root->AddComponent<audio::AudioSource>();
  root->AddComponent<MouseLock>();

  // Only the name is stored, so the soldier template has to be registered under this same name, as
  // Register does below.
  rc->playerTemplate = SoldierTemplateBuilder::kTemplateName;
  engine::GameObject* cam = e.CreateGameObject("WelcomeCamera", &root->transform());
  // Created before any soldier, it is the main camera whenever it is on; the local soldier's weapon
  // camera is the main camera while the welcome camera is off.
  cam->setTag("MainCamera");
  rc->welcomeCamera = cam->AddComponent<engine::Camera>();
  cam->AddComponent<FPSMouseLook>()->axes = FPSMouseLook::RotationAxes::MouseOrbit;

  // Only the lengths are taken: a map with 3 A points and 2 B points gives arrays of 3 and 2
  // default entries, to be filled later.
  if (const SpawnManager* spawns = SpawnManager::Static()) {
    rc->teamASpawnPoints.resize(spawns->SpawnPointsA.size());
    rc->teamBSpawnPoints.resize(spawns->SpawnPointsB.size());
  }
  // A failed load throws before the assignment, so the list stays as constructed and the object is
  // still returned.
  try {
    rc->weapons = WeaponCatalogue::Shipped().weapons();
  } catch (const std::exception& err) {
    engine::Debug::LogError(std::string("_RoomController: no weapon catalogue: ") + err.what());
  }
  return root;
}

}  // namespace

void RoomControllerBuilder::Register(engine::Engine& e) {
  e.RegisterTemplate(kTemplateName, Build);
  SoldierTemplateBuilder::Register(e);
  // The room's bots and the ghost-mode teams.
  try {
    // Comes last, so the controller and soldier templates are already registered when the fighter
    // data fails to load.
    EnemyBuilder::Register(e);
  } catch (const engine::DataError& err) {
    engine::Debug::LogError(std::string("_RoomController: no fighter templates: ") + err.what());
  }
}
