/*
 * Previews decal skins on the weapon materials, saves the applied one per weapon and runs the case
 * that unlocks a random skin. A preview touches only the material, while ApplySkin writes the
 * save, so SkinsUpdate can rebuild the decals from saved data. A case opening passes from
 * OpenCaseGold or OpenCaseVideo through StartOpening, and normally the Opening routine, to
 * OpenedCase; opening_ blocks a second one until the skin is given. Buttons reach the handlers by
 * the names registered in DeclareHandlers.
 */
#include "economy/SkinSistemi.h"

#include <string>
#include <utility>

#include "core/save/SaveManager.h"
#include "core/singletons/LastWoken.h"
#include "core/sound/SoundController.h"
#include "economy/CoinController.h"
#include "economy/SilahSecim.h"
#include "platform/engine/Random.h"
#include "platform/ui/TweenScale.h"
#include "services/KilnAds.h"

namespace {

constexpr const char* kDecal = "_DecalTex";

void Show(const SkinSistemi::Screen& s, bool shown) {
  if (engine::GameObject* go = s.get()) go->SetActive(shown);
}

SoundController* Sound() {
  return SoundController::Static();
}

void Click() {
  if (SoundController* s = Sound()) s->PlayClickSound();
}

void Spray() {
  if (SoundController* s = Sound()) s->PlaySpray();
}

}  // namespace

SkinSistemi* SkinSistemi::Static() {
  return LastWoken<SkinSistemi>::Get();
}

void SkinSistemi::Awake() {
  LastWoken<SkinSistemi>::Set(this);
}

void SkinSistemi::Start() {
  SkinsUpdate();
}

int SkinSistemi::SavedSkin(int weaponIndex) {
  // The upper bound is exclusive: a stored 21 is returned, while 22 or -5 reads as -1.
  const int s = SaveManager::GetInt("GunSkin" + std::to_string(weaponIndex), -1);
  return s >= -1 && s < kSkins ? s : -1;
}

bool SkinSistemi::Owned(int skinIndex) {
  return SaveManager::GetInt("GunSkinAlindi" + std::to_string(skinIndex)) == 1;
}

// Changes the material and saves nothing, which is what lets previews share it with the saved
// skins. A skin index outside the textures, such as -1, clears the decal.
void SkinSistemi::LayDecal(int weaponIndex, int skinIndex) {
  if (weaponIndex < 0 || static_cast<std::size_t>(weaponIndex) >= gunMaterials.size()) return;
  ui::Material* m = gunMaterials[static_cast<std::size_t>(weaponIndex)].get();
  if (!m) return;
  if (skinIndex < 0 || static_cast<std::size_t>(skinIndex) >= skins.size()) {
    m->SetTexture(kDecal, nullptr);
    return;
  }
  m->SetTexture(kDecal, skins[static_cast<std::size_t>(skinIndex)]);
  // Both offsets are drawn anew on each laying, so the same skin can sit differently every time it
  // is picked.
  rndDecalX = engine::Random::Range(0.f, 1.f);
  rndDecalY = engine::Random::Range(0.f, 1.f);
  m->SetTextureOffset(kDecal, {rndDecalX, rndDecalY});
}

// Back also calls this, so a preview that was not applied is replaced by the saved skin.
void SkinSistemi::SkinsUpdate() {
  for (std::size_t i = 0; i < gunMaterials.size(); ++i) {
    lastSkin = SavedSkin(static_cast<int>(i));
    LayDecal(static_cast<int>(i), lastSkin);
  }
  UpdateSkinPanel();
}

void SkinSistemi::UpdateSkinPanel() {
  for (std::size_t j = 0; j < kilitler.size(); ++j) {
    skinAlindi = Owned(static_cast<int>(j));
    Show(kilitler[j], !skinAlindi);
  }
}

void SkinSistemi::SprayEffect() {
  if (audio::ParticleSystem* p = sprayEffect.get()) {
    // Clearing before playing lets quick successive picks each start a fresh burst, without
    // particles left from the last one.
    p->Stop();
    p->Clear();
    p->Play();
  }
}

void SkinSistemi::Skin(int n) {
  SprayEffect();
  // ApplySkin saves this index later, so it has to follow the preview.
  skinIndexCurrent = n;
  ChangeSkin(n);
  Spray();
}

void SkinSistemi::ChangeSkin(int skinIndex) {
  LayDecal(SilahSecim::gunIndex, skinIndex);
  // Ownership shows exactly one of the two buttons: apply for an owned skin, open box for a locked
  // one.
  const bool owned = Owned(skinIndex);
  Show(applyButtonGo, owned);
  Show(openBoxButton, !owned);
}

void SkinSistemi::DefaultSkin() {
  // -1 passes ApplySkin's ownership check, so a weapon can go back to bare without owning
  // anything.
  skinIndexCurrent = -1;
  LayDecal(SilahSecim::gunIndex, -1);
  Spray();
}

void SkinSistemi::ApplySkin() {
  // Only an owned skin (or none) is applied; the apply button is hidden otherwise.
  if (skinIndexCurrent >= 0 && !Owned(skinIndexCurrent)) return;
  SaveManager::SetInt("GunSkin" + std::to_string(SilahSecim::gunIndex), skinIndexCurrent);
  Click();
  Show(skinEkrani, false);
  Show(silahEkrani, true);
}

