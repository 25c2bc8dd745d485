#include "match/Nuvio_Control.h"

namespace {
thread_local engine::Ref<Nuvio_Control> tStatic;
}  // namespace

Nuvio_Control* Nuvio_Control::Static() {
  return tStatic.get();
}

void Nuvio_Control::Start() {
  tStatic = this;
}

void Nuvio_Control::GetWeaponButton(bool show, int ID) {
  if (show) getWeaponID = ID;
  if (engine::GameObject* button = getWeaponButton.get()) button->SetActive(show);
}
