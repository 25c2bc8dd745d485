// The frame-rate label: it shows the fixed text "60 FPS" when it starts; the text never changes.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/ui/Label.h"

class FPSDisplay : public engine::Component {
 public:
  engine::Ref<ui::Label> fpsLabel;

  void Start() override {
    if (fpsLabel) fpsLabel->setText("60 FPS");
  }
};
