/*
 * Scrolls by a routine that waits, starts its successor and ends.
 */
#include "player/props/TextureOffset.h"

#include "platform/engine/Engine.h"

void TextureOffset::Start() {
  StartRoutine(Scroll());
}

engine::Routine TextureOffset::Scroll() {
  if (!_material) {
    missing_.Report(*this, "TextureOffset", "material");
    co_return;
  }
  // Computed from the game time, not summed up, so late wake-ups cause no drift.
  _material->SetTextureOffset(ui::Material::kMainTex, {0.f, engine::Time::time() * scrollSpeed});
  co_await engine::WaitSeconds(0.025f);
  StartRoutine(Scroll());
}
