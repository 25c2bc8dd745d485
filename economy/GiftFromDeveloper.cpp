#include "economy/GiftFromDeveloper.h"

#include "core/singletons/LastWoken.h"

GiftFromDeveloper* GiftFromDeveloper::Static() {
  return LastWoken<GiftFromDeveloper>::Get();
}

void GiftFromDeveloper::Awake() {
  LastWoken<GiftFromDeveloper>::Set(this);
}

void GiftFromDeveloper::OpenDevGift() {
  // Not built yet: the gift panel shown with its amount and the click sound (the menu's small panels)
}

void GiftFromDeveloper::GetDevGift() {
  // Not built yet: the gift panel and button hidden with the click sound (the menu's small panels)
}
