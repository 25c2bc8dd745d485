/*
 * Switches an item's panels and collect button to match the state its controller assigns, and
 * passes a click back to that controller, which decides whether anything is collected.
 */
#include "economy/DailyGiftItem.h"

#include "economy/DailyGiftController.h"

namespace {
void Show(const engine::Ref<engine::GameObject>& go, bool shown) {
  if (engine::GameObject* g = go.get()) g->SetActive(shown);
}
}  // namespace

void DailyGiftItem::SetState(State s) {
  state = s;
  Show(GiftedPanel, s == State::Collected);
  Show(GiftedText, s == State::Collected);
  Show(GetGiftButton, s == State::Collectable);
  Show(LockedPanel, s == State::Waiting && UseLockedPanel);
}

void DailyGiftItem::OnClickGetGift() {
  if (DailyGiftController* c = controller.get()) c->GetGift();
}
