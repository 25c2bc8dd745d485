// A pulsing lens glow: the alpha of its colour sweeps between originValue and a drawn valueToGo,
// one sweep per second, and the light material takes the colour every frame.
//
// Callers may rely on:
// - Start draws valueToGo = originValue + a uniform value in [0.3, 0.6] and t uniform in [0.1, 1], in
//   that order (Random::Range), so the first sweep starts part-way.
// - Each frame: col.a = lerp(originValue, valueToGo, t clamped to 0..1), the material's colour = col,
//   t += the frame time; past 1 the two values swap and t starts again at 0.
// - Without a material it does nothing (one warning).
#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/ui/Color.h"
#include "platform/ui/Material.h"
#include "player/props/MissingPart.h"

class lensManager : public engine::Component {
 public:
  std::shared_ptr<ui::Material> lightMaterial;
  float originValue = 0.4f;
  float valueToGo = 0.f;
  float t = 0.f;
  float tmp = 0.f;
  ui::Color col = ui::Color::white();

  void Start() override;
  void Update() override;

 private:
  MissingPart missing_;
};
