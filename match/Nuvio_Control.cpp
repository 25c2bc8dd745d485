#include "match/Nuvio_Control.h"

#include "core/singletons/LastWoken.h"

Nuvio_Control* Nuvio_Control::Static() {
  return LastWoken<Nuvio_Control>::Get();
}

void Nuvio_Control::Start() {
  LastWoken<Nuvio_Control>::Set(this);
}

void Nuvio_Control::GetWeaponButton(bool show, int ID) {
  if (show) getWeaponID = ID;
  if (engine::GameObject* button = getWeaponButton.get()) button->SetActive(show);
}
