/*
 * Runs the country choice from opening the panel to showing the new flag. UlkeSecimAc swaps the
 * panels, and BayrakSecNuvio stores the pressed index and swaps them back. BayrakGuncelle then
 * reads the index from the save store, so start-up and a fresh choice take the same path to the
 * sprites.
 */
#include "core/language/UlkeSecim.h"

#include "core/save/SaveManager.h"
#include "core/singletons/LastWoken.h"
#include "core/sound/SoundController.h"
#include "platform/ui/EventContext.h"
#include "platform/ui/TweenScale.h"
#include "platform/util/NumberText.h"

UlkeSecim* UlkeSecim::Static() {
  return LastWoken<UlkeSecim>::Get();
}

namespace {
void Click() {
  if (SoundController* s = SoundController::Static()) s->PlayClickSound();
}
// An object that is not set is skipped, so a scene may leave out panels.
void Show(const engine::Ref<engine::GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}
}  // namespace

void UlkeSecim::Awake() {
  LastWoken<UlkeSecim>::Set(this);
}

void UlkeSecim::Start() {
  BayrakGuncelle();
}

void UlkeSecim::BayrakGuncelle() {
  const std::shared_ptr<const UlkeInfo> table = ulkeInfo ? ulkeInfo : UlkeInfo::Shipped();
  // A stored index comes from saved data: one that names no country shows the first flag.
  ulkeInt = table->IndexOrZero(SaveManager::GetInt("UlkeInt", 0));
  if (bayrakSprite) bayrakSprite->setSpriteName(std::to_string(ulkeInt));
  OyuncuNationYerlestir(ulkeInt);
}

// Shows one index in every slot that is set; the caller passes an index that has already been
// checked.
void UlkeSecim::OyuncuNationYerlestir(int index) {
  for (const auto& sprite : nationOyuncuBayraklari) {
    if (sprite) sprite->setSpriteName(std::to_string(index));
  }
}

void UlkeSecim::UlkeSecimAc() {
  Show(girisPanelGO, false);
  Show(statisticPanel, false);
  Show(ulkeSecPanel, true);
  Click();
}

void UlkeSecim::BayrakSecNuvio() {
  engine::GameObject* pressed = ui::EventContext::currentSender();
  if (!pressed) {
    engine::Debug::LogWarning("BayrakSecNuvio: no pressed flag button");
    return;
  }
  Show(perde, false);
  Click();
  engine::Debug::Log(pressed->name());
  // The button's name is the only source of the index: "12" selects country 12, and a name that is
  // no number stores nothing.
  const auto index = util::ParseInt(pressed->name());
  if (!index) {
    engine::Debug::LogError("BayrakSecNuvio: the flag button's name is not a country index: " +
                            pressed->name());
    return;
  }
  // Stored as parsed; the range check happens on reading, in BayrakGuncelle.
  SaveManager::SetInt("UlkeInt", *index);
  Show(ulkeSecPanel, false);
  Show(girisPanelGO, true);
  if (girisPanelGO) {
    if (auto* scaleIn = girisPanelGO->GetComponent<ui::TweenScale>()) {
      // Rewound first, so the scale-in plays from its start each time the panel returns.
      scaleIn->ResetToBeginning();
      scaleIn->PlayForward();
    }
  }
  // Must follow SetInt, because it takes the index from the store and not from this method.
  BayrakGuncelle();
}
