// Nuvio_Control: the touch buttons (each sets an input flag of GameSettings), the saved control layout,
// the in-match settings panel and the crosshair colours.
#include "core/save/SaveManager.h"
#include "core/settings/GameSettings.h"
#include "core/settings/GraphicManager.h"
#include "core/sound/SoundController.h"
#include "match/HudWidgets.h"
#include "match/Nuvio_Control.h"
#include "match/RoomController.h"

using H = HudWidgets;

namespace {

// Without a SoundController this is silent, so callers need no check of their own before it.
void Click() {
  if (SoundController* sounds = SoundController::Static()) sounds->PlayClickSound();
}

// A button's saved world position: the three keys prefix + "X", "Y", "Z" (0 when never saved).
void PlaceButton(const engine::Ref<ui::Sprite>& button, const std::string& prefix) {
  // An unassigned button is skipped. The axes default one by one: with only "FireX" saved as 2,
  // the fire button goes to (2, 0, 0).
  ui::Sprite* sprite = button.get();
  if (!sprite) return;
  sprite->transform().setPosition(engine::Vec3(SaveManager::GetFloat(prefix + "X", 0.f),
                                               SaveManager::GetFloat(prefix + "Y", 0.f),
                                               SaveManager::GetFloat(prefix + "Z", 0.f)));
}

}  // namespace

// ---- touch buttons ----------------------------------------------------------------------------------------

void Nuvio_Control::AteseBasla() {
  // The flag stays set until AtesiDurdur clears it, so press and release must both be wired for
  // the shot to stop.
  GameSettings::mobileFiring = true;
  // Only a flag is set here, with no closing call as in Aim or Reload, so repeated presses need no
  // guard.
  if (tutorActive) fireTutorEnded = true;
}

void Nuvio_Control::AtesiDurdur() {
  GameSettings::mobileFiring = false;
}

void Nuvio_Control::Jump() {
  GameSettings::mobileJumping = true;
}

// Sets the request flag, and the first press during the tutorial also ends the aim step.
// aimTutorEnded keeps AimTutorBitir from running again on later presses.
void Nuvio_Control::Aim() {
  GameSettings::mobileAiming = true;
  if (tutorActive && !aimTutorEnded) {
    AimTutorBitir();
    aimTutorEnded = true;
  }
}

// Leaving the scope is the same request as entering it, so this goes through Aim. The check on the
// scope matters: without it a press with the scope hidden would ask to aim.
void Nuvio_Control::AimKapat() {
  if (H::Shown(sniperScope)) Aim();
}

void Nuvio_Control::ChangeWeapon() {
  // A running count rather than a flag: two presses add 2, so neither is lost if both come before
  // the value is read. Nothing here wraps it to the number of weapons.
  GameSettings::switchWeaponIndex += 1;
  if (tutorActive && !changeTutorEnded) {
    ChangeTutorBitir();
    changeTutorEnded = true;
  }
}

void Nuvio_Control::Reload() {
  GameSettings::mobileReloading = true;
  if (tutorActive && !reloadTutorEnded) {
    ReloadTutorBitir();
    reloadTutorEnded = true;
  }
}

void Nuvio_Control::Options() {
  Click();
  // The three flags change together so that the options take the place of the scoreboard and the
  // buy menu. The panel and camera lines below run even without a room.
  if (RoomController* room = rc.get()) {
    room->showOptions = true;
    room->showScoreBoard = false;
    room->showBuyMenu = false;
  }
  H::Show(inGamePanel, true);
  H::Enable(particleCamera, false);
}

// ---- the saved layout ---------------------------------------------------------------------------------------

void Nuvio_Control::KontrolLoad() {
  // 0, also the default, means automatic fire and hides the fire button. Any other number, such as
  // 1, turns automatic fire off and shows the button.
  const int fireOption = SaveManager::GetInt("FireOption", 0);
  autoFire = fireOption == 0;
  H::Show(fireButtonGO, fireOption != 0);
  PlaceButton(fireButton, "Fire");
  PlaceButton(aimButton, "Aim");
  PlaceButton(reloadButton, "Reload");
  PlaceButton(weaponButton, "Weapon");
  // This prefix is lower case, unlike the others, giving "jumpX", "jumpY" and "jumpZ". Changing
  // its case would miss positions stored under those keys.
  PlaceButton(jumpButton, "jump");
  PlaceButton(healthButton, "Health");
}

// ---- settings panel -----------------------------------------------------------------------------------------

