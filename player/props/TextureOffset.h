// A prop that scrolls its material's main texture (water, a conveyor, a screen): every 0.025 s the
// texture offset of "_MainTex" is (0, game time x scrollSpeed).
//
// Callers may rely on: the routine starts when the component starts and runs while its object is
// active; without a material it does nothing (one warning).
#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Material.h"
#include "player/props/MissingPart.h"

class TextureOffset : public engine::Component {
 public:
  float scrollSpeed = 0.5f;
  std::shared_ptr<ui::Material> _material;

  void Start() override;
  engine::Routine Scroll();

 private:
  MissingPart missing_;
};
