// What shows a picture on a scene object (a flag on a pole): its main texture and a tint.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "platform/ui/Color.h"
#include "platform/ui/Texture.h"

namespace ui {

struct Material {
  std::string name;
  std::shared_ptr<Texture> mainTexture;
  Color color = Color::white();

  Material() = default;
  explicit Material(std::string n) : name(std::move(n)) {}
};

}  // namespace ui
