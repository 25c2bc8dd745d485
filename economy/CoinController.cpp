/*
 * Moves cash and gold through the save store and carries each new balance on to a static cache,
 * the backend and a label. Credits have their own paths, AddGold and CreditGold, because they also
 * start bursts and sparkles. Debits and reads share one path: Cash() or Gold() bundles what
 * belongs to a currency into a Purse, and Read, Debit and TryDebit work on that bundle. A change
 * reads the store first, then clamps, writes back and posts, so a stale cache cannot leak into a
 * balance.
 */
#include "economy/CoinController.h"

#include <climits>

#include "core/backend/QuayManager.h"
#include "core/save/SaveManager.h"
#include "core/singletons/LastWoken.h"
#include "core/sound/SoundController.h"

// Each thread has its own copy, 0 until a wallet method running on that thread fills it from the
// store.
thread_local int CoinController::totalCoin = 0;
thread_local int CoinController::totalGold = 0;

namespace {

constexpr const char* kCashKey = "TotalCoin";
constexpr const char* kGoldKey = "TotalGold";
constexpr const char* kCashCurrency = "GD";
constexpr const char* kGoldCurrency = "DD";

void SetLabel(const engine::Ref<ui::Label>& label, int value) {
  if (ui::Label* l = label.get()) l->setText(std::to_string(value));
}

// Restarts the effect: Stop and Clear come before Play so that a burst still running from an
// earlier credit begins again from nothing.
void Burst(const engine::Ref<engine::GameObject>& holder, const engine::Ref<audio::ParticleSystem>& effect) {
  if (engine::GameObject* go = holder.get()) go->SetActive(true);
  if (audio::ParticleSystem* p = effect.get()) {
    p->Stop();
    p->Clear();
    p->Play();
  }
}

}  // namespace

CoinController* CoinController::Static() {
  return LastWoken<CoinController>::Get();
}

void CoinController::Awake() {
  LastWoken<CoinController>::Set(this);
}

void CoinController::Start() {
  totalGold = SaveManager::GetInt(kGoldKey, 0);
  SetLabel(totalGemText, totalGold);
}

