// The developer-gift panel of the menu: the button that announces a gift, the panel with the amount,
// and the amount in cash that the legacy web database announced.
//
// Callers may rely on: Static() is the panel created last on this client (set at creation), nullptr
// once it is gone. The web-database client sets giftAmount and shows devGiftButton when its server
// announces a gift, and pays the gift itself once the server confirms it.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/ui/Label.h"

class GiftFromDeveloper : public engine::Component {
 public:
  ENGINE_NAMED_METHODS(GiftFromDeveloper, engine::Component) {
    t.Add("OpenDevGift", &GiftFromDeveloper::OpenDevGift);
    t.Add("GetDevGift", &GiftFromDeveloper::GetDevGift);
  }

  static GiftFromDeveloper* Static();

  engine::Ref<engine::GameObject> devGiftEkrani;  // the gift panel
  engine::Ref<engine::GameObject> devGiftButton;  // the menu button that announces a gift
  engine::Ref<ui::Label> giftAmountLabel;
  int giftAmount = 0;  // cash

  void Awake() override;
  // The menu's gift button: the amount label shows giftAmount, the panel shows, click sound.
  void OpenDevGift();
  // The panel's collect button: the panel and the gift button go, click sound. Neither pays: the
  // web-database client pays once its server confirms (the menu binds the collect button to both).
  void GetDevGift();
};
