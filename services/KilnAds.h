// The game's rewarded-video facade: one method per use of a rewarded video, each showing the video
// through the advert manager and, only on its reward event, calling the reward operation of the screen
// or system that asked; the two advert waits that pace videos and interstitials; the readiness flag
// gostermeyeHazir that every video button tests first; and the interstitial shows of the respawn
// screen, the main menu and the end of a campaign level. The shared machinery is AdvertFacade's
// (AdvertFacade.h: creation, the frame step, the answer routine).
//
// Callers may rely on:
// - Static() is the first facade created on this client that still exists (scene 0 carries it; the
//   match HUD creates one when none exists); it lives across scene loads.
// - Each rewarded entry does nothing unless a rewarded ad is ready (it does not test gostermeyeHazir:
//   the buttons do). Its answer resets "GecisSayisi" to 0, calls its reward on true only, then sets the
//   waits, as the table of entries in KilnAds.cpp says; a reward reaches its target through the
//   target's singleton, and is skipped when that is gone at answer time. Cash and gold ids outside
//   0..3 grant nothing.
// - GecisReklamiGoster and VideoReklami_NonSkip show a loaded interstitial and then reset
//   "GecisSayisi" and both waits; VideoSkipableOnMainMenu shows one only once the interstitial wait is
//   below 0, and resets that wait and "GecisSayisi"; OyunSonuVideo resets "GecisSayisi" and the
//   interstitial wait. Without a loaded interstitial they do nothing.
// - GecisReklamiKontrol shows as GecisReklamiGoster when the saved "GecisSayisi" is above 0, else
//   stores one more; VideoZamani copies "GecisSayisi" into GecisSayisi and answers true.
#pragma once

#include "services/AdvertFacade.h"

class KilnAds : public AdvertFacade {
 public:
  static KilnAds* Static();

  // ---- rewarded entries -----------------------------------------------------------------------------
  void VideoReklami_RentInGame();
  void PlayForFreeUpgrade();
  // Cash: 100, 200, 400, 800 for ids 0 to 3 (the arsenal asks id 0).
  void ShowForGold(int gelenID);
  // Gold: 3, 5, 10, 15 for ids 0 to 3.
  void ShowForDiamond(int gelenID);
  void ShowForBox(int gelenID);
  void VideoReklami_Rent();
  void VideoReklami_Checkpoint();
  void VideoReklami_MoneyBag();
  void VideoReklami_HealthKit();
  void VideoReklami_Case();
  void VideoReklami_MoneyCase();
  void VideoReklami_Chance();
  void VideoReklami_Chance_1();
  void VideoGetDouble();
  void VideoMultiSon();

  // ---- interstitials --------------------------------------------------------------------------------
  void GecisReklamiKontrol();
  bool VideoZamani();
  void VideoSkipableOnMainMenu();

  // The cash and gold of a video by id; 0 outside 0..3.
  static int CashOf(int gelenID);
  static int GoldOf(int gelenID);

 protected:
  bool Register() override;
};
