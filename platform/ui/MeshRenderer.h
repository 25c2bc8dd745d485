// Draws its object's mesh with one or more materials (Material.h). Nothing is drawn headless: the
// renderer keeps the materials it would draw with, so the game and its tests read what a player sees.
//
// Callers may rely on:
// - sharedMaterial() is the first of sharedMaterials() (nullptr when there is none); setSharedMaterial
//   replaces the first entry (or makes the list that one entry). The renderer holds the material's
//   pointer, so a change to the material shows on every renderer that holds it.
// - material() is the renderer's own material: the first call replaces the first entry by a copy of
//   it named "<name> (Instance)" (an empty material when there is none) and later calls give that same
//   copy, so a change through material() shows on this renderer only. setMaterial(m) makes m the
//   renderer's own material as it stands (no copy is made later for it).
// - visible() is whether it draws: its component enabled, its object active in the hierarchy and a
//   first material set.
#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/ui/Material.h"

namespace ui {

class MeshRenderer : public engine::Component {
 public:
  const std::shared_ptr<Material>& sharedMaterial() const;
  void setSharedMaterial(std::shared_ptr<Material> material);
  const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
  void setSharedMaterials(std::vector<std::shared_ptr<Material>> materials);

  const std::shared_ptr<Material>& material();
  void setMaterial(std::shared_ptr<Material> material);

  bool visible() const;

 private:
  std::vector<std::shared_ptr<Material>> materials_;
  bool ownsFirst_ = false;  // the first entry is this renderer's own (made by material() or setMaterial)
};

}  // namespace ui
