// The win box of the main menu: it opens after a number of won matches and pays a little gold and
// cash; it also opens the boxes that rewarded videos grant.
//
// Callers may rely on: Static() is the box created last on this client, nullptr once it is gone.
#pragma once

#include "platform/engine/Component.h"

class BoxPrizeSystem : public engine::Component {
 public:
  static BoxPrizeSystem* Static();

  void Awake() override;

  // The box a timed video offer of the menu grants.
  void OpenFreeCase_FromMainMenu();
  // The second box, offered for a rewarded video.
  void OpenFreeCase();
};
