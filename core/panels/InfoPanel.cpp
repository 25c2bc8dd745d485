/*
 * Moves a scroll bar with an endless routine that steps sayac down and up, while Show rounds each
 * step and hands it to the bar.
 */
#include "core/panels/InfoPanel.h"

#include <cmath>

void InfoPanel::OnEnable() {
  StartRoutine(InfoPanelSayac());
}

void InfoPanel::Show() {
  // Steps of 0.05 summed in floats drift; the bar shows the stop they stand for.
  sayac = std::round(sayac * 20.f) / 20.f;
  if (_UIScrollBar) _UIScrollBar->setValue(sayac);
}

engine::Routine InfoPanel::InfoPanelSayac() {
  for (;;) {
    co_await engine::WaitSeconds(2.f);
    // Starting from exactly 1 keeps a run cut off midway from shifting the next one's stops at 0
    // and 0.5.
    sayac = 1.f;
    for (int i = 0; i < 20; ++i) {
      sayac -= 0.05f;
      co_await engine::WaitSeconds(0.025f);
      Show();
    }
    co_await engine::WaitSeconds(2.f);
    for (int i = 0; i < 10; ++i) {
      sayac += 0.05f;
      co_await engine::WaitSeconds(0.05f);
      Show();
    }
    co_await engine::WaitSeconds(2.f);
    for (int i = 0; i < 10; ++i) {
      sayac += 0.05f;
      co_await engine::WaitSeconds(0.05f);
      Show();
    }
    co_await engine::WaitSeconds(2.f);
  }
}