// Callers do their arithmetic in long long and narrow it here, because the int sum itself would
// overflow before any check. A balance of 2147483647 plus 1 arrives as 2147483648 and comes back
// as 2147483647.
int CoinController::Clamped(long long value) {
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

void CoinController::Post(const std::string& currency, int amount) {
  QuayManager::AddOrSubtractVirtualCurrency(currency, amount);
}

// ---- cash -------------------------------------------------------------------------------------------

void CoinController::AddGold(int gelenCoin) {
  PlayCashParticle();
  totalCoin = SaveManager::GetInt(kCashKey, 0);
  // The routine takes the balance from before the credit and adds the amount itself, so it must
  // get totalCoin before the next line raises it. With 100 stored and 25 credited it receives 100
  // and 25 and shows 125; started one line later it would show 150.
  StartRoutine(CoinAddText(totalCoin, gelenCoin));
  totalCoin = Clamped(static_cast<long long>(totalCoin) + gelenCoin);
  SaveManager::SetInt(kCashKey, totalCoin);
  Post(kCashCurrency, gelenCoin);
  StartRoutine(OdulSes(gelenCoin));
}

void CoinController::DecreaseGold(int gelenCoin) {
  Debit(Cash(), gelenCoin);
}

bool CoinController::TryDecreaseGold(int gelenCoin) {
  return TryDebit(Cash(), gelenCoin);
}

int CoinController::GetGold() {
  return Read(Cash());
}

// ---- gold -------------------------------------------------------------------------------------------

void CoinController::AddDiamond(int gelenGem) {
  CreditGold(gelenGem);
}

void CoinController::AddFacebookLoginGold(int gelenGem) {
  CreditGold(gelenGem);
}

// The one path for gold credits. Unlike AddGold it sets the label directly from the finished
// total, so the label has to come after the sum.
void CoinController::CreditGold(int amount) {
  PlayGoldParticle();
  totalGold = Clamped(static_cast<long long>(SaveManager::GetInt(kGoldKey, 0)) + amount);
  SaveManager::SetInt(kGoldKey, totalGold);
  Post(kGoldCurrency, amount);
  SetLabel(totalGemText, totalGold);
  StartRoutine(OdulSesGem(amount));
}

void CoinController::DecreaseDiamond(int gidenGold) {
  Debit(Gold(), gidenGold);
}

bool CoinController::TryDecreaseDiamond(int gidenGold) {
  return TryDebit(Gold(), gidenGold);
}

int CoinController::GetDiamond() {
  return Read(Gold());
}

// ---- both currencies --------------------------------------------------------------------------------

CoinController::Purse CoinController::Cash() {
  // The Purse points at the calling thread's cache and at this component's label, so use it at
  // once and do not keep it past the wallet's life.
  return Purse{kCashKey, kCashCurrency, &totalCoin, &totalCoinText};
}

CoinController::Purse CoinController::Gold() {
  return Purse{kGoldKey, kGoldCurrency, &totalGold, &totalGemText};
}

int CoinController::Read(const Purse& purse) {
  *purse.cache = SaveManager::GetInt(purse.key, 0);
  return *purse.cache;
}

void CoinController::Debit(const Purse& purse, int amount) {
  *purse.cache = Clamped(static_cast<long long>(SaveManager::GetInt(purse.key, 0)) - amount);
  SaveManager::SetInt(purse.key, *purse.cache);
  // The negation is done in long long because the lowest int has no positive counterpart in int;
  // its negation, 2147483648, is clamped to 2147483647.
  Post(purse.currency, Clamped(-static_cast<long long>(amount)));
  SetLabel(*purse.label, *purse.cache);
}

bool CoinController::TryDebit(const Purse& purse, int amount) {
  // The sign test comes first because subtracting a negative amount would raise the balance. Read
  // then refreshes the cache even when the debit is refused. With 50 stored, 51 is refused and 50
  // passes, leaving 0.
  if (amount < 0 || Read(purse) < amount) return false;
  Debit(purse, amount);
  return true;
}

// ---- effects ----------------------------------------------------------------------------------------

void CoinController::PlayCashParticle() {
  Burst(cashGO, cash);
}

void CoinController::PlayGoldParticle() {
  Burst(goldGO, gold);
}

engine::Routine CoinController::CoinAddText(int anlikCoin, int gelenCoin) {
  SetLabel(totalCoinText, Clamped(static_cast<long long>(anlikCoin) + gelenCoin));
  co_await engine::WaitSeconds(0.06f);
}

engine::Routine CoinController::OdulSes(int /*gelenOdul*/) {
  co_await Sparkle(false);
}

engine::Routine CoinController::OdulSesGem(int /*gelenOdul*/) {
  co_await Sparkle(true);
}

// Starts with one pause, and the last blink has no pause after it: 1 + 26 + 25 waits of 0.025 s
// make 1.3 s. The sprite and the sound player are looked up again after the waits, since either
// may disappear while the routine sleeps.
engine::Routine CoinController::Sparkle(bool gem) {
  const engine::Ref<ui::Sprite> sprite = gem ? odulEffectSpriteGem : odulEffectSprite;
  co_await engine::WaitSeconds(kBlinkSeconds);
  for (int i = 1; i <= kBlinks; ++i) {
    if (ui::Sprite* s = sprite.get()) s->setEnabled(true);
    if (SoundController* sound = SoundController::Static()) {
      if (gem) {
        sound->PlayGem();
      } else {
        sound->PlayOdul();
      }
    }
    co_await engine::WaitSeconds(kBlinkSeconds);
    if (ui::Sprite* s = sprite.get()) s->setEnabled(false);
    if (i < kBlinks) co_await engine::WaitSeconds(kBlinkSeconds);
  }
}

void CoinController::LoadDataFromWeb(int /*money*/) {}

void CoinController::LoadDataFromWebGold(int /*gold*/) {}