void Nuvio_Control::SettingLoad() {
  // Each value is read once and then given to both its user and its slider, so the panel opens
  // showing what is in force. A missing slider or music source doesn't stop the rest.
  music_value = SaveManager::GetFloat("music_value", 0.15f);
  if (audio::AudioSource* music = musicSource.get()) music->setVolume(music_value);
  if (ui::Slider* slider = musicSlader.get()) slider->setValue(music_value);
  sensitivity_value = SaveManager::GetFloat("sensitivity_value", 1.5f);
  GameSettings::mouseSensitivity = sensitivity_value;
  // The slider holds the sensitivity divided by kSensitivityScale, and SettingSave multiplies it
  // back. Both must use the same scale, or each load and save would shift the value.
  if (ui::Slider* slider = sensitivitySlader.get()) slider->setValue(sensitivity_value / kSensitivityScale);
  CrossColodLoad();
}

void Nuvio_Control::SettingSave() {
  Click();
  // When a slider is missing, the field keeps its earlier value and that is what gets saved.
  if (const ui::Slider* slider = musicSlader.get()) music_value = slider->value();
  if (const ui::Slider* slider = sensitivitySlader.get()) {
    sensitivity_value = slider->value() * kSensitivityScale;
    // A slider at 0 would give sensitivity 0, so anything under 0.1 becomes kSensitivityFloor.
    // This comes before the save, so the stored value and the one in GameSettings agree.
    if (sensitivity_value < 0.1f) sensitivity_value = kSensitivityFloor;
  }
  SaveManager::SetFloat("music_value", music_value);
  SaveManager::SetFloat("sensitivity_value", sensitivity_value);
  if (audio::AudioSource* music = musicSource.get()) music->setVolume(music_value);
  GameSettings::mouseSensitivity = sensitivity_value;
  CrossColorSave();
}

// Swaps the match view for the settings screen: the canvas and in-game panel go off and the
// particle camera goes on. Setting_Close turns these three back.
void Nuvio_Control::Setting_Open() {
  H::Show(singleplayerParent, false);
  H::Show(PanelTDM, true);
  H::Show(PanelTDMresualt, false);
  H::Show(PanelTDMscoreboard, false);
  H::Show(settingsEkrani, true);
  H::Show(inGamePanel, false);
  H::Enable(particleCamera, true);
  Click();
  H::Show(canvasObje, false);
  if (GraphicManager* graphics = GraphicManager::Instance()) graphics->ToogleUpdate();
}

// Not an exact mirror of Setting_Open: singleplayerParent stays hidden and PanelTDMscoreboard is
// turned on. Slider values are not stored here; that takes a call to SettingSave.
void Nuvio_Control::Setting_Close() {
  H::Show(PanelTDMscoreboard, true);
  H::Show(PanelTDM, false);
  H::Show(canvasObje, true);
  H::Show(inGamePanel, true);
  H::Enable(particleCamera, false);
  H::Show(settingsEkrani, false);
  Click();
}

// ---- crosshair ----------------------------------------------------------------------------------------------

void Nuvio_Control::CrossColodLoad() {
  crossColor = SaveManager::GetInt("crossColor", 0);
  // Each case must match the number its handler passes to SetCrosshairColor, since that number is
  // what gets saved. Going through the handlers means a load also plays the click.
  switch (crossColor) {
    case 0: White_Crosshair(); break;
    case 1: Yellow_Crosshair(); break;
    case 2: Magenta_Crosshair(); break;
    case 3: Blue_Crosshair(); break;
    case 4: Red_Crosshair(); break;
    case 5: Green_Crosshair(); break;
    default: break;  // an unknown number changes no colour and stays
  }
}

// Until this runs, a newly picked colour lives only in crossColor. SettingSave calls it last,
// together with the sliders.
void Nuvio_Control::CrossColorSave() {
  SaveManager::SetInt("crossColor", crossColor);
}

// Records the choice and tints the images at once, so a pick is visible before it is saved. Empty
// entries in crosshairs are skipped.
void Nuvio_Control::SetCrosshairColor(int number, const ui::Color& color) {
  Click();
  crossColor = number;
  for (const auto& image : crosshairs) {
    if (ui::Widget* w = image.get()) w->setColor(color);
  }
}

void Nuvio_Control::White_Crosshair() {
  SetCrosshairColor(0, ui::Color(1.f, 1.f, 1.f, 1.f));
}

void Nuvio_Control::Yellow_Crosshair() {
  SetCrosshairColor(1, ui::Color(1.f, 0.922f, 0.016f, 1.f));
}

void Nuvio_Control::Magenta_Crosshair() {
  SetCrosshairColor(2, ui::Color(1.f, 0.f, 1.f, 1.f));
}

// The colour drawn is cyan, with green and blue both full; the saved number is 3.
void Nuvio_Control::Blue_Crosshair() {
  SetCrosshairColor(3, ui::Color(0.f, 1.f, 1.f, 1.f));
}

void Nuvio_Control::Red_Crosshair() {
  SetCrosshairColor(4, ui::Color(1.f, 0.f, 0.f, 1.f));
}

void Nuvio_Control::Green_Crosshair() {
  SetCrosshairColor(5, ui::Color(0.f, 1.f, 0.f, 1.f));
}
