// The buttons of a replay-recording feature the game never finished: started, it hides the stop and
// play buttons; its three operations do nothing. Static() is the one created last on this client.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

class RecordYonetim : public engine::Component {
  ENGINE_NAMED_METHODS(RecordYonetim, engine::Component) {
    t.Add("StrimoStart", &RecordYonetim::StrimoStart);
    t.Add("StrimoStop", &RecordYonetim::StrimoStop);
    t.Add("StrimoPlay", &RecordYonetim::StrimoPlay);
  }

 public:
  static RecordYonetim* Static();

  engine::Ref<engine::GameObject> stopButton, playButton;

  // The recording feature has nothing behind these buttons.
  void StrimoStart() {}
  void StrimoStop() {}
  void StrimoPlay() {}

  void Awake() override;
  void Start() override;
};
