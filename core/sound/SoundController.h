// The player of interface and announcer sounds: every button plays its click through it, and the
// match, the arsenal and the menus play jingles, announcer lines and pick-up sounds through its Play
// family. Static() is the controller created last.
//
// Callers may rely on:
// - A one-shot sound never interrupts another: it plays on channel 0 unless channel 0 is playing, in
//   which case it plays on channel 1 (where sounds overlap freely); a missing clip or channel plays
//   nothing.
// - An index into a clip list (a combo number, the countdown) that the list does not hold plays
//   nothing; the countdown plays entries 2, 1, 0 and then stays silent.
// - The single-player music fades in steps of 0.01 every 0.01 s up to the saved volume or down to 0;
//   a new fade stops the running one, so two fades never fight.
// - The saved effect volume "Ses" (default 1) is read once when the controller starts and given to
//   every adjustable source.
#pragma once

#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"

class SoundController : public engine::Component {
 public:
  ENGINE_NAMED_METHODS(SoundController, engine::Component) { DeclarePlays(t); }

  static SoundController* Static();

  // ---- sources ------------------------------------------------------------------------------------
  std::vector<engine::Ref<audio::AudioSource>> audioSources;  // the two one-shot channels
  engine::Ref<audio::AudioSource> backgroundGameEnd;
  engine::Ref<audio::AudioSource> tiktok;
  engine::Ref<audio::AudioSource> carEngine;
  std::vector<engine::Ref<audio::AudioSource>> ayarlanacakKaynaklar;
  float kayitliVolume = 1.f;
  float backgroundSoundVolume = 1.f;

  // ---- clips --------------------------------------------------------------------------------------
  std::vector<audio::ClipRef> combolar;  // 8, by combo number
  std::vector<audio::ClipRef> kills;
  std::vector<audio::ClipRef> starts;
  std::vector<audio::ClipRef> sayac;  // 3 countdown clips
  int sayacInt = 2;
  audio::ClipRef clickSound, negative, ammoPickUp, armorPickUp, health, registerCash, rank, rankStarDown,
      casino, coinSeveral, odul, hitmarker, hitmarker_head, gem, openingCase, spray, tutor, kill, headShot,
      screenshot, upgrade, upgradeFailed, metalHit, equip, armory, victory, defeat, draw, roundEnd, lvlUp,
      time, firstBlood, hediye, spin, gameOver, zafer, coinHitSound, singleplayerEnd;

  // ---- volume and music ---------------------------------------------------------------------------
  void SesAyarlari(float volume);
  void PlaySingleplayerEndMusic();
  void BackgroundMusic_Singleplayer(bool play);
  void EndGameMusicPlay();
  void EndGameMusicStop();
  void TicTok();
  void TicTokSon();
  bool fading() const { return !fade_.done(); }

  // ---- channels -----------------------------------------------------------------------------------
  void swithAudioSources(const audio::ClipRef& clip);
  void swithAudioSourcesStop(const audio::ClipRef& clip);
  void playCoinHit();

  // ---- one-shot family ----------------------------------------------------------------------------
  void PlayClickSound() { swithAudioSources(clickSound); }
  void PlayNegative() { swithAudioSources(negative); }
  void PlayPickUpAmmo() { swithAudioSources(ammoPickUp); }
  void PlayPickUpArmor() { swithAudioSources(armorPickUp); }
  void PlayHealth() { swithAudioSources(health); }
  void PlayRegisterCash() { swithAudioSources(registerCash); }
  void PlayRank() { swithAudioSources(rank); }
  void PlayRankStartDown() { swithAudioSources(rankStarDown); }
  void PlayCasino() { swithAudioSources(casino); }
  void PlayCoinSeveral() { swithAudioSources(coinSeveral); }
  void PlayOdul() { swithAudioSources(odul); }
  void PlayHitMarker() { swithAudioSources(hitmarker); }
  void PlayHitMarker_Head() { swithAudioSources(hitmarker_head); }
  void PlayGem() { swithAudioSources(gem); }
  void PlayOpenCase() { swithAudioSources(openingCase); }
  void PlaySpray() { swithAudioSources(spray); }
  void PlayTutor() { swithAudioSources(tutor); }
  void PlayKillAnnouncer();
  void PlayStart();
  void PlayKill() { swithAudioSources(kill); }
  void PlayCombo(int n);
  void PlayHeadShot() { swithAudioSources(headShot); }
  void PlayScreenShot() { swithAudioSources(screenshot); }
  void PlayUpgrade() { swithAudioSources(upgrade); }
  void PlayUpgradeFailed() { swithAudioSources(upgradeFailed); }
  void PlayMetalHit() { swithAudioSources(metalHit); }
  void PlayEquip() { swithAudioSources(equip); }
  void PlayArmory() { swithAudioSources(armory); }
  void PlayVictory() { swithAudioSources(victory); }
  void PlayDefeat() { swithAudioSources(defeat); }
  void PlayDraw() { swithAudioSources(draw); }
  void PlayRoundEnd() { swithAudioSources(roundEnd); }
  void PlayLvlUp() { swithAudioSources(lvlUp); }
  void PlayTime() { swithAudioSources(time); }
  void PlaySarjorCikar(audio::ClipRef clip) { swithAudioSources(clip); }
  void PlaySarjorTak(audio::ClipRef clip) { swithAudioSources(clip); }
  void PlaySarjorKilit(audio::ClipRef clip) { swithAudioSources(clip); }
  void PlayFirstBlood() { swithAudioSources(firstBlood); }
  void PlayHediye() { swithAudioSources(hediye); }
  void PlaySpin() { swithAudioSources(spin); }
  void PlaySayac();
  void PlayGameOver();
  void PlayZafer();
  // Hooks that play nothing.
  void PlayGorevTamam() {}
  void PlayWin() {}
  void PlayLose() {}
  void PlaySlider() {}

  void Awake() override;
  void Start() override;

 private:
  static void DeclarePlays(engine::MethodTable& t);
  // Channel 0 unless it plays, then channel 1; null when the chosen channel is missing.
  audio::AudioSource* PickChannel() const;
  engine::Routine MusicFade(bool up);
  void ApplyMusicVolume();

  engine::RoutineHandle fade_;
};
