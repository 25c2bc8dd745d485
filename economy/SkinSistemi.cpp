#include "economy/SkinSistemi.h"

#include "core/singletons/LastWoken.h"

SkinSistemi* SkinSistemi::Static() {
  return LastWoken<SkinSistemi>::Get();
}

void SkinSistemi::Awake() {
  LastWoken<SkinSistemi>::Set(this);
}

void SkinSistemi::OpenCaseVideo() {
  // Not built yet: the skin cases come with the skins.
}
