// The screen that tells the player the account is flagged as a cheater, and its two buttons.
//
// Callers may rely on: Static() is the component created last on this client (set at creation),
// nullptr once it is gone. OpenCheaterEkrani plays the click and shows the screen; CheatKabul plays the
// click and hides it (the web database's acceptance is VornakDataBase::CheatKabul).
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

class CheatControl : public engine::Component {
 public:
  ENGINE_NAMED_METHODS(CheatControl, engine::Component) {
    t.Add("OpenCheaterEkrani", &CheatControl::OpenCheaterEkrani);
    t.Add("CheatKabul", &CheatControl::CheatKabul);
  }

  static CheatControl* Static();

  engine::Ref<engine::GameObject> cheaterEkrani;

  void Awake() override;
  void OpenCheaterEkrani();
  void CheatKabul();
};
