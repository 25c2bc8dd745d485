// The in-match buy menu on the match controller's object: rebuilds the loadout at every spawn and draws
// the buy window.
//
// Callers may rely on: buySection is the tab shown; the match controller opens the window on the
// first tab (Primary) and switches the component on exactly while its showBuyMenu flag is set.
// lastSelectedWeapon is the slot ApplySelectedWeapons switches to (1 primary, 2 secondary, 3 special);
// ApplySelectedWeapons is callable by name, so a spawn can delay it with Invoke.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/MethodTable.h"

class BuyMenu : public engine::Component {
  ENGINE_NAMED_METHODS(BuyMenu, engine::Component) {
    t.Add("ApplySelectedWeapons", &BuyMenu::ApplySelectedWeapons);
  }

 public:
  enum class BuySection { Primary = 0, Secondary = 1, Special = 2 };
  BuySection buySection = BuySection::Primary;  // the tab shown
  int lastSelectedWeapon = 1;

  // Clears the selections of the last life (a respawn without a change of side).
  void ResetSelectedWeapons();
  // Equips the selection on the local soldier and switches to lastSelectedWeapon.
  void ApplySelectedWeapons();
  // Rebuilds the working lists from the saved loadout (every respawn).
  void ResetWeapons();
  // The in-match price of the selected weapon of slot `type` (1 primary, 2 secondary, 3 special); -1
  // for any other type, and for every slot while no list has a price.
  int GetWeaponCost(int type) const;
};
