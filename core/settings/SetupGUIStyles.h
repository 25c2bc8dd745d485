// Gives the legacy immediate-mode windows their look: once, when its object is created, it copies its
// skin into GameSettings and fills the window styles from it and from the two close-button pictures.
#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/ui/GUISkin.h"
#include "platform/ui/Texture.h"

class SetupGUIStyles : public engine::Component {
 public:
  std::shared_ptr<ui::GUISkin> guiSkin;
  std::shared_ptr<ui::Texture> closeIcon;
  std::shared_ptr<ui::Texture> closeIconHover;

  void Awake() override;
};
