// The menu's country panel: the player taps a flag and the country index is stored under "UlkeInt";
// the menu flag and every slot of the nation-match line-up then show that flag (sprite named by the
// index in decimal).
//
// Callers may rely on: a stored index that names no country of the table shows flag 0. Every flag
// button calls BayrakSecNuvio; the pressed button (ui::EventContext's sender) is named by its index.
#pragma once

#include <memory>
#include <vector>

#include "core/language/UlkeInfo.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Material.h"
#include "platform/ui/Sprite.h"

class UlkeSecim : public engine::Component {
 public:
  ENGINE_NAMED_METHODS(UlkeSecim, engine::Component) {
    t.Add("UlkeSecimAc", &UlkeSecim::UlkeSecimAc);
    t.Add("BayrakSecNuvio", &UlkeSecim::BayrakSecNuvio);
    t.Add("BayrakGuncelle", &UlkeSecim::BayrakGuncelle);
  }

  static UlkeSecim* Static();

  engine::Ref<ui::Sprite> bayrakSprite;
  std::vector<engine::Ref<ui::Sprite>> nationOyuncuBayraklari;
  engine::Ref<engine::GameObject> girisPanelGO;
  engine::Ref<engine::GameObject> ulkeSecPanel;
  engine::Ref<engine::GameObject> statisticPanel;
  engine::Ref<engine::GameObject> perde;
  int ulkeInt = 0;
  // The country table; the shipped one when none is set. The other two are held for the scene.
  std::shared_ptr<const UlkeInfo> ulkeInfo;
  std::vector<std::shared_ptr<ui::Texture>> bayrakTextures;
  std::shared_ptr<ui::Material> armaMaterial;

  void Awake() override;
  void Start() override;
  void BayrakGuncelle();
  void OyuncuNationYerlestir(int index);
  void UlkeSecimAc();
  void BayrakSecNuvio();
};
