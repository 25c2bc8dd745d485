/*
 * Shows and hides the gift panel and its button; each reference is tested first, so an unassigned
 * one skips just its own step.
 */
#include "economy/GiftFromDeveloper.h"

#include <string>

#include "core/singletons/LastWoken.h"
#include "core/sound/SoundController.h"

namespace {

void Click() {
  if (SoundController* sound = SoundController::Static()) sound->PlayClickSound();
}

}  // namespace

GiftFromDeveloper* GiftFromDeveloper::Static() {
  return LastWoken<GiftFromDeveloper>::Get();
}

void GiftFromDeveloper::Awake() {
  LastWoken<GiftFromDeveloper>::Set(this);
}

void GiftFromDeveloper::OpenDevGift() {
  // Filled at opening only, so a giftAmount changed while the panel is up shows at the next
  // opening.
  if (giftAmountLabel) giftAmountLabel->setText(std::to_string(giftAmount));
  if (devGiftEkrani) devGiftEkrani->SetActive(true);
  Click();
}

void GiftFromDeveloper::GetDevGift() {
  if (devGiftEkrani) devGiftEkrani->SetActive(false);
  if (devGiftButton) devGiftButton->SetActive(false);
  Click();
}
