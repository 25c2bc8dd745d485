// The local player's kill combos: kills since the last respawn turned into banners, announcer sounds,
// statistics, reward counters and quest progress. The copy on the owner's soldier is the live one; the
// soldier switches it off on remote copies.
//
// Callers may rely on: comboSayisi is the count of kills since the last respawn; headShotAktif is whether
// the kill being counted was a headshot (the kill handlers set it just before ComboCheck).
#pragma once

#include "platform/engine/Component.h"

class ComboManager : public engine::Component {
 public:
  static thread_local bool headShotAktif;

  int comboSayisi = 0;

  // Counts one kill of the local player.
  void ComboCheck();
};
