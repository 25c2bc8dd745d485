// The rim glow of an arsenal weapon model: each time the model becomes active it reads the weapon's
// upgrade level and colours the shared material's "_RimColor" by it; levels 4 to 10 also pulse the
// float property `propertyName` (up by 0.2 twenty times, 0.05 s apart, to 4, down again, back to 0,
// then a 2 s rest, over and over).
//
// Callers may rely on:
// - The material is the renderer's shared one on the same object, taken when the component is
//   created: every model with that material glows together. Without a renderer nothing is coloured.
// - Each activation sets the property to 0 first; a level outside 0..10 leaves the rim colour as it was
//   and starts no pulse. Deactivating the model ends the pulse; each activation starts it afresh.
#pragma once

#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Color.h"
#include "platform/ui/Material.h"

class UpgradeMaterialEffect : public engine::Component {
 public:
  int weaponIndex = 0;
  std::string propertyName = "_RimPower";
  std::shared_ptr<ui::Material> gunMaterial;
  int silahLevel = 0;
  float value = 0.f;

  // The rim colour of `level` (0..10) and whether that level pulses.
  static ui::Color RimColor(int level);
  static bool Pulses(int level) { return level >= 4 && level <= 10; }

  void Awake() override;
  void OnEnable() override;
  engine::Routine Effect();

 private:
  void Write();
};
