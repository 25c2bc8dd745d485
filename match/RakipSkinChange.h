// The friend-or-foe uniforms of the soldiers as the local player sees them: the friend and foe body
// materials (entry 0 is the uniform) and the friend and foe emblem-and-flag materials of a soldier
// model. It sits on the soldier template; the owner's soldier switches it on at set-up and remote copies
// switch theirs off.
//
// Callers may rely on: the materials are shared (std::shared_ptr), so the soldier that paints them (its
// nation uniforms) changes what every model holding them shows; no behaviour of its own.
#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/ui/Material.h"

class RakipSkinChange : public engine::Component {
 public:
  std::vector<std::shared_ptr<ui::Material>> dostMaterials, dusmanMaterials;
  std::shared_ptr<ui::Material> dostArmaMaterial, dusmanArmaMaterial;
};
