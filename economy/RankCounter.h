// The rank prize's accumulator: cash that grows by itself while the game runs, faster for a higher
// rank, collected from the menu (RankSystem). One counter per client, on its kept-alive object
// "RankCounter": a later one destroys its own object.
//
// Callers may rely on:
// - RankLevelHesapla re-reads "RankType" (the counter's current rank when absent) and sets the rate
//   added every 2 s: 1 below rank 3, 2 for 3..6, 3 for 7..10, 4 for 11..15, 5 for 16..20, 6 for 21..25;
//   a rank above 25 (or below 0) leaves the rate as it was.
// - Started, the counter reads "RankPrize" (100 when absent), adds the rate at once and then every 2 s
//   of game time, saving "RankPrize" each time. The prize has no upper bound but saturates at the int
//   range.
// - rankPrize is per client; the collects set it to 0 and save "RankPrize" = 0 at once.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

class RankCounter : public engine::Component {
 public:
  static constexpr const char* kObjectName = "RankCounter";
  static constexpr float kTickSeconds = 2.f;

  static RankCounter* instance();
  static thread_local int rankPrize;

  int rankType = 0;
  int rankLevel = 1;  // cash per tick

  void RankLevelHesapla();
  // Pays nothing: empties the prize in memory and in the store.
  static void Collected();

  void Awake() override;
  void Start() override;

 private:
  engine::Routine Tick();
};
