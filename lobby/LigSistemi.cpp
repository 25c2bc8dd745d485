/*
 * Fills the opponent's card with a random name and flag, and switches three panel objects between
 * idle, searching and found. Searching draws the opponent while the card is hidden, so
 * SearchingBitir has a finished card to reveal and must come after it.
 */
#include "lobby/LigSistemi.h"

#include <algorithm>

#include "core/save/SaveManager.h"
#include "core/singletons/LastWoken.h"
#include "core/sound/SoundController.h"
#include "platform/engine/Random.h"

namespace {

void Show(const engine::Ref<engine::GameObject>& go, bool shown) {
  if (engine::GameObject* g = go.get()) g->SetActive(shown);
}

}  // namespace

LigSistemi* LigSistemi::Static() {
  return LastWoken<LigSistemi>::Get();
}

void LigSistemi::Awake() {
  LastWoken<LigSistemi>::Set(this);
}

void LigSistemi::RakipBul() {
  const int countries = std::min(kCountries, static_cast<int>(dostRakipUlkeIsimleri.size()));
  if (countries <= 0) return;
  // Stored before the name list is checked, so a country without names still changes rakipRandom
  // while the card keeps its old flag and name.
  rakipRandom = engine::Random::Range(0, countries);
  const std::vector<std::string>& names = dostRakipUlkeIsimleri[static_cast<std::size_t>(rakipRandom)].names;
  const int count = std::min(kNames, static_cast<int>(names.size()));
  if (count <= 0) return;
  const std::string& name = names[static_cast<std::size_t>(engine::Random::Range(0, count))];
  // The country table is separate from the name lists, so it needs its own check: an empty one has
  // no entry for any index to reach.
  if (ui::Sprite* flag = rakipBayrak.get(); flag && ulkeInfo && ulkeInfo->count() > 0) {
    flag->setSpriteName(
        ulkeInfo->spriteName.at(static_cast<std::size_t>(ulkeInfo->IndexOrZero(rakipRandom))));
  }
  SaveManager::SetString("rakip0", name);
  if (ui::Label* label = rakipIsim.get()) label->setText(name);
}

void LigSistemi::Searching() {
  Show(startToPlayGo, false);
  RakipBul();
  Show(searchingGO, true);
  Show(rakipGO, false);
}

void LigSistemi::SearchingBitir() {
  Show(searchingGO, false);
  Show(rakipGO, true);
  if (SoundController* sound = SoundController::Static()) sound->PlayRoundEnd();
}

void LigSistemi::Reset() {
  Show(startToPlayGo, true);
  Show(searchingGO, false);
  Show(rakipGO, false);
}
