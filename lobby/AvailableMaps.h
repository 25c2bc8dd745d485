// One entry of the menu's map list: the scene name of a map and its preview picture (scene data).
#pragma once

#include <memory>
#include <string>

#include "platform/ui/Texture.h"

struct AvailableMaps {
  std::string mapName;
  std::shared_ptr<ui::Texture> mapPreview;
};
