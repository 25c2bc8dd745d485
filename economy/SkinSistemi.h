// The arsenal's weapon skins and skin cases.
//
// Callers may rely on: Static() is the skin screen created last on this client, nullptr once it is
// gone.
#pragma once

#include "platform/engine/Component.h"

class SkinSistemi : public engine::Component {
 public:
  static SkinSistemi* Static();

  void Awake() override;

  // The skin case a rewarded video opens.
  void OpenCaseVideo();
};
