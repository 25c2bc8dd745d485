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

void Nuvio_Control::OdulVerOyunIci(int /*gelenOdul*/) {
  // Not built yet: the in-match cash grant comes with the damage road's rewards.
}

void Nuvio_Control::SpawnButtonlariniKapat() {
  // Not built yet: the spawn buttons come with the spawn screens.
}

void Nuvio_Control::SpawnButtonlariniAcZorunlu() {
  // Not built yet: the forced-spawn buttons and their countdown come with the spawn screens.
}

void Nuvio_Control::SkillUpdate() {
  // Not built yet: the skill flags and the kit count come with the weapon skills.
}

void Nuvio_Control::UlkeIsimUpdate() {
  // Not built yet: the nation names and flags come with the HUD's team join.
}

void Nuvio_Control::KanEffectKapat() {
  // Not built yet: the blood overlay comes with the HUD effects.
}

void Nuvio_Control::SkipScoreBoard() {
  // Not built yet: the result-to-reward routine comes with the spawn screens.
}

void Nuvio_Control::MVP(int /*teamID*/) {
  // Not built yet: the best-team badges come with the HUD effects.
}
