#include "scenes/MenuSceneBuilder.h"

#include "lobby/ConnectMenu.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"

void MenuSceneBuilder::Register(engine::Engine& e) {
  e.scenes().Register(kBuildIndex, "Menu", [](engine::Engine& en) { Build(en); });
}

ConnectMenu* MenuSceneBuilder::Build(engine::Engine& e) {
  engine::Engine::ConstructionScope scope(e);
  auto* menu = e.CreateGameObject("ConnectMenu")->AddComponent<ConnectMenu>();
  engine::GameObject* bar = e.CreateGameObject("LoadingBar");
  bar->SetActive(false);
  menu->loadingBarGO = bar;
  menu->searchingBar = bar->AddComponent<ui::ProgressBar>();
  menu->loadingText = e.CreateGameObject("LoadingText", &bar->transform())->AddComponent<ui::Label>();
  return menu;
}
