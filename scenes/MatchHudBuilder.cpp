/*
 * Creates the object tree of the match HUD and stores pointers to its parts in the fields of one
 * Nuvio_Control, which the section builders share and fill. Small helpers make a panel, a widget
 * or a button, and each section builder uses them for one area of the screen. Buttons reach the
 * HUD through handler names given as strings, so those strings have to match what Nuvio_Control
 * offers. Many lists are filled side by side and read by index, so their order must stay in step.
 * The weapon list has to be loaded before the kill cam is built, since its length decides how many
 * gun models are made.
 */
#include "scenes/MatchHudBuilder.h"

#include <exception>
#include <string>

#include "core/language/UlkeInfo.h"
#include "core/settings/GameSettings.h"
#include "economy/RewardSystem.h"
#include "match/Nuvio_Control.h"
#include "match/PlayerInfo.h"
#include "match/RoomController.h"
#include "match/Scoreboard.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TweenAlpha.h"
#include "platform/ui/TweenPosition.h"
#include "platform/ui/TweenScale.h"
#include "player/WeaponCatalogue.h"

namespace {

using engine::Engine;
using engine::GameObject;
using engine::Ref;

// The parent is dereferenced, so it must not be null. Passing false for active creates the object
// switched off, which also keeps whatever is placed under it from showing until it is switched on.
GameObject* Panel(Engine& e, const std::string& name, GameObject* parent, bool active = true) {
  GameObject* go = e.CreateGameObject(name, &parent->transform());
  go->SetActive(active);
  return go;
}

// Makes a fresh object for the widget and returns the component, not the object; callers that need
// to show or hide the whole thing go back through gameObject().
template <class W>
W* Widget(Engine& e, const std::string& name, GameObject* parent, bool active = true) {
  return Panel(e, name, parent, active)->AddComponent<W>();
}

// A button bound by name to a handler of `target`; its picture is the object's sprite.
ui::Button* Button(Engine& e, const std::string& name, GameObject* parent, engine::Component* target,
                   const char* handler, bool active = true) {
  GameObject* go = Panel(e, name, parent, active);
  go->AddComponent<ui::Sprite>()->setSpriteName(name);
  auto* button = go->AddComponent<ui::Button>();
  // Binds only when both are given. The fire button passes a target without a handler and is bound
  // to press and release later; the leave and get-weapon buttons pass neither.
  if (target && handler) button->AddOnClick(target, handler);
  return button;
}

// A banner that pops in: shown by the HUD, its scale and alpha animations restarted each time.
GameObject* Banner(Engine& e, const std::string& name, GameObject* parent) {
  // Starts switched off, so nothing shows until the HUD activates it.
  GameObject* go = Panel(e, name, parent, false);
  go->AddComponent<ui::Sprite>()->setSpriteName(name);
  // Shrinks from one and a half times to normal size, while the alpha below runs from opaque to
  // invisible, so a banner fades out by itself. The scale tween keeps its default duration; only
  // the fade sets one.
  auto* pop = go->AddComponent<ui::TweenScale>();
  pop->from = engine::Vec3(1.5f);
  pop->to = engine::Vec3(1.f);
  auto* fade = go->AddComponent<ui::TweenAlpha>();
  fade->from = 1.f;
  fade->to = 0.f;
  fade->duration = 2.f;
  return go;
}

// Adds one flag object per row in row order, so flags[i] belongs to "Row i". The caller passes the
// list of the team whose table this is, which must start empty for that to hold.
void BuildScoreTable(Engine& e, GameObject* table, Nuvio_Control::Objects& flags) {
  for (int i = 0; i < MatchHudBuilder::kScoreRows; ++i) {
    GameObject* row = Panel(e, "Row " + std::to_string(i), table);
    auto* info = row->AddComponent<PlayerInfo>();
    info->rank = Widget<ui::Label>(e, "Rank", row);
    info->name = Widget<ui::Label>(e, "Name", row);
    info->kill = Widget<ui::Label>(e, "Kill", row);
    info->deaths = Widget<ui::Label>(e, "Deaths", row);
    // The flag starts hidden, while the text labels of the row are active from the start.
    info->flag = Widget<ui::Sprite>(e, "Flag", row, false);
    // Stores the object and not the sprite, so that the whole flag can be switched on and off.
    flags.emplace_back(&info->flag->gameObject());
  }
}

// One routine serves both teams: teamA picks the object names and, through the conditional on the
// left of each assignment, the HUD field that receives the widget.
void BuildTeamHeader(Engine& e, GameObject* scoreboard, Nuvio_Control& hud, bool teamA) {
  GameObject* header = Panel(e, teamA ? "TeamA" : "TeamB", scoreboard);
  // This label goes into no HUD field here, so its object name is what other code has to find it
  // by; renaming it would break such a lookup.
  Widget<ui::Label>(e, teamA ? "PoliceScore" : "RebelScore", header)->setText("0");
  (teamA ? hud.teamASprite : hud.teamBSprite) = Widget<ui::Sprite>(e, "Flag", header);
  (teamA ? hud.teamAtext : hud.teamBtext) = Widget<ui::Label>(e, "Country", header);
  (teamA ? hud.mvp_A : hud.mvp_B) = Panel(e, "MVP", header, false);
  // The same text that names the header also names the handler, so joining team A calls "TeamA" on
  // the HUD.
  Button(e, "Join", header, &hud, teamA ? "TeamA" : "TeamB");
}

void BuildTeamPanel(Engine& e, GameObject* root, Nuvio_Control& hud) {
  GameObject* tdm = Panel(e, "TDM", root);
  hud.PanelTDM = tdm;
  GameObject* scoreboard = Panel(e, "Scoreboard", tdm);
  hud.PanelTDMscoreboard = scoreboard;
  // The inner call runs first and makes the side's panel, the outer one puts "Tablo" under it,
  // giving "Scoreboard/PolicePanel/Tablo". The path is looked up by name, so the nesting must
  // stay.
  BuildScoreTable(e, Panel(e, "Tablo", Panel(e, "PolicePanel", scoreboard)), hud.playerFlags_A);
  BuildScoreTable(e, Panel(e, "Tablo", Panel(e, "RebelPanel", scoreboard)), hud.playerFlags_B);
  BuildTeamHeader(e, scoreboard, hud, true);
  BuildTeamHeader(e, scoreboard, hud, false);
  // The close button sits under this row, so it can be pressed only while the row is switched on.
  GameObject* back = Panel(e, "Back", scoreboard, false);
  hud.scoreboardBack_Ingame = back;
  Button(e, "Close", back, &hud, "ScoreboardClose");

  // The panel itself is active and its three outcome objects are hidden, so one of them can be
  // shown without touching the others.
  GameObject* result = Panel(e, "Result", tdm);
  hud.PanelTDMresualt = result;
  hud.victoryGO = Panel(e, "Victory", result, false);
  hud.defeatGO = Panel(e, "Defeat", result, false);
  hud.drawGO = Panel(e, "Draw", result, false);
  hud.respawnTimeText_TDM_End = Widget<ui::Label>(e, "RespawnTime", result);

  GameObject* settings = Panel(e, "Settings", tdm, false);
  hud.settingsEkrani = settings;
  hud.musicSlader = Widget<ui::Slider>(e, "Music", settings);
  hud.sensitivitySlader = Widget<ui::Slider>(e, "Sensitivity", settings);
  GameObject* colours = Panel(e, "Crosshair", settings);
  // Each string does three jobs through Button: object name, sprite name and handler name. A new
  // colour therefore needs a picture and a handler with exactly that text.
  for (const char* colour : {"White_Crosshair", "Yellow_Crosshair", "Magenta_Crosshair", "Blue_Crosshair",
                             "Red_Crosshair", "Green_Crosshair"}) {
    Button(e, colour, colours, &hud, colour);
  }
  Button(e, "Save", settings, &hud, "SettingSave");
  Button(e, "Close", settings, &hud, "Setting_Close");
}

void BuildStatus(Engine& e, GameObject* inGame, Nuvio_Control& hud) {
  GameObject* score = Panel(e, "Score", inGame);
  hud.scoreGO = score;
  hud.scoreLabel_A = Widget<ui::Label>(e, "ScoreA", score);
  hud.scoreLabel_B = Widget<ui::Label>(e, "ScoreB", score);
  hud.timeLabel = Widget<ui::Label>(e, "Time", score);
  hud.teamASpriteInGame = Widget<ui::Sprite>(e, "FlagA", score);
  hud.teamBSpriteScoreInGame = Widget<ui::Sprite>(e, "FlagB", score);

  GameObject* own = Panel(e, "HealthArmor", inGame);
  hud.playerHealthArmorGO = own;
  hud.hpText = Widget<ui::Label>(e, "HP", own);
  hud.hpSlider = Widget<ui::ProgressBar>(e, "HPBar", own);
  hud.armorText = Widget<ui::Label>(e, "Armor", own);
  hud.armorSlider = Widget<ui::ProgressBar>(e, "ArmorBar", own);
  // Ammunition and health kits hang directly on the in-game panel, so hiding the score or the
  // health group leaves them visible.
  hud.WeaponAndAmmoText = Widget<ui::Label>(e, "Ammo", inGame);
  hud.healthKalanLabel = Widget<ui::Label>(e, "HealthKits", inGame);
}

// Each line has a background and two labels, but only the first three lines get icons and a streak
// counter. The lists therefore differ in length: with a limit of five lines, reportBG has five
// entries and strikeGO three.
void BuildFeed(Engine& e, GameObject* inGame, Nuvio_Control& hud) {
  GameObject* feed = Panel(e, "KillFeed", inGame);
  // Lets the loop choose the icon list by line number. It has three entries, so icons[i] is valid
  // only inside the i < 3 check.
  Nuvio_Control::Objects* icons[] = {&hud.kullanilanSilahNuvio0, &hud.kullanilanSilahNuvio1,
                                     &hud.kullanilanSilahNuvio2};
  for (int i = 0; i < GameSettings::actionReportsLimit; ++i) {
    GameObject* line = Panel(e, "Line " + std::to_string(i), feed, false);
    hud.reportBG.emplace_back(line);
    hud.vuranNuvio.emplace_back(Widget<ui::Label>(e, "Left", line));
    hud.vurulanNuvio.emplace_back(Widget<ui::Label>(e, "Right", line));
    if (i < 3) {
      GameObject* set = Panel(e, "Icons", line);
      for (int k = 0; k < MatchHudBuilder::kFeedIcons; ++k) {
        // Icons are added in number order and all hidden, so entry k of a line's list is the
        // picture "Icon" plus k; showing one means switching on that single entry. The list runs
        // from 0 to kFeedIcons - 1.
        GameObject* icon = Panel(e, std::to_string(k), set, false);
        icon->AddComponent<ui::Sprite>()->setSpriteName("Icon" + std::to_string(k));
        icons[i]->emplace_back(icon);
      }
      GameObject* streak = Panel(e, "Streak", line, false);
      hud.strikeGO.emplace_back(streak);
      hud.strikeLabel.emplace_back(Widget<ui::Label>(e, "Count", streak));
    }
  }
}

void BuildChat(Engine& e, GameObject* inGame, Nuvio_Control& hud) {
  GameObject* chat = Panel(e, "Chat", inGame);
  // Lines are added in order, so chatMessages[i] is the label "Line i".
  for (int i = 0; i < GameSettings::chatMessagesLimit; ++i)
    hud.chatMessages.emplace_back(Widget<ui::Label>(e, "Line " + std::to_string(i), chat));
  // The typing row is hidden as a whole, so the field, its text and the send button appear and
  // vanish together while the chat lines stay.
  GameObject* input = Panel(e, "Input", chat, false);
  hud.chatInputGO = input;
  auto* field = input->AddComponent<ui::InputField>();
  field->characterLimit = 128;
  hud.uiInputChat = field;
  auto* typed = Widget<ui::Label>(e, "Text", input);
  hud.inputTextChat = typed;
  // The callback keeps a Ref rather than the raw pointer and asks it again on each change, so it
  // does nothing once the label is gone.
  const Ref<ui::Label> shown = typed;
  field->onValueChanged.Subscribe([shown](const std::string& text) {
    if (ui::Label* l = shown.get()) l->setText(text);
  });
  Button(e, "Send", input, &hud, "SendChat");
}

// The panel starts hidden, and its tween sits on the panel itself, so it scales all three quests
// together.
void BuildQuests(Engine& e, GameObject* inGame, Nuvio_Control& hud) {
  GameObject* quests = Panel(e, "Quests", inGame, false);
  hud.QuestlerGO = quests;
  hud.questTween = quests->AddComponent<ui::TweenScale>();
  // These three arrays hold the addresses of the HUD's numbered fields, so that one loop can fill
  // them: round 1 sets questLabelTitle_1, questSlider_1 and questLabelSlider_1.
  Ref<ui::ProgressBar>* bars[] = {&hud.questSlider_0, &hud.questSlider_1, &hud.questSlider_2};
  Ref<ui::Label>* progress[] = {&hud.questLabelSlider_0, &hud.questLabelSlider_1, &hud.questLabelSlider_2};
  Ref<ui::Label>* titles[] = {&hud.questLabelTitle_0, &hud.questLabelTitle_1, &hud.questLabelTitle_2};
  for (int k = 0; k < 3; ++k) {
    GameObject* quest = Panel(e, "Quest " + std::to_string(k), quests);
    *titles[k] = Widget<ui::Label>(e, "Title", quest);
    *bars[k] = Widget<ui::ProgressBar>(e, "Bar", quest);
    *progress[k] = Widget<ui::Label>(e, "Progress", quest);
  }
  // Placed beside the quest panel and not inside it, so the button can still be pressed while the
  // panel is hidden. Its two forms call the same handler; "Pasif" is the one shown at first,
  // matching the closed panel.
  GameObject* icons = Panel(e, "QuestButton", inGame);
  hud.questIcon_Aktif = &Button(e, "Aktif", icons, &hud, "Quests_Ac_Kapa", false)->gameObject();
  hud.questIcon_Pasif = &Button(e, "Pasif", icons, &hud, "Quests_Ac_Kapa")->gameObject();
  GameObject* completed = Panel(e, "QuestCompleted", inGame, false);
  completed->AddComponent<ui::Sprite>()->setSpriteName("QuestCompleted");
  // Only the starting scale is set; the end scale and duration stay at the tween's defaults.
  completed->AddComponent<ui::TweenScale>()->from = engine::Vec3(1.5f);
  hud.questCompletedGO = completed;
}

void BuildEffects(Engine& e, GameObject* inGame, Nuvio_Control& hud) {
  GameObject* bars = Panel(e, "TargetBars", inGame, false);
  hud.energyBarGo = bars;
  hud.energyBarSlider = Widget<ui::ProgressBar>(e, "Health", bars);
  hud.armorBarSlider = Widget<ui::ProgressBar>(e, "Armor", bars);

  GameObject* arrow = Panel(e, "Indicator", inGame);
  hud.IndicatorTransform = arrow;
  hud.indicatorSprite = arrow->AddComponent<ui::Sprite>();
  // The arrow's object stays active and is made invisible by its alpha, so showing it is a matter
  // of raising the alpha, not of switching the object on.
  hud.indicatorSprite->setAlpha(0.f);

  GameObject* blood = Panel(e, "Blood", inGame, false);
  hud.kanEffectEkranGo = blood;
  blood->AddComponent<ui::Image>()->setRaycastTarget(false);
  // The overlay swings between strong and faint, never fully clear at either end, so hiding it
  // takes switching the object off.
  auto* pulse = blood->AddComponent<ui::TweenAlpha>();
  pulse->from = 0.8f;
  pulse->to = 0.2f;
  pulse->duration = 1.f;
  hud.kanEffectEkran_TweenAlpha = pulse;
  hud.healthAlarm = Panel(e, "HealthAlarm", inGame, false);
  hud.aimHitGO = Panel(e, "HitMarker", inGame, false);

  GameObject* combo = Banner(e, "Combo", inGame);
  hud.comboKillGO = combo;
  // Fields and names are paired by position, so both lists must keep the same order and length:
  // index 6 puts the object "Monster" into comboKill_Moster. An entry added to one list needs its
  // partner in the other and a higher loop bound.
  Ref<GameObject>* icons[] = {&hud.comboKill_one,    &hud.comboKill_double, &hud.comboKill_triple,
                              &hud.comboKill_quad,   &hud.comboKill_penta,  &hud.comboKill_Mega,
                              &hud.comboKill_Moster, &hud.comboKill_Ultra,  &hud.comboKill_HolyShit};
  const char* names[] = {"One", "Double", "Triple", "Quad", "Penta", "Mega", "Monster", "Ultra", "HolyShit"};
  // The pictures are children of the combo banner and hidden, so one shows only when both it and
  // the banner are switched on.
  for (int i = 0; i < 9; ++i) *icons[i] = Panel(e, names[i], combo, false);
  hud.combotext = Widget<ui::Label>(e, "Text", combo);
  hud.comboKillSayisitext = Widget<ui::Label>(e, "Count", combo);
  hud.comboKill_Headshot = Banner(e, "Headshot", inGame);

  GameObject* texts = Panel(e, "HudTexts", inGame);
  // Each text is one label with three tweens, held in four lists that share an index: hudTexts[2]
  // moves with hudTextTweenPos[2], fades with hudTextTweenAlpha[2] and grows with
  // hudTextTweenScale[2].
  for (int i = 0; i < MatchHudBuilder::kFloatingTexts; ++i) {
    GameObject* go = Panel(e, "Text " + std::to_string(i), texts);
    hud.hudTexts.emplace_back(go->AddComponent<ui::Label>());
    auto* rise = go->AddComponent<ui::TweenPosition>();
    rise->to = engine::Vec3(0.f, 60.f, 0.f);
    rise->duration = 0.8f;
    auto* fade = go->AddComponent<ui::TweenAlpha>();
    fade->from = 1.f;
    fade->to = 0.f;
    fade->duration = 0.8f;
    // The growth is much shorter than the rise and fade: started together, it is over after 0.2 of
    // their 0.8, a quarter of the way.
    auto* grow = go->AddComponent<ui::TweenScale>();
    grow->from = engine::Vec3(0.5f);
    grow->duration = 0.2f;
    // Idle texts are active objects with no alpha, so they stay unseen until a routine gives them
    // text and restarts their tweens.
    go->GetComponent<ui::Label>()->setAlpha(0.f);
    hud.hudTextTweenPos.emplace_back(rise);
    hud.hudTextTweenAlpha.emplace_back(fade);
    hud.hudTextTweenScale.emplace_back(grow);
  }

  // These parts belong to the HUD and are separate from the crosshair bars that MapSceneBuilder
  // puts on the touch canvas.
  GameObject* crosshair = Panel(e, "Crosshair", inGame);
  for (int i = 0; i < MatchHudBuilder::kCrosshairParts; ++i) {
    auto* part = Widget<ui::Image>(e, "Part " + std::to_string(i), crosshair);
    part->setRaycastTarget(false);
    hud.crosshairs.emplace_back(part);
  }
  hud.sniperScope = Panel(e, "SniperScope", inGame, false);
  hud.fireSlider = Widget<ui::Slider>(e, "FireProgress", inGame);
  hud.screenShotGo = &Button(e, "ScreenShot", inGame, &hud, "ScreenShot", false)->gameObject();
  // Created hidden and without a click handler; the HUD keeps the object so that one can be
  // attached when there is something to pick up.
  hud.getWeaponButton = &Button(e, "GetWeapon", inGame, nullptr, nullptr, false)->gameObject();
}

void BuildButtons(Engine& e, GameObject* root, GameObject* inGame, Nuvio_Control& hud) {
  // These sit under the in-game panel and disappear with it, while the end buttons below hang on
  // the root and can be shown after that panel is hidden.
  GameObject* round = Panel(e, "Buttons", inGame);
  hud.butonlar = round;
  Button(e, "Scoreboard", round, &hud, "ScoreboardShow");
  Button(e, "Settings", round, &hud, "Setting_Open");
  Button(e, "Options", round, &hud, "Options");
  Button(e, "Chat", round, &hud, "Chat");
  Button(e, "TeamChat", round, &hud, "TeamChat");

  GameObject* end = Panel(e, "ButonlarEnd", root, false);
  hud.butonlarEnd = end;
  Button(e, "ScreenShotButton", end, &hud, "ScreenShot");
  // The leave button belongs to the scoreboard on the match controller, which comes after the scene.
  Button(e, "Leave", end, nullptr, nullptr)->AddOnClick([] {
    // Looked up at each press, not when the button is built. The press does nothing if there is no
    // controller or it has no scoreboard.
    RoomController* rc = RoomController::Static();
    if (Scoreboard* sb = rc ? rc->sb.get() : nullptr) sb->LeaveRoom();
  });
}

// Reads hud.weaopanStats, so the catalogue must be loaded first. An empty list still gives a
// complete kill cam, only without gun models and names.
void BuildKillCam(Engine& e, GameObject* root, Nuvio_Control& hud) {
  GameObject* cam = Panel(e, "KillCam", root, false);
  hud.killCamGO = cam;
  hud.killerName = Widget<ui::Label>(e, "Killer", cam);
  hud.gunLevel = Widget<ui::Label>(e, "GunLevel", cam);
  hud.armorLevel = Widget<ui::Label>(e, "ArmorLevel", cam);
  hud.damageSlider = Widget<ui::ProgressBar>(e, "DamageBar", cam);
  hud.damageText = Widget<ui::Label>(e, "Damage", cam);
  hud.enemyHealthSlider = Widget<ui::ProgressBar>(e, "HealthBar", cam);
  hud.enemyHealth_Text = Widget<ui::Label>(e, "Health", cam);
  hud.enemyArmorSlider = Widget<ui::ProgressBar>(e, "ArmorBar", cam);
  hud.enemyArmor_Text = Widget<ui::Label>(e, "Armor", cam);
  hud.gunName = Widget<ui::Label>(e, "GunName", cam);
  GameObject* guns = Panel(e, "Guns", cam);
  for (std::size_t i = 0; i < hud.weaopanStats.size(); ++i) {
    // Model and name are added in the same step, so index i means the same weapon in weaopanStats,
    // killCamGuns and gunNames. The object is named by that index, not by the weapon, and starts
    // hidden.
    hud.killCamGuns.emplace_back(Panel(e, std::to_string(i), guns, false));
    hud.gunNames.push_back(hud.weaopanStats[i].name);
  }
}

void BuildTouchButtons(Engine& e, GameObject& canvas, Nuvio_Control& hud) {
  // One row per button: its name, its click handler and the HUD fields that receive its object and
  // sprite. A null handler means no click binding, and a null go means that the HUD keeps only the
  // sprite, as for the jump button.
  struct Entry {
    const char* name;
    const char* handler;
    Ref<GameObject>* go;
    Ref<ui::Sprite>* sprite;
  };
  const Entry entries[] = {
      {"FireButton", nullptr, &hud.fireButtonGO, &hud.fireButton},
      {"AimButton", "Aim", &hud.aimButtonGO, &hud.aimButton},
      {"ReloadButton", "Reload", &hud.reloadButtonGO, &hud.reloadButton},
      {"WeaponButton", "ChangeWeapon", &hud.changeButtonGO, &hud.weaponButton},
      {"HealthButton", "CanVer", &hud.healthButtonGO, &hud.healthButton},
      {"JumpButton", "Jump", nullptr, &hud.jumpButton},
  };
  for (const Entry& entry : entries) {
    ui::Button* button = Button(e, entry.name, &canvas, &hud, entry.handler);
    if (entry.go) *entry.go = &button->gameObject();
    *entry.sprite = button->gameObject().GetComponent<ui::Sprite>();
  }
  // Uses fireButtonGO, which the loop above has just set, so it must stay after it. Firing starts
  // on press and stops on release, which a single click handler could not express.
  auto* fire = hud.fireButtonGO->GetComponent<ui::Button>();
  fire->AddOnPointerDown(&hud, "AteseBasla");
  fire->AddOnPointerUp(&hud, "AtesiDurdur");
}

}  // namespace

