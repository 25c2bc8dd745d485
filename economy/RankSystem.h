// The menu's rank-prize panel: the rank icon, the prize labels, the collect button (enabled from 50),
// the prize screen with its own collect and its double collect after a rewarded video.
//
// Callers may rely on:
// - Every second the collect button is enabled exactly when the prize is at least 50 and both labels
//   show it; only the icon "RankLevel" is shown (none when the saved index is outside the icons).
// - A collect pays the prize (twice after a video's reward) through the wallet and empties it in memory
//   and in the store at once, so a quit right after cannot pay it again. A video answering false, or
//   answering true a second time, pays nothing.
#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

class RankSystem : public engine::Component {
  ENGINE_NAMED_METHODS(RankSystem, engine::Component) {
    t.Add("RankEkraniAc", &RankSystem::RankEkraniAc);
    t.Add("GetRankPrize", &RankSystem::GetRankPrize);
    t.Add("ShowVideo", &RankSystem::ShowVideo);
  }

 public:
  using Screen = engine::Ref<engine::GameObject>;
  static constexpr int kCollectFrom = 50;

  std::vector<Screen> ranks;
  Screen perde, rankCashEkrani, girisEkrani;
  engine::Ref<ui::Label> cashText_Menu, cashText;
  engine::Ref<ui::Button> collectButton_Menu;
  int rankType = 0;

  void RankEkraniAc();
  void GetRankPrize();
  void ShowVideo();
  // The once-a-second refresh of the button, the labels and the icon.
  void Refresh();

  void Start() override;

 private:
  void Pay(int factor);
  engine::Routine Loop();
};
