// The menu's spin screen: the spin button and its badge, the info label with the countdown, the prize
// wheel's reward handlers, and a prize strip with a payout of its own.
//
// Callers may rely on:
// - Every 0.1 s the info label shows the countdown text and, while the clock is usable, the button and
//   badge follow whether a spin may be taken.
// - A wheel prize (OduluVerNuvio cash, OduluVerNuvioGem gold) pays only while the spin countdown has
//   ended: it restarts the countdown first (SpinAl), then credits the wallet. Otherwise it pays nothing.
// - The strip draws a prize for each label from the 31-entry pool; the 29th label's is the prize.
//   Spin() ignores the countdown (no shipped button is bound to it); OduluVer adds the prize to the
//   stored cash, keeping whatever was credited before.
// - Static() is the spin screen created last on this client.
#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TweenPlayer.h"

class SpinReward : public engine::Component {
  ENGINE_NAMED_METHODS(SpinReward, engine::Component) {
    t.Add("OduluVerNuvio", &SpinReward::OduluVerNuvio);
    t.Add("OduluVerNuvioGem", &SpinReward::OduluVerNuvioGem);
    t.Add("Spin", &SpinReward::Spin);
    t.Add("OduluVer", &SpinReward::OduluVer);
  }

 public:
  using Screen = engine::Ref<engine::GameObject>;
  static constexpr int kPrizeLabel = 28;
  static SpinReward* Static();

  std::vector<int> oduller = {1, 1, 1, 1, 3, 3, 3, 3, 3, 3, 3, 3, 3,  3,  5, 5,
                              5, 5, 5, 5, 5, 5, 5, 7, 7, 7, 7, 7, 10, 10, 10};
  std::vector<engine::Ref<ui::Label>> odulTexts;
  int kazanilanOdul = 0;
  engine::Ref<ui::Label> odulText;
  engine::Ref<ui::Sprite> odulEffectSprite;
  engine::Ref<ui::TweenPlayer> tweenPositionSpin;
  Screen spinButtonGO, bildirimGO;
  engine::Ref<ui::Label> spinBilgilendirmeText;
  bool internetDurum = false;

  void OduluVerNuvio(int amount);
  void OduluVerNuvioGem(int amount);
  void Spin();
  void OduluVer();
  void SpinBekle();
  void SpinHazir();
  void FillStrip();
  void ShowNoInternetPanel() {}
  void HideNoInternetPanel() {}

  void Awake() override;
  void Start() override;

 private:
  bool TakeSpin();
  engine::Routine Watch();
  engine::Routine Blink(int times);
};