void SkinSistemi::SkinEkraniAc() {
  Click();
  Show(skinEkrani, true);
  Show(silahEkrani, false);
}

void SkinSistemi::Back() {
  SkinsUpdate();
  Click();
  Show(skinEkrani, false);
  if (engine::GameObject* go = silahEkrani.get()) ui::TweenScale::PopIn(*go);
}

void SkinSistemi::CaseEkraniAc() {
  Click();
  Show(skinEkrani, false);
  Show(caseEkrani, true);
}

void SkinSistemi::CaseEkraniKapa() {
  if (opening_) return;  // the case closes once it has given its skin
  Click();
  Show(skinEkrani, true);
  Show(caseEkrani, false);
}

void SkinSistemi::Get() {
  Click();
  Show(caseOpened, false);
  Show(caseClosed, true);
  Show(skinEkrani, true);
  Show(caseEkrani, false);
}

void SkinSistemi::VideoIzle_Case() {
  Click();
  KilnAds* ads = KilnAds::Static();
  if (ads && ads->gostermeyeHazir && !opening_) ads->VideoReklami_Case();
}

void SkinSistemi::OpenCaseVideo() {
  if (!opening_) StartOpening();
}

void SkinSistemi::OpenCaseGold() {
  if (!opening_) {
    totalGold = SaveManager::GetInt("TotalGold");
    CoinController* wallet = CoinController::Static();
    // The tests run left to right and stop at the first failure, so the debit is tried only with
    // enough gold and a wallet present. The case starts only after the debit has succeeded.
    if (totalGold >= kCasePrice && wallet && wallet->TryDecreaseDiamond(kCasePrice)) StartOpening();
  }
  Click();
}

void SkinSistemi::StartOpening() {
  // Set before the animation starts, so presses that arrive while it plays fail the opening_
  // checks and cannot pay again.
  opening_ = true;
  for (const Screen& b : caseOpenButtons) Show(b, false);
  if (ui::TweenPlayer* t = caseTweenScale.get()) {
    t->setEnabled(true);
    t->ResetToBeginning();
    t->PlayForward();
  }
  // With the component inactive there is no routine to wait in, so the skin is given at once.
  if (isActiveAndEnabled()) {
    StartRoutine(Opening());
  } else {
    OpenedCase();
  }
}

engine::Routine SkinSistemi::Opening() {
  // A plain frame loop: no capturing temporaries inside the co_await expression.
  for (;;) {
    // Fetched again each frame because the tween may disappear during the wait. A missing,
    // finished or disabled tween ends the loop, and the skin is still given.
    ui::TweenPlayer* tween = caseTweenScale.get();
    if (!tween || !tween->playing() || !tween->isActiveAndEnabled()) break;
    co_await engine::NextFrame();
  }
  OpenedCase();
}

void SkinSistemi::OpenedCase() {
  if (SoundController* s = Sound()) s->PlayOpenCase();
  Show(caseOpened, true);
  Show(caseClosed, false);
  // The skin is saved before opening_ is cleared and the open buttons return, so the next opening
  // starts from a completed one.
  GiveRandomSkin();
  opening_ = false;
  for (const Screen& b : caseOpenButtons) Show(b, true);
}

void SkinSistemi::GiveRandomSkin() {
  // The top of the range is exclusive, giving 0 to 21. Drawing an owned skin just writes 1 again.
  randomSkin = engine::Random::Range(0, kSkins);
  SaveManager::SetInt("GunSkinAlindi" + std::to_string(randomSkin), 1);
  if (ui::Image* image = gelenSkin.get()) {
    // With fewer textures than kSkins the draw still counts as owned, but the picture is empty.
    image->setTexture(static_cast<std::size_t>(randomSkin) < skins.size()
                          ? skins[static_cast<std::size_t>(randomSkin)]
                          : nullptr);
  }
  UpdateSkinPanel();
}

namespace {
template <int... N>
void AddSkins(engine::MethodTable& t, std::integer_sequence<int, N...>) {
  (t.Add("Skin" + std::to_string(N), &SkinSistemi::SkinN<N>), ...);
}
}  // namespace

void SkinSistemi::DeclareHandlers(engine::MethodTable& t) {
  using S = SkinSistemi;
  // Expands to one entry per index, "Skin0" to "Skin21", each bound to its own SkinN instance, so
  // raising kSkins adds handlers by itself.
  AddSkins(t, std::make_integer_sequence<int, kSkins>{});
  t.Add("SkinEkraniAc", &S::SkinEkraniAc);
  t.Add("Back", &S::Back);
  t.Add("DefaultSkin", &S::DefaultSkin);
  t.Add("ApplySkin", &S::ApplySkin);
  t.Add("CaseEkraniAc", &S::CaseEkraniAc);
  t.Add("CaseEkraniKapa", &S::CaseEkraniKapa);
  t.Add("VideoIzle_Case", &S::VideoIzle_Case);
  t.Add("OpenCaseGold", &S::OpenCaseGold);
  t.Add("OpenedCase", &S::OpenedCase);
  t.Add("Get", &S::Get);
  t.Add("OpenCaseVideo", &S::OpenCaseVideo);
}
