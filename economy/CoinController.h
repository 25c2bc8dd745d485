// The wallet of the game's two currencies: cash in the save key "TotalCoin" (mirrored to the backend
// currency "GD") and gold in "TotalGold" (mirrored to "DD"). Every menu-side credit and debit goes
// through it. The names keep the game's older vocabulary: methods that say Gold act on cash, methods
// that say Diamond or Gem act on gold.
//
// Callers may rely on:
// - The save store is the only truth for both balances. Every operation re-reads its balance from the
//   store, applies the change, writes it back at once and refreshes the static cache (totalCoin or
//   totalGold), so a balance another Part wrote directly is the starting point of the next call.
// - Every change is posted to the backend as a signed amount (credit positive, debit negative); the
//   backend client posts nothing for 0 and nothing unless the login is an own account or social.
// - The raw debits (DecreaseGold, DecreaseDiamond) have no floor: a debit larger than the balance
//   stores a negative balance. TryDecreaseGold and TryDecreaseDiamond are the checked debits: they
//   refuse (false, nothing changed, nothing posted) a negative amount or one above the balance, and
//   an exact balance debits to 0.
// - Balances saturate at the limits of a 32-bit int instead of wrapping.
// - A cash credit plays the cash burst, shows the new balance on the cash label at once and blinks
//   the cash sparkle 26 times (0.025 s on, 0.025 s off, about 1.3 s) with the reward sound on each
//   blink; a gold credit does the same with the gold burst, label, sparkle and the gem sound. Debits
//   play nothing. Two quick credits run two sparkles side by side. A missing sprite, burst or sound
//   player skips only that step.
// - When the wallet starts it shows the stored gold on the gold label; the cash label changes only
//   through cash operations.
// - Static() is the wallet created last on this client, nullptr once it is gone.
#pragma once

#include <string>

#include "platform/audio/ParticleSystem.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

class CoinController : public engine::Component {
 public:
  static CoinController* Static();

  // The balances as last read or written by the wallet.
  static thread_local int totalCoin;
  static thread_local int totalGold;

  engine::Ref<ui::Label> totalCoinText;
  engine::Ref<ui::Label> totalGemText;
  engine::Ref<ui::Sprite> odulEffectSprite;     // cash reward sparkle
  engine::Ref<ui::Sprite> odulEffectSpriteGem;  // gold reward sparkle
  engine::Ref<engine::GameObject> cashGO;
  engine::Ref<audio::ParticleSystem> cash;
  engine::Ref<engine::GameObject> goldGO;
  engine::Ref<audio::ParticleSystem> gold;

  // ---- cash -------------------------------------------------------------------------------------
  void AddGold(int gelenCoin);
  void DecreaseGold(int gelenCoin);
  bool TryDecreaseGold(int gelenCoin);
  int GetGold();

  // ---- gold -------------------------------------------------------------------------------------
  void AddDiamond(int gelenGem);
  // The social-login reward's credit: the same steps as AddDiamond.
  void AddFacebookLoginGold(int gelenGem);
  void DecreaseDiamond(int gidenGold);
  bool TryDecreaseDiamond(int gidenGold);
  int GetDiamond();

  // ---- effects ----------------------------------------------------------------------------------
  void PlayCashParticle();
  void PlayGoldParticle();
  engine::Routine CoinAddText(int anlikCoin, int gelenCoin);
  engine::Routine OdulSes(int gelenOdul);
  engine::Routine OdulSesGem(int gelenOdul);

  // Balances the legacy web client downloaded; they are dropped.
  void LoadDataFromWeb(int money);
  void LoadDataFromWebGold(int gold);

  // Seconds a sparkle stays on or off; blinks per sparkle.
  static constexpr float kBlinkSeconds = 0.025f;
  static constexpr int kBlinks = 26;

  void Awake() override;
  void Start() override;

 private:
  // One currency: its save key, backend code, cache and label.
  struct Purse {
    const char* key;
    const char* currency;
    int* cache;
    engine::Ref<ui::Label>* label;
  };
  Purse Cash();
  Purse Gold();
  static int Clamped(long long value);
  static void Post(const std::string& currency, int amount);
  static int Read(const Purse& purse);
  static void Debit(const Purse& purse, int amount);
  static bool TryDebit(const Purse& purse, int amount);
  void CreditGold(int amount);
  // The blink of one sparkle: `gem` picks the gold sparkle and the gem sound.
  engine::Routine Sparkle(bool gem);
};
