// One dialog of the dialog system's pool: a title, a body and up to three buttons.
//
// Callers may rely on: Close() frees the dialog for reuse and hides it; a dialog is showing exactly
// while isUseable is false. The dialog system fills and binds it (DialogSystem.h).
#pragma once

#include "platform/engine/Engine.h"
#include "platform/ui/Label.h"

class Dialog : public engine::Component {
 public:
  engine::Ref<ui::Label> Title;
  engine::Ref<ui::Label> Body;
  engine::Ref<ui::Label> Button1Text;
  engine::Ref<ui::Label> Button2Text;
  engine::Ref<ui::Label> Button3Text;
  engine::Ref<engine::GameObject> Button1;  // each carries a ui::Button
  engine::Ref<engine::GameObject> Button2;
  engine::Ref<engine::GameObject> Button3;
  bool isUseable = true;

  void Close();
};
