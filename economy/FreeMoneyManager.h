// A chain of four timed video offers (timedVideoScript_0 .. _3): every 0.1 s, while offer 0 is in
// line, offers 1 to 3 are taken out of line and disabled, so the player always starts the chain at
// offer 0. Instance() is the manager created last on this client.
#pragma once

#include "economy/TimedVideo.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

class FreeMoneyManager : public engine::Component {
 public:
  static FreeMoneyManager* Instance();

  engine::Ref<TimedVideo> timedVideoScript_0, timedVideoScript_1, timedVideoScript_2, timedVideoScript_3;
  engine::Ref<engine::GameObject> interstitialGO;

  void Awake() override;
  void Start() override;

 private:
  engine::Routine Hold();
};
