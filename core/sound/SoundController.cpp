/*
 * Sends sound requests to two shared one-shot channels and separately drives the end-of-game
 * music. The Play methods choose a clip, PickChannel chooses the source, and swithAudioSources
 * joins the two. Start loads the saved volume into kayitliVolume, which later serves as the
 * ceiling for music fades. The music methods share backgroundSoundVolume: the fade routine steps
 * it, and ApplyMusicVolume copies it to the source.
 */
#include "core/sound/SoundController.h"

#include "core/save/SaveManager.h"
#include "core/singletons/LastWoken.h"
#include "core/util/Extension.h"

SoundController* SoundController::Static() {
  return LastWoken<SoundController>::Get();
}

// Gives the methods text names through which the engine's method table can reach them. A Play
// method that is added or renamed needs its entry changed here too, because the strings are not
// derived from the code.
void SoundController::DeclarePlays(engine::MethodTable& t) {
  using S = SoundController;
  t.Add("PlayClickSound", &S::PlayClickSound);
  t.Add("PlayNegative", &S::PlayNegative);
  t.Add("PlayPickUpAmmo", &S::PlayPickUpAmmo);
  t.Add("PlayPickUpArmor", &S::PlayPickUpArmor);
  t.Add("PlayHealth", &S::PlayHealth);
  t.Add("PlayRegisterCash", &S::PlayRegisterCash);
  t.Add("PlayRank", &S::PlayRank);
  t.Add("PlayRankStartDown", &S::PlayRankStartDown);
  t.Add("PlayCasino", &S::PlayCasino);
  t.Add("PlayCoinSeveral", &S::PlayCoinSeveral);
  t.Add("PlayOdul", &S::PlayOdul);
  t.Add("PlayHitMarker", &S::PlayHitMarker);
  t.Add("PlayHitMarker_Head", &S::PlayHitMarker_Head);
  t.Add("PlayGem", &S::PlayGem);
  t.Add("PlayOpenCase", &S::PlayOpenCase);
  t.Add("PlaySpray", &S::PlaySpray);
  t.Add("PlayTutor", &S::PlayTutor);
  t.Add("PlayKillAnnouncer", &S::PlayKillAnnouncer);
  t.Add("PlayStart", &S::PlayStart);
  t.Add("PlayKill", &S::PlayKill);
  t.Add("PlayCombo", &S::PlayCombo);
  t.Add("PlayHeadShot", &S::PlayHeadShot);
  t.Add("PlayScreenShot", &S::PlayScreenShot);
  t.Add("PlayUpgrade", &S::PlayUpgrade);
  t.Add("PlayUpgradeFailed", &S::PlayUpgradeFailed);
  t.Add("PlayMetalHit", &S::PlayMetalHit);
  t.Add("PlayEquip", &S::PlayEquip);
  t.Add("PlayArmory", &S::PlayArmory);
  t.Add("PlayVictory", &S::PlayVictory);
  t.Add("PlayDefeat", &S::PlayDefeat);
  t.Add("PlayDraw", &S::PlayDraw);
  t.Add("PlayRoundEnd", &S::PlayRoundEnd);
  t.Add("PlayLvlUp", &S::PlayLvlUp);
  t.Add("PlayTime", &S::PlayTime);
  t.Add("PlaySarjorCikar", &S::PlaySarjorCikar);
  t.Add("PlaySarjorTak", &S::PlaySarjorTak);
  t.Add("PlaySarjorKilit", &S::PlaySarjorKilit);
  t.Add("PlayFirstBlood", &S::PlayFirstBlood);
  t.Add("PlayHediye", &S::PlayHediye);
  t.Add("PlaySpin", &S::PlaySpin);
  t.Add("PlaySayac", &S::PlaySayac);
  t.Add("PlayGameOver", &S::PlayGameOver);
  t.Add("PlayZafer", &S::PlayZafer);
  t.Add("PlayGorevTamam", &S::PlayGorevTamam);
  t.Add("PlayWin", &S::PlayWin);
  t.Add("PlayLose", &S::PlayLose);
  t.Add("PlaySlider", &S::PlaySlider);
  t.Add("SesAyarlari", &S::SesAyarlari);
  t.Add("PlaySingleplayerEndMusic", &S::PlaySingleplayerEndMusic);
  t.Add("BackgroundMusic_Singleplayer", &S::BackgroundMusic_Singleplayer);
  t.Add("EndGameMusicPlay", &S::EndGameMusicPlay);
  t.Add("EndGameMusicStop", &S::EndGameMusicStop);
  t.Add("TicTok", &S::TicTok);
  t.Add("TicTokSon", &S::TicTokSon);
  t.Add("playCoinHit", &S::playCoinHit);
}

void SoundController::Awake() {
  LastWoken<SoundController>::Set(this);
}

void SoundController::Start() {
  // Both levels start out equal, so the first fade begins from the saved volume.
  kayitliVolume = backgroundSoundVolume = SaveManager::GetFloat("Ses", 1.f);
  SesAyarlari(kayitliVolume);
}

