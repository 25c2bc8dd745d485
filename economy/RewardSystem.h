// The per-match reward counters that the end-of-match payout prices: kills, double to five-kill streaks,
// headshot kills and wins, counted by the kill handlers and the kill combos during the match.
//
// Callers may rely on: Static() is the counter that started last on this client, nullptr before that
// and once it is gone (callers test it before use).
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
};
