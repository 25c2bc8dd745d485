#include "player/BuyMenu.h"

void BuyMenu::ResetSelectedWeapons() {
  // Not built yet: the selections come with the buy menu.
}

void BuyMenu::ApplySelectedWeapons() {
  // Not built yet: equipping the saved selection comes with the buy menu.
}
