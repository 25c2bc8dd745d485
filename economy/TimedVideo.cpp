/*
 * Offers a rewarded video, locks it after the press and passes the turn along a chain of offers.
 * Start reads the saved press time, and Loop polls the lock and drives label and button.
 * IsChestReady is more than a query: it also sets siradaki on this offer and on the next, which
 * decides whose button may be enabled.
 */
#include "economy/TimedVideo.h"

#include <cmath>
#include <cstdio>

#include "core/save/SaveManager.h"
#include "platform/services/Device.h"
#include "services/KilnAds.h"

std::uint64_t TimedVideo::ReadTicks(const std::string& text) {
  // UINT64_MAX has 20 digits, so longer text cannot fit.
  if (text.empty() || text.size() > 20) return 0;
  std::uint64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return 0;
    const std::uint64_t digit = static_cast<std::uint64_t>(c - '0');
    // Tests before multiplying, so value never wraps: after 1844674407370955161 a digit 5 still
    // fits, a 6 gives 0.
    if (value > (UINT64_MAX - digit) / 10) return 0;
    value = value * 10 + digit;
  }
  return value;
}

std::string TimedVideo::SaveKey() const {
  // isGold wins over isDiamond, and isBox is not consulted; WatchVideo branches in the same order.
  const char* kind = isGold ? "LastVideoSaveGold" : isDiamond ? "LastVideoSaveDiamond" : "LastVideoSaveBox";
  return kind + std::to_string(id);
}

float TimedVideo::Remaining() const {
  const auto nowTicks = static_cast<std::uint64_t>(services::Device::Current().nowTicks());
  // Unsigned on purpose: a saved start later than the clock reads as long ago.
  const std::uint64_t elapsedMs = (nowTicks - lastVideoOpen) / 10000;
  // A tick is 100 ns, so 10000 make a millisecond: 20,000,000 ticks after the press, 2000 of 5000
  // ms are gone and 3 s remain.
  return (msToWait - static_cast<float>(elapsedMs)) / 1000.f;
}

std::string TimedVideo::Countdown(float seconds) {
  const long long whole = static_cast<long long>(seconds);
  const long long hours = whole / 3600;
  const long long s = static_cast<long long>(seconds - static_cast<float>(hours * 3600));
  char buf[48];
  std::snprintf(buf, sizeof buf, "%lld:%02lld:%02lld", hours, s / 60, s % 60);
  return buf;
}

bool TimedVideo::IsChestReady() {
  // Exactly 0 still counts as locked.
  if (Remaining() < 0.f) {
    if (ui::Label* l = videoTimer.get()) l->setText("WATCH!");
    // Offer 0 heads the chain and puts itself in line; the others get their turn from the offer
    // before them, which hands it on while locked and withdraws it once ready.
    if (id == 0) siradaki = true;
    if (TimedVideo* next = sonrakiTimedVideo.get()) next->siradaki = false;
    return true;
  }
  if (TimedVideo* next = sonrakiTimedVideo.get()) next->siradaki = true;
  siradaki = false;
  return false;
}

void TimedVideo::SetButton(bool on) {
  if (ui::Button* b = videoButton.get()) b->setIsEnabled(on);
}

void TimedVideo::Start() {
  lastVideoOpen = ReadTicks(SaveManager::GetString(SaveKey(), "0"));
  // Loop takes an enabled button as already offered and skips the lock check, so the button has to
  // start disabled.
  SetButton(false);
}

void TimedVideo::OnEnable() {
  StartRoutine(Loop());
}

engine::Routine TimedVideo::Loop() {
  co_await engine::NextFrame();  // the first pass after the offer's first frame read its key
  for (;;) {
    KilnAds* ads = KilnAds::Static();
    ui::Button* button = videoButton.get();
    if (!ads || !ads->gostermeyeHazir) {
      SetButton(false);
    } else if (button && button->isEnabled()) {
      // already offered
    } else if (IsChestReady()) {
      SetButton(siradaki);
      co_await engine::NextFrame();
    } else if (ui::Label* l = videoTimer.get()) {
      // The time is read again here and may have just dropped below 0; Countdown cuts -0.01 to
      // "0:00:00".
      l->setText(Countdown(Remaining()));
    }
    co_await engine::WaitSeconds(0.1f);
  }
}

void TimedVideo::WatchVideo() {
  // Not built yet: UI_Tutorial.FreeCoinTutorCompleted() (the menu's free-coin hint).
  lastVideoOpen = static_cast<std::uint64_t>(services::Device::Current().nowTicks());
  SetButton(false);
  siradaki = false;
  const std::string saved = std::to_string(lastVideoOpen);
  KilnAds* ads = KilnAds::Static();
  if (isGold) {
    if (ads) ads->ShowForGold(id);
    SaveManager::SetString(SaveKey(), saved);
  } else if (isDiamond) {
    if (ads) ads->ShowForDiamond(id);
    SaveManager::SetString(SaveKey(), saved);
  } else {
    SaveManager::SetString(SaveKey(), saved);
    if (ads) ads->ShowForBox(id);
  }
  // Puts the next offer in line at once instead of at this offer's next pass in Loop.
  if (TimedVideo* next = sonrakiTimedVideo.get()) next->siradaki = true;
}
