// RoomController: the local player's in-match cash, earned by kills and spent at buy spots and in the
// buy menu.
#include <algorithm>
#include <climits>

#include "match/RoomController.h"
#include "platform/engine/Routine.h"
#include "player/BuyMenu.h"

namespace {

// The sum is formed in long long, so it cannot overflow before the clamp brings it back into int
// range: INT_MAX plus 500 stays INT_MAX.
int Added(int cash, long long amount) {
  return static_cast<int>(std::clamp<long long>(cash + amount, INT_MIN, INT_MAX));
}

}  // namespace

// Values below -1 pay nothing. Otherwise -1 pays 500, 0 pays 150 and a positive value pays 100.
void RoomController::AddKillCash(int bodyPart) {
  if (bodyPart < -1) return;
  const int pay = bodyPart == -1 ? 500 : bodyPart == 0 ? 150 : 100;
  totalCash = Added(totalCash, pay);
}

void RoomController::SubstractCash(int type) {
  audio::AudioSource* source = audioSource.get();
  if (type == kAmmoRefillType) {
    if (totalCash < kAmmoRefillPrice) return;
    totalCash -= kAmmoRefillPrice;
    if (source) {
      source->Stop();
      source->clip = buySound;
      source->Play();
    }
    return;
  }
  // Without a menu the price becomes -1, the same as a negative cost from the menu, and either one
  // leaves without a charge or a sound.
  const BuyMenu* menu = bm.get();
  const int price = menu ? menu->GetWeaponCost(type) : -1;
  if (price < 0) return;
  totalCash = Added(totalCash, -static_cast<long long>(price));
  if (source) {
    source->clip = cashRegisterSound;
    source->Play();
  }
}

engine::Routine RoomController::WinnerCash() {
  co_await engine::WaitSeconds(kWinnerCashDelay);
  totalCash = Added(totalCash, kWinnerCash);
}
