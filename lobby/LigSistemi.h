// The one-against-one search's fake opponent: the start area, the searching animation and the found
// opponent's card of the menu's one-against-one panel.
//
// Callers may rely on:
// - Static() is the panel created last on this client (set when it wakes), nullptr once it is gone.
// - RakipBul draws a country c uniformly from 0 to kCountries - 1 and a name k from 0 to kNames - 1,
//   shows entry c of the country table's flag sprites and name k of dostRakipUlkeIsimleri[c] on the
//   card and saves the name as "rakip0". With shorter lists than that (scene data) both draws stay
//   within what is there; with no country or no name nothing is drawn, shown or saved.
// - Searching: start area hidden, RakipBul, searching panel shown, card hidden. SearchingBitir:
//   searching panel hidden, card shown, the round-end sound. Reset: start area shown, the other two
//   hidden. The drawn country is only shown: nothing saves it.
#pragma once

#include <memory>
#include <vector>

#include "core/language/UlkeInfo.h"
#include "lobby/Names.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

class LigSistemi : public engine::Component {
 public:
  static constexpr int kCountries = 16;
  static constexpr int kNames = 20;

  static LigSistemi* Static();

  engine::Ref<engine::GameObject> startToPlayGo, searchingGO, rakipGO;
  std::vector<Names> dostRakipUlkeIsimleri;
  std::shared_ptr<const UlkeInfo> ulkeInfo;
  engine::Ref<ui::Label> oyuncuIsim, rakipIsim;
  engine::Ref<ui::Sprite> oyuncuBayrak, rakipBayrak;
  int rakipRandom = 0;

  void Awake() override;

  void RakipBul();
  void Searching();
  void SearchingBitir();
  void Reset();
};
