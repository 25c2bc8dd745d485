// The small guarded widget writes the match HUD and the scoreboard make everywhere: a widget that is not
// set (or is gone) is left alone, as the HUD's contract says.
#pragma once

#include <string>

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/TweenPlayer.h"
#include "platform/ui/Widget.h"

class HudWidgets {
 public:
  static void Show(const engine::Ref<engine::GameObject>& go, bool show) {
    if (engine::GameObject* g = go.get()) g->SetActive(show);
  }
  // Shows or hides the object that carries a widget.
  template <class W>
  static void ShowOwner(const engine::Ref<W>& widget, bool show) {
    if (W* w = widget.get()) w->gameObject().SetActive(show);
  }
  static bool Shown(const engine::Ref<engine::GameObject>& go) {
    const engine::GameObject* g = go.get();
    return g && g->activeSelf();
  }
  static void SetText(const engine::Ref<ui::Label>& label, std::string text) {
    if (ui::Label* l = label.get()) l->setText(std::move(text));
  }
  static void SetValue(const engine::Ref<ui::ProgressBar>& bar, float value) {
    if (ui::ProgressBar* b = bar.get()) b->setValue(value);
  }
  static void SetColor(const engine::Ref<ui::Label>& label, const ui::Color& color) {
    if (ui::Label* l = label.get()) l->setColor(color);
  }
  static void Enable(const engine::Ref<engine::Camera>& camera, bool on) {
    if (engine::Camera* c = camera.get()) c->setEnabled(on);
  }
  // Enables an animation and plays it again from its start.
  static void Restart(ui::TweenPlayer* tween) {
    if (!tween) return;
    tween->setEnabled(true);
    tween->ResetToBeginning();
    tween->PlayForward();
  }
  template <class Tween>
  static void Restart(const engine::Ref<Tween>& tween) {
    Restart(tween.get());
  }
  // Restarts the animation of kind Tween on an object (a banner's pop or fade), if it has one.
  template <class Tween>
  static void RestartOn(engine::GameObject* go) {
    if (go) Restart(go->GetComponent<Tween>());
  }
};
