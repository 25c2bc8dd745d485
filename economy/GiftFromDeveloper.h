// The developer-gift panel of the menu: the legacy web-database client sets giftAmount and shows the
// gift button when its server reports a gift (and credits the cash itself once the server confirms);
// this panel only shows the amount and hides itself. Neither operation pays anything.
// Static() is the panel created last on this client.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/ui/Label.h"

class GiftFromDeveloper : public engine::Component {
  ENGINE_NAMED_METHODS(GiftFromDeveloper, engine::Component) {
    t.Add("OpenDevGift", &GiftFromDeveloper::OpenDevGift);
    t.Add("GetDevGift", &GiftFromDeveloper::GetDevGift);
  }

 public:
  static GiftFromDeveloper* Static();

  engine::Ref<engine::GameObject> devGiftEkrani, devGiftButton;
  engine::Ref<ui::Label> giftAmountLabel;
  int giftAmount = 0;

  void OpenDevGift();
  void GetDevGift();

  void Awake() override;
};
