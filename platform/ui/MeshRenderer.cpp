/*
 * The list in materials_ may be shared with other renderers entry by entry, and ownsFirst_ records
 * whether the first one counts as this renderer's own. Both shared setters clear that flag, so the
 * next material() call makes a new copy.
 */
#include "platform/ui/MeshRenderer.h"

#include "platform/engine/GameObject.h"

namespace ui {

const std::shared_ptr<Material>& MeshRenderer::sharedMaterial() const {
  // The static null pointer gives the returned reference something to refer to when the list is
  // empty.
  static const std::shared_ptr<Material> none;
  return materials_.empty() ? none : materials_.front();
}

void MeshRenderer::setSharedMaterial(std::shared_ptr<Material> material) {
  if (materials_.empty()) {
    materials_.push_back(std::move(material));
  } else {
    materials_.front() = std::move(material);
  }
  ownsFirst_ = false;
}

void MeshRenderer::setSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
  materials_ = std::move(materials);
  ownsFirst_ = false;
}

const std::shared_ptr<Material>& MeshRenderer::material() {
  if (!ownsFirst_) {
    const std::shared_ptr<Material>& shared = sharedMaterial();
    auto own = shared ? std::make_shared<Material>(*shared) : std::make_shared<Material>();
    own->name += " (Instance)";
    setSharedMaterial(std::move(own));
    // Set after setSharedMaterial, which clears it; otherwise every call would copy again.
    ownsFirst_ = true;
  }
  return materials_.front();
}

void MeshRenderer::setMaterial(std::shared_ptr<Material> material) {
  setSharedMaterial(std::move(material));
  ownsFirst_ = true;
}

bool MeshRenderer::visible() const {
  return enabled() && gameObject().activeInHierarchy() && sharedMaterial() != nullptr;
}

}  // namespace ui
