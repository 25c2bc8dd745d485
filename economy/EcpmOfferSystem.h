// The menu's eCPM offer: a small free-cash offer shown only while the loaded rewarded advert is worth
// showing (its whole-number eCPM above 1 and ready), a loading state while a rewarded load is in
// flight, hidden otherwise. A watched video pays fixReward cash. It talks to ADSManager directly, so
// the facade's waits neither gate nor follow it.
//
// Callers may rely on: the state is checked every 0.5 s from the start; ShowVideo does nothing without a
// loaded advert (and sends no analytics event), otherwise sends "Ecpm Ads Clicked" and shows it; the
// reward pays once per show, an answer of false (a late load failure included) pays nothing. The press
// does not check the eCPM again.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Label.h"

class EcpmOfferSystem : public engine::Component {
  ENGINE_NAMED_METHODS(EcpmOfferSystem, engine::Component) {
    t.Add("ShowVideo", &EcpmOfferSystem::ShowVideo);
  }

 public:
  engine::Ref<engine::GameObject> freeCoinOffer, readyOffer, loadingOffer;
  engine::Ref<ui::Label> coinText;
  int rewardMultiplier = 100;
  int fixReward = 300;

  void ShowVideo();
  void CheckEcpmRewardedReady();

  void Start() override;

 private:
  engine::Routine Loop();
};
