// The presenter of the timed rewards: every frame, while the spin screen has a usable clock, it writes
// the countdowns into IntegrationTimedRewards as "hh:mm:ss" (the hours, minutes and whole seconds left)
// or "SPIN READY!" / "RENT READY!"; it tells the spin screen whether the clock is usable ("No
// Connection !" when the fetch failed) and runs a small claim panel. SpinAl is a spin that was taken.
//
// Callers may rely on: Static() is the presenter created last on this client; it listens to the timed
// rewards' events only while enabled; a claim of an index outside the reward list claims nothing.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

class TimedRewardsInterface : public engine::Component {
  ENGINE_NAMED_METHODS(TimedRewardsInterface, engine::Component) {
    t.Add("OnClaimClick", &TimedRewardsInterface::OnClaimClick);
    t.Add("OnCloseClick", &TimedRewardsInterface::OnCloseClick);
    t.Add("OnResetClick", &TimedRewardsInterface::OnResetClick);
    t.Add("ClaimReward", &TimedRewardsInterface::ClaimReward);
  }

 public:
  using Screen = engine::Ref<engine::GameObject>;
  static TimedRewardsInterface* Static();

  Screen canvas, panelDebug;
  bool isDebug = false;
  engine::Ref<ui::Button> buttonClaim, buttonCloseReward;
  Screen panelReward;
  engine::Ref<ui::Label> textReward;
  engine::Ref<ui::Image> imageRewardMessage;
  Screen panelAvailableRewards, rewardsGroup;
  std::vector<Screen> rewardsUI;

  // "hh:mm:ss" of a time left in seconds (its hours, minutes and whole seconds).
  static std::string Clock(double seconds);

  void OnClaimClick();
  void OnCloseClick();
  void OnResetClick();
  void ClaimReward(int index);
  void SpinAl();

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void OnInitialize(bool error, const std::string& message);
};
