/*
 * Connects the countdowns of TimedRewards with the spin screen and the claim panel. OnInitialize
 * switches the screen on or off by the result of the clock fetch, and Update then copies the
 * countdowns as text into IntegrationTimedRewards each frame. Claims from a click, a reward tile
 * or SpinAl end in ClaimReward, which restarts the countdown and fills the reward message. The
 * other components are looked up anew on each use and may be absent.
 */
#include "economy/TimedRewardsInterface.h"

#include <cmath>
#include <cstdio>

#include "core/singletons/LastWoken.h"
#include "economy/IntegrationTimedRewards.h"
#include "economy/SpinReward.h"
#include "economy/TimedRewards.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"

namespace {

void Show(const TimedRewardsInterface::Screen& s, bool shown) {
  if (engine::GameObject* go = s.get()) go->SetActive(shown);
}

void Interactable(const engine::Ref<ui::Button>& b, bool on) {
  if (ui::Button* button = b.get()) button->setIsEnabled(on);
}

}  // namespace

TimedRewardsInterface* TimedRewardsInterface::Static() {
  return LastWoken<TimedRewardsInterface>::Get();
}

void TimedRewardsInterface::Awake() {
  LastWoken<TimedRewardsInterface>::Set(this);
  // The canvas stays hidden until OnInitialize reports a usable clock; after a failed fetch it is
  // not shown.
  Show(canvas, false);
  Show(panelDebug, isDebug);
}

void TimedRewardsInterface::Start() {
  TimedRewards* timed = TimedRewards::instance();
  // Tiles are built only when there is a choice. The default list has the single entry "Spin",
  // which OnClaimClick claims without opening the panel.
  if (timed && timed->rewards.size() >= 2 && rewardsGroup) {
    for (std::size_t i = 0; i < timed->rewards.size(); ++i) {
      const Reward& r = timed->rewards[i];
      engine::GameObject* tile =
          engine().CreateGameObject("Reward" + std::to_string(i), &rewardsGroup->transform());
      std::string text = r.unit;
      // An amount below 1 is left out of the text, so such a reward shows its unit alone.
      if (r.reward >= 1) text += " " + std::to_string(r.reward);
      engine().CreateGameObject("Text", &tile->transform())->AddComponent<ui::Label>()->setText(text);
      auto* button = tile->AddComponent<ui::Button>();
      // The click handler belongs to the tile's button and can outlive the presenter, so it holds
      // a Ref and checks it before use.
      engine::Ref<TimedRewardsInterface> self(this);
      const int index = static_cast<int>(i);
      button->AddOnClick([self, index] {
        if (TimedRewardsInterface* p = self.get()) {
          Show(p->panelAvailableRewards, false);
          p->ClaimReward(index);
        }
      });
      rewardsUI.emplace_back(tile);
    }
  }
  // Disabled until onCanClaim arrives or OnResetClick enables it.
  Interactable(buttonClaim, false);
  Show(panelAvailableRewards, false);
}

void TimedRewardsInterface::OnEnable() {
  // The handlers capture this, so OnDisable has to remove each of them; an event subscribed here
  // needs its counterpart there.
  DailyRewardsCore::onInitialize.Subscribe(
      [this](bool error, std::string message) { OnInitialize(error, message); }, this);
  TimedRewards::onCanClaim.Subscribe([this] { Interactable(buttonClaim, true); }, this);
  TimedRewards::onCanClaimWeapon.Subscribe([] { engine::Debug::Log("Rent Suresi Bitti"); }, this);
}

void TimedRewardsInterface::OnDisable() {
  DailyRewardsCore::onInitialize.UnsubscribeOwner(this);
  TimedRewards::onCanClaim.UnsubscribeOwner(this);
  TimedRewards::onCanClaimWeapon.UnsubscribeOwner(this);
}

void TimedRewardsInterface::OnInitialize(bool error, const std::string& /*message*/) {
  SpinReward* spin = SpinReward::Static();
  if (error) {
    if (spin) spin->internetDurum = false;
    // This text stays on screen because Update returns early while internetDurum is false.
    if (IntegrationTimedRewards* i = IntegrationTimedRewards::Static()) i->timeString = "No Connection !";
    return;
  }
  Show(canvas, true);
  if (spin) spin->internetDurum = true;
}

std::string TimedRewardsInterface::Clock(double seconds) {
  // Fractions are cut and negative times count as 0: 3725.8 becomes 3725 and reads "01:02:05".
  const long long whole = seconds > 0.0 ? static_cast<long long>(std::floor(seconds)) : 0;
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", whole / 3600 % 24, whole / 60 % 60, whole % 60);
  return buf;
}

void TimedRewardsInterface::Update() {
  SpinReward* spin = SpinReward::Static();
  IntegrationTimedRewards* out = IntegrationTimedRewards::Static();
  TimedRewards* timed = TimedRewards::instance();
  // internetDurum becomes true in OnInitialize, which TimedRewards calls without an error only
  // after restoring the countdowns.
  if (!spin || !spin->internetDurum || !out || !timed || !timed->isInitialized) return;
  // Either a finished timer or a set canClaim means ready, so the text does not depend on which of
  // the two components updates first in a frame.
  if (timed->timer > 0.0 && !timed->canClaim) {
    out->timeString = Clock(timed->timer);
    out->spinHazir = false;
  } else {
    out->spinHazir = true;
    out->timeString = "SPIN READY!";
  }
  out->timeString_Weapon =
      timed->timer_Weapon > 0.0 && !timed->canClaim_Weapon ? Clock(timed->timer_Weapon) : "RENT READY!";
}

void TimedRewardsInterface::OnClaimClick() {
  // Switched off before the claim, so a second click cannot claim again; onCanClaim switches it
  // back on when the next countdown ends.
  Interactable(buttonClaim, false);
  TimedRewards* timed = TimedRewards::instance();
  if (!timed) return;
  if (timed->rewards.size() == 1) {
    ClaimReward(0);
  } else {
    Show(panelAvailableRewards, true);
  }
}

void TimedRewardsInterface::OnCloseClick() {
  Show(panelAvailableRewards, false);
  Show(panelReward, false);
}

void TimedRewardsInterface::ClaimReward(int index) {
  TimedRewards* timed = TimedRewards::instance();
  const Reward* reward = timed ? timed->GetReward(index) : nullptr;
  // Covers both a missing TimedRewards and an index outside the list, before the countdown is
  // touched.
  if (!reward) return;
  timed->ClaimReward(index);
  Show(panelReward, true);
  if (ui::Image* image = imageRewardMessage.get()) image->setTexture(reward->sprite);
  if (ui::Label* text = textReward.get()) {
    text->setText(reward->reward >= 1 ? "You got " + std::to_string(reward->reward) + " " + reward->unit + "!"
                                      : "You got " + reward->unit + "!");
  }
}

void TimedRewardsInterface::OnResetClick() {
  if (TimedRewards* timed = TimedRewards::instance()) timed->Reset();
  Interactable(buttonClaim, true);
}

void TimedRewardsInterface::SpinAl() {
  // Reward 0 stands for the spin itself; claiming it restarts the countdown before the spin screen
  // is told through SpinBekle.
  ClaimReward(0);
  if (SpinReward* spin = SpinReward::Static()) spin->SpinBekle();
}
