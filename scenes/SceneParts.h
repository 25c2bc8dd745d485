// Small pieces the scene builders share.
#pragma once

#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace sceneparts {

// A new object named `name` below `parent` (at the root without one), active or not.
inline engine::GameObject* Child(engine::Engine& e, const std::string& name, engine::GameObject* parent,
                                 bool active = true) {
  engine::GameObject* go = e.CreateGameObject(name, parent ? &parent->transform() : nullptr);
  go->SetActive(active);
  return go;
}

}  // namespace sceneparts