// Touches just the listed sources. It does not store the value in kayitliVolume, so the level that
// a music fade climbs to stays the same after a call with another volume.
void SoundController::SesAyarlari(float volume) {
  for (const auto& s : ayarlanacakKaynaklar) {
    if (s) s->setVolume(volume);
  }
}

// Asks only channel 0 whether it is playing. While it is, channel 1 is returned even if that one
// is busy too, and a list with a single entry gives null. An empty reference in slot 0 also gives
// null; the search does not move on to channel 1.
audio::AudioSource* SoundController::PickChannel() const {
  if (audioSources.empty()) return nullptr;
  audio::AudioSource* first = audioSources[0].get();
  if (first && first->isPlaying()) return audioSources.size() > 1 ? audioSources[1].get() : nullptr;
  return first;
}

void SoundController::swithAudioSources(const audio::ClipRef& clip) {
  audio::AudioSource* channel = PickChannel();
  if (channel && clip) channel->PlayOneShot(clip);
}

void SoundController::swithAudioSourcesStop(const audio::ClipRef& /*clip*/) {
  if (audio::AudioSource* channel = PickChannel()) {
    channel->setVolume(kayitliVolume);
    channel->Stop();
  }
}

void SoundController::playCoinHit() {
  // Plays on the audio source attached to this same object, without going through PickChannel.
  if (auto* own = GetComponent<audio::AudioSource>(); own && coinHitSound) own->PlayOneShot(coinHitSound);
}

void SoundController::PlayKillAnnouncer() {
  if (kills.empty()) return;
  // The index relies on Range leaving out its upper bound: 4 clips give 0 to 3. The empty list has
  // to be turned away first, as it has no valid index.
  swithAudioSources(
      kills[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(kills.size())))]);
}

void SoundController::PlayStart() {
  if (starts.empty()) return;
  swithAudioSources(
      starts[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(starts.size())))]);
}

void SoundController::PlayCombo(int n) {
  // The combo number comes from the match's counters: one the list does not hold plays nothing.
  if (Extension::HaveIndex(combolar, n)) swithAudioSources(combolar[static_cast<std::size_t>(n)]);
}

// The counter picks the clip and is lowered after each one played. After entry 0 it rests at -1,
// which HaveIndex refuses, so it sinks no further. Nothing in this class sets it back, so another
// countdown needs sayacInt set to 2 again by the caller.
void SoundController::PlaySayac() {
  if (!Extension::HaveIndex(sayac, sayacInt)) return;
  swithAudioSources(sayac[static_cast<std::size_t>(sayacInt)]);
  --sayacInt;
}

void SoundController::PlayGameOver() {
  // The car engine has a source of its own that one-shot sounds do not interrupt, so it is
  // disabled before the jingle.
  if (carEngine) carEngine->setEnabled(false);
  swithAudioSources(gameOver);
}

void SoundController::PlayZafer() {
  if (carEngine) carEngine->setEnabled(false);
  swithAudioSources(zafer);
}

void SoundController::EndGameMusicPlay() {
  // Toggles the source itself and leaves its clip, volume and the fade level alone;
  // PlaySingleplayerEndMusic is the method that sets those and calls Play.
  if (backgroundGameEnd) backgroundGameEnd->setEnabled(true);
}

void SoundController::EndGameMusicStop() {
  if (backgroundGameEnd) backgroundGameEnd->setEnabled(false);
}

void SoundController::TicTok() {
  if (tiktok) tiktok->setEnabled(true);
}

void SoundController::TicTokSon() {
  if (tiktok) tiktok->setEnabled(false);
}

void SoundController::PlaySingleplayerEndMusic() {
  // The shared level is reset along with the source's volume, because a later fade steps on from
  // this field and not from the source.
  backgroundSoundVolume = kayitliVolume;
  if (!backgroundGameEnd) return;
  backgroundGameEnd->setVolume(backgroundSoundVolume);
  backgroundGameEnd->clip = singleplayerEnd;
  backgroundGameEnd->Play();
}

void SoundController::ApplyMusicVolume() {
  if (backgroundGameEnd) backgroundGameEnd->setVolume(backgroundSoundVolume);
}

void SoundController::BackgroundMusic_Singleplayer(bool play) {
  // Must come before the assignment below: fade_ is the one handle kept to the old routine, and
  // both routines would step the same level.
  StopRoutine(fade_);
  fade_ = StartRoutine(MusicFade(play));
}

// Steps and applies the level before testing for the end, so each fade makes at least one step.
// The step size is fixed, so the length depends on the distance: fading down from 0.5 takes about
// 50 steps, from 1 about 100.
engine::Routine SoundController::MusicFade(bool up) {
  for (;;) {
    backgroundSoundVolume += up ? 0.01f : -0.01f;
    ApplyMusicVolume();
    if (up ? backgroundSoundVolume > kayitliVolume : backgroundSoundVolume < 0.f) co_return;
    co_await engine::WaitSeconds(0.01f);
  }
}
