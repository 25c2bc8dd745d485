// The win box of the main menu: it opens after a number of won matches ("Prize" counts the wins since
// the last box, "PrizeLVL" 0..3 sets the target 1, 3, 5, 7) and pays 5..9 gold and 300..499 cash; after
// a collect it offers a bonus box for a rewarded video. It also opens the box a timed video offer of the
// menu grants.
//
// Callers may rely on:
// - Static() is the box created last on this client, nullptr once it is gone.
// - PrizeControl shows the wins capped at the target as "n/target" and the open button exactly when the
//   wins reach the target; a stored level outside 0..3 keeps the target as it was.
// - Each box pays once: GetPrize only after OpenBox drew it (and only with the target reached), the
//   bonus box only after its video's reward drew it, the menu's video box only after its reward.
//   Surplus wins are dropped: a collect sets "Prize" to 0.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"

class BoxPrizeSystem : public engine::Component {
  ENGINE_NAMED_METHODS(BoxPrizeSystem, engine::Component) { DeclareHandlers(t); }

 public:
  using Screen = engine::Ref<engine::GameObject>;
  using Text = engine::Ref<ui::Label>;
  static constexpr float kOfferDelay = 0.8f;
  static constexpr float kMenuBoxDelay = 0.25f;

  static BoxPrizeSystem* Static();

  int prizeLevel = 0;
  int hedef = 3;
  int anlikDurum = 1;
  int gelenGold = 0, gelenCash = 0;
  int gelenGold_FromMainMenu = 0, gelenCash_FromMainMenu = 0;

  engine::Ref<ui::ProgressBar> prizeSlider;
  Text prizeText;
  Screen getPrizeButton;
  Screen openBoxEkrani, closeBox, openBox;
  Text goldText, cashText;
  Screen girisEkrani;
  Screen openFreeBoxEkrani, closedVideoBox, openedVideoBox;
  Text goldTextVideo, cashTextVideo;
  Screen openedVideoBox_FromMainMenu;
  Text goldTextVideo_FromMainMenu, cashTextVideo_FromMainMenu;

  void PrizeControl();
  void PrizeEkraniniAc();
  void OpenBox();
  void GetPrize();
  void AcceptFreeCase();
  void CancelFreeCase();
  void GetPrizeFree();
  void GetPrizeFree_FromMainMenu();
  // The box a timed video offer of the menu grants.
  void OpenFreeCase_FromMainMenu();
  // The bonus box, offered for a rewarded video.
  void OpenFreeCase();

  // The wins needed at box level `level` (0..3), or -1 outside.
  static int Target(int level);

  void Awake() override;
  void Start() override;

 private:
  static void DeclareHandlers(engine::MethodTable& t);
  static void Draw(int& gold, int& cash);
  void Pay(int gold, int cash);
  engine::Routine OfferBonus();
  engine::Routine MenuBox();
  bool drawn_ = false, bonusDrawn_ = false, menuDrawn_ = false;
};
