// The graphics-quality settings of the menus and of the match's settings panel: the quality toggles and
// the saved quality.
//
// Callers may rely on: Instance() is the manager that woke last on this client, or nullptr (callers
// test it); ToogleUpdate turns the quality toggles to the saved quality.
#pragma once

#include "platform/engine/Component.h"

class GraphicManager : public engine::Component {
 public:
  static GraphicManager* Instance();

  void Awake() override;
  void ToogleUpdate();
};
