// A panel of information text that scrolls by itself: while its object is active it moves the scroll
// bar from one end to the other and back in steps of 0.05, resting at each stop.
//
// Callers may rely on: each enable starts one InfoPanelSayac routine, which ends when the object is
// deactivated; one cycle lasts 9.5 s: 2 s rest, down from 1 to 0 in 20 steps of 0.025 s, 2 s rest, up
// to 0.5 in 10 steps of 0.05 s, 2 s rest, up to 1 in 10 more, 2 s rest, then the routine starts
// afresh (so the panel rests 4 s at 1). sayac keeps its value while the object is inactive. A missing
// scroll bar leaves only sayac moving.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/ui/ScrollBar.h"

class InfoPanel : public engine::Component {
 public:
  float sayac = 1.f;
  engine::Ref<ui::ScrollBar> _UIScrollBar;

  void OnEnable() override;
  engine::Routine InfoPanelSayac();

 private:
  void Show();
};
