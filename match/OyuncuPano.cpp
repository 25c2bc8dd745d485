/*
 * Chooses between two billboards, testing the material first so that a failed check leaves both
 * untouched.
 */
#include "match/OyuncuPano.h"

#include "platform/engine/Engine.h"
#include "services/FacebookManager.h"

namespace {

void Show(const engine::Ref<engine::GameObject>& go, bool show) {
  if (go) go->SetActive(show);
}

}  // namespace

void OyuncuPano::PanoHazirla() {
  if (!panoMaterial) {
    missing_.Report(*this, "OyuncuPano", "board material");
    return;
  }
  const std::shared_ptr<ui::Texture> picture = FacebookManager::Instance()->ProfilePic;
  if (!picture) {
    Show(sponsorPanosu, true);
    Show(oyuncuPanosu, false);
    return;
  }
  Show(sponsorPanosu, false);
  Show(oyuncuPanosu, true);
  panoMaterial->SetTexture(ui::Material::kMainTex, picture);
  // The upper bound is exclusive: three sayings give an index from 0 to 2. An empty list leaves
  // the label's text as it was.
  if (!sozler.empty() && sozText) {
    sozText->setText(
        sozler[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(sozler.size())))]);
  }
}
