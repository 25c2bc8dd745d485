// The in-match buy menu on the match controller's object: rebuilds the loadout at every spawn and draws
// the buy window. The match controller switches it on and off and opens it on its first tab.
// Not built yet beyond that tab field (docs/match.md).
#pragma once

#include "platform/engine/Component.h"

class BuyMenu : public engine::Component {
 public:
  enum class BuySection { Primary = 0, Secondary = 1, Special = 2 };
  BuySection buySection = BuySection::Primary;  // the tab shown
};
