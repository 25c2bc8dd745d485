// The in-match buy menu on the match controller's object: rebuilds the loadout at every spawn and draws
// the buy window.
//
// Callers may rely on: buySection is the tab shown; the match controller opens the window on the
// first tab (Primary) and switches the component on exactly while its showBuyMenu flag is set.
#pragma once

#include "platform/engine/Component.h"

class BuyMenu : public engine::Component {
 public:
  enum class BuySection { Primary = 0, Secondary = 1, Special = 2 };
  BuySection buySection = BuySection::Primary;  // the tab shown
};
