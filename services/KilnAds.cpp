#include "services/KilnAds.h"

KilnAds* KilnAds::Static() {
  // Not built yet: the facade's creation step registers the live instance.
  return nullptr;
}

void KilnAds::VideoReklami_Rent() {
  // Not built yet: show the rewarded video and call SilahSecim::Rent on its reward.
}

void KilnAds::ShowForGold(int /*gelenID*/) {
  // Not built yet: show the rewarded video and credit the id's cash on its reward.
}
