#include "match/Nuvio_Control.h"

#include <algorithm>
#include <climits>

#include "core/backend/QuayManager.h"
#include "core/save/SaveManager.h"
#include "core/singletons/LastWoken.h"
#include "core/sound/ParticleManager.h"
#include "core/sound/SoundController.h"
#include "services/FacebookManager.h"

Nuvio_Control* Nuvio_Control::Static() {
  return LastWoken<Nuvio_Control>::Get();
}

void Nuvio_Control::Start() {
  LastWoken<Nuvio_Control>::Set(this);
}

void Nuvio_Control::ScreenShot() {
  if (SoundController* sounds = SoundController::Static()) sounds->PlayScreenShot();
  FacebookManager::Instance()->ScreenShot();
}

void Nuvio_Control::GetWeaponButton(bool show, int ID) {
  if (show) getWeaponID = ID;
  if (engine::GameObject* button = getWeaponButton.get()) button->SetActive(show);
}

void Nuvio_Control::OdulVerOyunIci(int gelenOdul) {
  if (ParticleManager* particles = ParticleManager::Static()) particles->PlayKillCashParticles();
  StartRoutine(OdullVerInGame(gelenOdul));
}

engine::Routine Nuvio_Control::OdullVerInGame(int kazanilanOdul) {
  co_await engine::WaitSeconds(kPopUpDelay);
  if (ui::Label* popUp = coinPopUpLabel.get()) popUp->setText("+" + std::to_string(kazanilanOdul));
  RestartCoinPopUp();
  co_await engine::WaitSeconds(kSoundDelay);
  if (SoundController* sounds = SoundController::Static()) sounds->PlayCoinSeveral();
  co_await engine::WaitSeconds(kBlinkSeconds);
  for (int i = 0; i < kBlinks; ++i) {
    if (ui::Sprite* sparkle = odulEffectSprite.get()) sparkle->setEnabled(true);
    co_await engine::WaitSeconds(kBlinkSeconds);
    if (ui::Sprite* sparkle = odulEffectSprite.get()) sparkle->setEnabled(false);
    co_await engine::WaitSeconds(kBlinkSeconds);
  }
  const long long total = static_cast<long long>(SaveManager::GetInt("TotalCoin", 0)) + kazanilanOdul;
  toplamCoin = static_cast<int>(std::clamp<long long>(total, INT_MIN, INT_MAX));
  if (ui::Label* label = toplamCoinText.get()) label->setText(std::to_string(toplamCoin));
  SaveManager::SetInt("TotalCoin", toplamCoin);
  QuayManager::AddOrSubtractVirtualCurrency("GD", kazanilanOdul);
}

void Nuvio_Control::RestartCoinPopUp() {
  // Not built yet: the pop-up's fade and rise come with the HUD effects.
}

void Nuvio_Control::KillCam_Order(int /*gunID*/) {
  // Not built yet: the kill camera's weapon models come with the HUD's kill cam.
}

void Nuvio_Control::AimKapat() {
  // Not built yet: leaving aim mode comes with the HUD controls.
}

void Nuvio_Control::ComboTextGoster(int /*comboIndex*/, const std::string& /*text*/) {
  // Not built yet: the kill banners come with the HUD effects.
}

void Nuvio_Control::ShowDamageIndicator(const engine::Vec3& /*from*/, engine::Transform* /*target*/) {
  // Not built yet: the damage arrow comes with the HUD effects.
}

void Nuvio_Control::CanKutusuReset() {
  // Not built yet: the health-kit count comes with the weapon skills.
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

void Nuvio_Control::EnergyBarAc() {
  if (engine::GameObject* bars = energyBarGo.get()) bars->SetActive(true);
  energyBarSayac = 2.f;
}

void Nuvio_Control::StartAimHitEffect(bool /*head*/) {
  // Not built yet: the hit marker and its sound come with the HUD effects.
}

void Nuvio_Control::Hud_Text_Goster(const std::string& /*damage*/, bool /*red*/) {
  // Not built yet: the floating damage text comes with the HUD effects.
}

void Nuvio_Control::Vampire(int /*gelenCan*/) {
  // Not built yet: the life steal comes with the weapon skills.
}

void Nuvio_Control::VampireArmor(int /*gelenArmor*/) {
  // Not built yet: the armour steal comes with the weapon skills.
}

void Nuvio_Control::Start_Gun_SetCustomProperties() {
  // Not built yet: the published weapon comes with the HUD's kill-cam reports.
}

void Nuvio_Control::GorevTamam() {
  // Not built yet: the quest-completed banner comes with the HUD's tutorial and hint screens.
}

void Nuvio_Control::GiveWeapon() {
  // Not built yet: the weapon-rent offer comes with the HUD's reward screens.
}

void Nuvio_Control::MoneyBagVideoIzlendi() {
  // Not built yet: the money-bag reward comes with the HUD's reward screens.
}

void Nuvio_Control::HealthVideoIzlendi() {
  // Not built yet: the health-kit reward comes with the HUD's health kits.
}

void Nuvio_Control::ApplyCheckpoint_KilnAds() {
  // Not built yet: the checkpoint dialog comes with the HUD's campaign screens.
}

void Nuvio_Control::DoubleOdulVer() {
  // Not built yet: the doubled reward comes with the end-of-match payout.
}
