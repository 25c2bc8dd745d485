// One day of the daily-gift strip: waiting, collectable (its collect button shown) or collected (its
// gifted panel shown). OnClickGetGift asks the controller to collect.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/ui/Label.h"

class DailyGiftController;

class DailyGiftItem : public engine::Component {
  ENGINE_NAMED_METHODS(DailyGiftItem, engine::Component) {
    t.Add("OnClickGetGift", &DailyGiftItem::OnClickGetGift);
  }

 public:
  enum class State { Waiting, Collectable, Collected };

  engine::Ref<DailyGiftController> controller;
  engine::Ref<ui::Label> day, giftInfo;
  engine::Ref<engine::GameObject> GiftedPanel, GiftedText, GetGiftButton, LockedPanel;
  bool UseLockedPanel = false;
  State state = State::Waiting;

  void SetState(State s);
  void OnClickGetGift();
};
