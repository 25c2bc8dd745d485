// The match's reward counters: kills, double to five-kill streaks, headshot kills and victories of the
// local player in the current match, which the end-of-match payout prices into cash.
//
// It sits on the match HUD's root object ("GameManager/UI Root" of a map scene), switched off there
// until the HUD's hand-over switches it on once the map scene has started, so each match scene has a
// fresh one with counters at 0.
//
// Callers may rely on:
// - Static() is the component that started last on this client (set in Start), nullptr before any has
//   started and once it is gone. The kill and combo handlers add to the first six counters directly;
//   nothing adds to victorySayisi.
// - RewardResetle sets all seven counters to 0 and saves "ToplananEXP" = 0.
#pragma once

#include "platform/engine/Component.h"

class RewardSystem : public engine::Component {
 public:
  static RewardSystem* Static();

  int killSayisi = 0;
  int doubleSayisi = 0;
  int tripleSayisi = 0;
  int quadroSayisi = 0;
  int pentaSayisi = 0;
  int headshotSayisi = 0;
  int victorySayisi = 0;

  void Start() override;
  void RewardResetle();
};
