/*
 * Polls the HUD singleton and prints to stdout what has changed on it since the last look.
 * HudPrinter::Frame drives it: the status line and table rows go out when the whole game second
 * changes, while feed, chat, quests and banners are compared on each call with the state kept from
 * the call before. The helpers turn an empty reference into "not shown" or a default text, so a
 * missing widget reads like an empty one.
 */
#include "app/play/HudPrinter.h"

#include <cmath>
#include <cstdio>

#include "match/Nuvio_Control.h"
#include "match/PlayerInfo.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Label.h"

namespace {

bool Up(const engine::Ref<engine::GameObject>& go) {
  const engine::GameObject* g = go.get();
  return g && g->activeInHierarchy();
}

// Shown by the HUD, whether or not a panel above it is up.
bool Set(const engine::Ref<engine::GameObject>& go) {
  const engine::GameObject* g = go.get();
  return g && g->activeSelf();
}

// A missing label and a blank one both give `empty`. Callers that test or join the text pass "" so
// that the dash is not taken for content.
std::string Text(const engine::Ref<ui::Label>& label, const char* empty = "-") {
  const ui::Label* l = label.get();
  const std::string t = l ? l->plainText() : std::string();
  return t.empty() ? empty : t;
}

// The first match wins: a result hides the settings, and "scoreboard" is what remains when
// PanelTDM is up with none of the others.
std::string Panel(const Nuvio_Control& hud) {
  if (Up(hud.PanelTDM)) {
    if (Up(hud.victoryGO)) return "result victory";
    if (Up(hud.defeatGO)) return "result defeat";
    if (Up(hud.drawGO)) return "result draw";
    if (Up(hud.settingsEkrani)) return "settings";
    return "scoreboard";
  }
  if (Up(hud.scoreboardPanelFFA)) return "free-for-all";
  if (Up(hud.inGamePanel)) return "in-game";
  return "none";
}

// The index of the one icon shown in a line's icon set, -1 for none.
int ShownIcon(const Nuvio_Control::Objects& icons) {
  for (std::size_t i = 0; i < icons.size(); ++i) {
    if (Set(icons[i])) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace

void HudPrinter::Frame() {
  const Nuvio_Control* hud = Nuvio_Control::Static();
  if (!hud) return;
  // second_ starts at -1, so the first frame with a HUD prints at once; times from 12.0 up to 13
  // all floor to 12 and print one status.
  const int second = static_cast<int>(std::floor(engine::Time::time()));
  if (second != second_) {
    second_ = second;
    Status(*hud);
    Rows(*hud);
  }
  Feed(*hud);
  Chat(*hud);
  Quests(*hud);
  Banners(*hud);
}

void HudPrinter::Status(const Nuvio_Control& hud) {
  std::printf("hud: %s  A %s : B %s  health %s  armour %s  ammo %s  cash %s  panel %s\n",
              Text(hud.timeLabel).c_str(), Text(hud.scoreLabel_A).c_str(), Text(hud.scoreLabel_B).c_str(),
              Text(hud.hpText).c_str(), Text(hud.armorText).c_str(), Text(hud.WeaponAndAmmoText).c_str(),
              Text(hud.toplamCoinText).c_str(), Panel(hud).c_str());
}

void HudPrinter::Rows(const Nuvio_Control& hud) {
  if (!Up(hud.PanelTDM) || !Up(hud.PanelTDMscoreboard)) return;
  const engine::GameObject* root = &hud.gameObject();
  const std::pair<const char*, const char*> tables[] = {{"A", "TDM/Scoreboard/PolicePanel/Tablo"},
                                                        {"B", "TDM/Scoreboard/RebelPanel/Tablo"}};
  for (const auto& [team, path] : tables) {
    const engine::Transform* table = root->transform().Find(path);
    if (!table) continue;
    for (int i = 0; i < table->childCount(); ++i) {
      const PlayerInfo* row = table->GetChild(i)->gameObject().GetComponent<PlayerInfo>();
      // i stays the child's place in the table, so skipped rows leave gaps: with child 1 unnamed,
      // A0 is followed by A2.
      if (!row || Text(row->name, "").empty()) continue;
      std::printf("hud row: %s%d %s %s/%s\n", team, i, Text(row->name).c_str(), Text(row->kill).c_str(),
                  Text(row->deaths).c_str());
    }
  }
}

void HudPrinter::PrintNew(const char* prefix, const std::vector<std::string>& now,
                          std::multiset<std::string>& before) {
  // Each match uses up one copy, so repeats count: with one "bob: hi" before and two now, the
  // first erases the copy and the second is printed.
  std::multiset<std::string> left = before;
  for (const std::string& line : now) {
    auto it = left.find(line);
    if (it != left.end()) {
      left.erase(it);
      continue;
    }
    std::printf("%s%s\n", prefix, line.c_str());
  }
  // Rebuilt from now alone, so a line that leaves the HUD and returns later is printed again.
  before = std::multiset<std::string>(now.begin(), now.end());
}

void HudPrinter::Feed(const Nuvio_Control& hud) {
  const Nuvio_Control::Objects* icons[] = {&hud.kullanilanSilahNuvio0, &hud.kullanilanSilahNuvio1,
                                           &hud.kullanilanSilahNuvio2};
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < hud.reportBG.size() && i < hud.vuranNuvio.size() && i < hud.vurulanNuvio.size();
       ++i) {
    // The line's own state: the feed keeps its lines while a panel covers the in-game HUD.
    if (!Set(hud.reportBG[i])) continue;
    std::string line = Text(hud.vuranNuvio[i], "");
    // There are icon sets for three lines only; the check keeps a longer feed from reading past
    // them.
    const int icon = i < 3 ? ShownIcon(*icons[i]) : -1;
    // Spaces go only between parts: "ann", icon 5 and "bob" give "ann [5] bob", and without a left
    // text "[5] bob".
    if (icon >= 0) line += (line.empty() ? "[" : " [") + std::to_string(icon) + "]";
    const std::string right = Text(hud.vurulanNuvio[i], "");
    if (!right.empty()) line += (line.empty() ? "" : " ") + right;
    if (i < hud.strikeGO.size() && Set(hud.strikeGO[i]) && i < hud.strikeLabel.size())
      line += " (streak " + Text(hud.strikeLabel[i]) + ")";
    lines.push_back(line);
  }
  PrintNew("hud feed: ", lines, feed_);
}

void HudPrinter::Chat(const Nuvio_Control& hud) {
  std::vector<std::string> lines;
  for (const auto& label : hud.chatMessages) {
    const std::string t = Text(label, "");
    if (!t.empty()) lines.push_back(t);
  }
  PrintNew("hud chat: ", lines, chat_);
}

void HudPrinter::Quests(const Nuvio_Control& hud) {
  const std::string now[] = {
      Text(hud.questLabelTitle_0, "") + " " + Text(hud.questLabelSlider_0, ""),
      Text(hud.questLabelTitle_1, "") + " " + Text(hud.questLabelSlider_1, ""),
      Text(hud.questLabelTitle_2, "") + " " + Text(hud.questLabelSlider_2, ""),
  };
  quests_.resize(3);
  for (std::size_t k = 0; k < 3; ++k) {
    if (now[k] == quests_[k]) continue;
    quests_[k] = now[k];
    // A lone space means title and progress are both blank. That is stored but not printed, so the
    // same quest text coming back counts as new.
    if (now[k] != " ") std::printf("hud quest %zu: %s\n", k, now[k].c_str());
  }
}

void HudPrinter::Banners(const Nuvio_Control& hud) {
  const std::pair<const engine::Ref<engine::GameObject>*, std::string> watched[] = {
      {&hud.comboKillGO,
       "hud banner: " + Text(hud.combotext, "") +
           (Text(hud.comboKillSayisitext, "").empty() ? "" : " " + Text(hud.comboKillSayisitext))},
      {&hud.comboKill_Headshot, "hud banner: HEADSHOT !"},
      {&hud.victoryGO, "hud banner: victory"},
      {&hud.defeatGO, "hud banner: defeat"},
      {&hud.drawGO, "hud banner: draw"},
      {&hud.mvp_A, "hud badge: MVP team A"},
      {&hud.mvp_B, "hud badge: MVP team B"},
      {&hud.healthAlarm, "hud alarm: low health"},
  };
  // shown_ matches watched by position and starts all false, so a banner already up at the first
  // look is printed.
  shown_.resize(std::size(watched), false);
  for (std::size_t i = 0; i < std::size(watched); ++i) {
    const bool up = Set(*watched[i].first);
    // Prints only on the change from hidden to shown: a combo text that changes while its object
    // stays active gives no second line.
    if (up && !shown_[i]) std::printf("%s\n", watched[i].second.c_str());
    if (!up && shown_[i] && watched[i].first == &hud.healthAlarm) std::printf("hud alarm: off\n");
    shown_[i] = up;
  }
}
