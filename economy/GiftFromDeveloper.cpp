#include "economy/GiftFromDeveloper.h"

#include <string>

#include "core/singletons/LastWoken.h"
#include "core/sound/SoundController.h"

namespace {
void Click() {
  if (SoundController* s = SoundController::Static()) s->PlayClickSound();
}
}  // namespace

GiftFromDeveloper* GiftFromDeveloper::Static() {
  return LastWoken<GiftFromDeveloper>::Get();
}

void GiftFromDeveloper::Awake() {
  LastWoken<GiftFromDeveloper>::Set(this);
}

void GiftFromDeveloper::OpenDevGift() {
  if (ui::Label* l = giftAmountLabel.get()) l->setText(std::to_string(giftAmount));
  if (engine::GameObject* p = devGiftEkrani.get()) p->SetActive(true);
  Click();
}

void GiftFromDeveloper::GetDevGift() {
  if (engine::GameObject* p = devGiftEkrani.get()) p->SetActive(false);
  if (engine::GameObject* b = devGiftButton.get()) b->SetActive(false);
  Click();
}
