#include "player/BuyMenu.h"

void BuyMenu::ResetSelectedWeapons() {
  // Not built yet: the selections come with the buy menu.
}

void BuyMenu::ApplySelectedWeapons() {
  // Not built yet: equipping the saved selection comes with the buy menu.
}

void BuyMenu::ResetWeapons() {
  // Not built yet: the working lists come with the buy menu.
}

int BuyMenu::GetWeaponCost(int /*type*/) const {
  // Not built yet: the working lists and their prices come with the buy menu; no slot has a price.
  return -1;
}