void MatchHudBuilder::Build(Engine& e, GameObject& manager, GameObject& canvas) {
  GameObject* root = Panel(e, "UI Root", &manager);
  auto* hud = root->AddComponent<Nuvio_Control>();
  hud->setEnabled(false);
  root->AddComponent<RewardSystem>()->setEnabled(false);
  hud->musicSource = root->AddComponent<audio::AudioSource>();
  auto* particles = Panel(e, "ParticleCamera", root)->AddComponent<engine::Camera>();
  particles->setEnabled(false);
  hud->particleCamera = particles;
  // The canvas belongs to the scene and lies outside "UI Root", so the HUD is given a pointer to
  // it.
  hud->canvasObje = &canvas;
  hud->ulkeInfo = UlkeInfo::Shipped();
  // Must run before BuildKillCam, which makes one model per weapon. If loading fails the error is
  // logged and the rest of the HUD is still built.
  try {
    hud->weaopanStats = WeaponCatalogue::Shipped().weapons();
  } catch (const std::exception& err) {
    engine::Debug::LogError(std::string("UI Root: no weapon catalogue: ") + err.what());
  }

  BuildTeamPanel(e, root, *hud);
  GameObject* ffa = Panel(e, "FFA", root);
  hud->scoreboardPanelFFA = ffa;
  Button(e, "Join", ffa, hud, "FFF_Join");
  GameObject* coins = Panel(e, "CoinTotal", root);
  hud->coinTotalGO = coins;
  hud->toplamCoinText = Widget<ui::Label>(e, "Coins", coins);
  // The grant's pop-up rises and fades from where it stands; its sparkle blinks.
  auto* popUp = Widget<ui::Label>(e, "CoinPopUp", coins);
  // Invisible until a grant is shown; the fade starts from full alpha, so playing it is what makes
  // the text appear.
  popUp->setAlpha(0.f);
  auto* rise = popUp->gameObject().AddComponent<ui::TweenPosition>();
  rise->to = engine::Vec3(0.f, 40.f, 0.f);
  rise->duration = 1.f;
  auto* fade = popUp->gameObject().AddComponent<ui::TweenAlpha>();
  fade->from = 1.f;
  fade->to = 0.f;
  fade->duration = 1.f;
  hud->coinPopUpLabel = popUp;
  auto* sparkle = Widget<ui::Sprite>(e, "Sparkle", coins);
  sparkle->setSpriteName("CoinSparkle");
  // Switches off only the sprite component, so the object stays active and the blink is done by
  // toggling that component.
  sparkle->setEnabled(false);
  hud->odulEffectSprite = sparkle;

  // Parent of most match-time widgets, so hiding this one object hides the status, feed, chat,
  // quests, effects and round buttons together.
  GameObject* inGame = Panel(e, "InGame", root);
  hud->inGamePanel = inGame;
  BuildStatus(e, inGame, *hud);
  BuildFeed(e, inGame, *hud);
  BuildChat(e, inGame, *hud);
  BuildQuests(e, inGame, *hud);
  BuildEffects(e, inGame, *hud);
  BuildButtons(e, root, inGame, *hud);
  BuildKillCam(e, root, *hud);
  hud->facebookShareItems = Panel(e, "FacebookShareItems", root, false);
  hud->lostConnectionGO = Panel(e, "LostConnection", root, false);
  hud->singleplayerParent = Panel(e, "Campaign", root, false);
  hud->tutorGO = Panel(e, "Tutorial", root, false);
  hud->rankGO = Panel(e, "Rank", root, false);
  // These go on the touch canvas, so switching panels under "UI Root" does not affect them; they
  // have to be shown and hidden through their own HUD fields.
  BuildTouchButtons(e, canvas, *hud);
}
