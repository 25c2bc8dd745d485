// The arsenal's weapon skins and skin cases: 22 decal textures laid over the weapon materials, one
// material per weapon index. A case (50 gold or one rewarded video) gives one skin drawn from all 22,
// owned ones included; any skin can be previewed on the weapon on show, an owned one applied to it.
// Save keys: "GunSkin" + weapon index (applied skin, -1 none) and "GunSkinAlindi" + skin index (1 owned).
//
// Callers may rely on:
// - Static() is the skin screen created last on this client, nullptr once it is gone.
// - A saved "GunSkin" outside -1..21 (or past the textures) counts as -1: no decal.
// - The gold case pays through the wallet's checked debit: below 50 gold nothing but the click sound.
// - While a case opens its open buttons are hidden and further opens do nothing, so one press pays for
//   one skin; the case's animation ending runs OpenedCase, which draws the skin.
// - OpenCaseVideo (the case video's reward) opens a case only while none is opening.
#pragma once

#include <memory>
#include <vector>

#include "platform/audio/ParticleSystem.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Material.h"
#include "platform/ui/Texture.h"
#include "platform/ui/TweenPlayer.h"

class SkinSistemi : public engine::Component {
  ENGINE_NAMED_METHODS(SkinSistemi, engine::Component) { DeclareHandlers(t); }

 public:
  using Screen = engine::Ref<engine::GameObject>;
  static constexpr int kSkins = 22;
  static constexpr int kCasePrice = 50;

  static SkinSistemi* Static();

  std::vector<std::shared_ptr<ui::Texture>> skins;          // by skin index
  std::vector<std::shared_ptr<ui::Material>> gunMaterials;  // by weapon index
  int skinIndexCurrent = 0;
  int lastSkin = -1;
  float rndDecalX = 0.f, rndDecalY = 0.f;
  int randomSkin = 0;
  bool skinAlindi = false;
  int totalGold = 0;

  Screen skinEkrani, silahEkrani, caseEkrani;
  Screen applyButtonGo, openBoxButton;
  std::vector<Screen> caseOpenButtons;  // the case screen's gold and video buttons
  std::vector<Screen> kilitler;         // lock icon by skin index
  engine::Ref<ui::TweenPlayer> caseTweenScale;
  Screen caseClosed, caseOpened;
  engine::Ref<ui::Image> gelenSkin;
  engine::Ref<audio::ParticleSystem> sprayEffect;

  void SkinEkraniAc();
  void Back();
  void Skin(int n);  // the buttons' Skin0 .. Skin21
  template <int N>
  void SkinN() {
    Skin(N);
  }
  void DefaultSkin();
  void ApplySkin();
  void CaseEkraniAc();
  void CaseEkraniKapa();
  void VideoIzle_Case();
  void OpenCaseGold();
  void OpenedCase();
  void Get();
  void OpenCaseVideo();

  void SkinsUpdate();
  void UpdateSkinPanel();
  void ChangeSkin(int skinIndex);
  void GiveRandomSkin();
  void SprayEffect();

  // The applied skin of a weapon as read (-1 outside -1..21); whether a skin is owned.
  static int SavedSkin(int weaponIndex);
  static bool Owned(int skinIndex);
  bool opening() const { return opening_; }

  void Awake() override;
  void Start() override;

 private:
  static void DeclareHandlers(engine::MethodTable& t);
  void LayDecal(int weaponIndex, int skinIndex);
  void StartOpening();
  engine::Routine Opening();
  bool opening_ = false;
};
