// Puts the player's flag texture (entry "UlkeInt" of `flags`) on the flag material of the scene. An
// index that `flags` does not hold shows entry 0.
#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/ui/Material.h"

class FlagSystem : public engine::Component {
 public:
  static FlagSystem* Static();

  std::shared_ptr<ui::Material> flagMaterial;
  std::vector<std::shared_ptr<ui::Texture>> flags;
  int ulkeInt = 0;

  void Awake() override;
  void Start() override;
  void FlagYerlestir();
};
