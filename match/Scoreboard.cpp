/*
 * Fills the team tables from the match state and runs the timed steps at the start of a map. Start
 * looks up the scene objects, launches the routines and switches the component off; each later
 * enabling runs one delayed refresh pass. Online, the rows come from the controller's team lists
 * and the players' network properties. In ghost mode they come from copies of the spawner's bot
 * lists and its one pair of counters. The two scoreboardTemizle flags link the passes: a pass sets
 * them at its end, and the next fill of a non-empty table wipes that table and lowers its flag.
 */
#include "match/Scoreboard.h"

#include <array>
#include <optional>

#include "ai/Spawner.h"
#include "core/language/UlkeInfo.h"
#include "core/save/SaveManager.h"
#include "economy/RewardSystem.h"
#include "match/DeveloperSettings.h"
#include "match/Networked_Spawner.h"
#include "match/Nuvio_Control.h"
#include "match/PeerText.h"
#include "match/PlayerInfo.h"
#include "match/PlayerNetworkInfo.h"
#include "match/RoomController.h"
#include "platform/engine/Engine.h"
#include "platform/net/Net.h"
#include "platform/net/NetView.h"
#include "player/PlayerNetwork.h"

using net::Net;

namespace {

const ui::Color kOwnRow{0.f, 1.f, 0.f, 1.f};

template <class C>
C* ComponentAt(const char* path) {
  engine::GameObject* go = engine::Find(path);
  return go ? go->GetComponent<C>() : nullptr;
}

// An absent key, or no value under the requested type, gives nullopt, so callers can tell a count
// that is not set from a count of 0.
std::optional<std::int32_t> IntProperty(const net::Player& p, const char* key) {
  const net::Value* v = p.Get(key);
  const std::int32_t* i = v ? v->Get<std::int32_t>() : nullptr;
  return i ? std::optional<std::int32_t>(*i) : std::nullopt;
}

// A player's country index as a flag picture: an index the country table does not name counts as 0.
std::string CountryFlag(int countryID) {
  return std::to_string(UlkeInfo::Shipped()->IndexOrZero(countryID));
}

void SetRow(PlayerInfo& row, const std::string& name, const std::string& kills, const std::string& deaths) {
  if (ui::Label* l = row.name.get()) l->setText(name);
  if (ui::Label* l = row.kill.get()) l->setText(kills);
  if (ui::Label* l = row.deaths.get()) l->setText(deaths);
}

void ColorRow(PlayerInfo& row, const ui::Color& color) {
  for (const auto* label : {&row.name, &row.kill, &row.deaths}) {
    if (ui::Label* l = label->get()) l->setColor(color);
  }
}

void SetFlag(PlayerInfo& row, const std::string& picture) {
  if (ui::Sprite* s = row.flag.get()) s->setSpriteName(picture);
}

// The flag list comes from the HUD and may be shorter than the table, so an index past its end is
// ignored.
void ShowFlag(const Scoreboard::Objects& flags, std::size_t i, bool show) {
  if (i < flags.size()) {
    if (engine::GameObject* f = flags[i].get()) f->SetActive(show);
  }
}

void SetLabel(const engine::Ref<ui::Label>& label, int value) {
  if (ui::Label* l = label.get()) l->setText(std::to_string(value));
}

}  // namespace

int Scoreboard::FindSpriteID(int countryID) {
  static constexpr std::array<int, 15> kPictures = {99, 81, 89, 21, 105, 103, 33, 35,
                                                    53, 48, 45, 29, 16,  73,  19};
  // The range is tested before the cast, as 0 - 1 would become a huge index. Number 1 gives 99, 15
  // gives 19, and 0 or 16 give 105; number 5 also gives 105 from the table itself.
  if (countryID < 1 || countryID > static_cast<int>(kPictures.size())) return kOtherFlag;
  return kPictures[static_cast<std::size_t>(countryID - 1)];
}

// ---- start, hand-over, ghost press, team choice --------------------------------------------------------------

void Scoreboard::Start() {
  singleMode = SaveManager::GetInt("SingleMode", 0) == 1;
  ghostMode = SaveManager::GetInt("ghostMode", 0) != 0;
  spawnerScript = ComponentAt<Spawner>(kSpawnerPath);
  policeTablo = engine::Find(kTeamATablePath);
  rebelTablo = engine::Find(kTeamBTablePath);
  TDMpanel = engine::Find(kTDMPath);
  FFApanel = engine::Find(kFFAPath);
  policeScore = ComponentAt<ui::Label>(kTeamAScorePath);
  rebelScore = ComponentAt<ui::Label>(kTeamBScorePath);
  // Started before GhostModeControl because it looks up the HUD script which that routine uses
  // after its wait.
  StartRoutine(NuvioGecAc());
  setEnabled(false);  // the match controller enables it while the scoreboard is wanted
  StartRoutine(GhostModeControl());
}

engine::Routine Scoreboard::NuvioGecAc() {
  if (engine::GameObject* root = engine::Find(kUiRootPath)) {
    nuvio_controlScript = root->GetComponent<Nuvio_Control>();
    rewardSystem_script = root->GetComponent<RewardSystem>();
    if (Nuvio_Control* hud = nuvio_controlScript.get()) hud->setEnabled(true);
    if (RewardSystem* rewards = rewardSystem_script.get()) rewards->setEnabled(true);
  }
  co_await engine::WaitSeconds(0.3f);
  StartRoutine(OtoSpawn());
}

engine::Routine Scoreboard::GhostModeControl() {
  co_await engine::WaitSeconds(0.5f);
  if (!ghostMode) co_return;
  Nuvio_Control* hud = nuvio_controlScript.get();
  // The side is drawn before the HUD is checked, so the random sequence advances by one draw even
  // without a HUD.
  const bool teamB = engine::Random::Range(0, 2) == 1;
  if (!hud) co_return;
  if (teamB) {
    hud->TeamB();
  } else {
    hud->TeamA();
  }
}

int Scoreboard::ChooseTeam() const {
  std::size_t a = 0, b = 0;
  bool counted = true;
  if (ghostMode) {
    a = playersGhostTeamA.size();
    b = playersGhostTeamB.size();
  } else if (const RoomController* room = rc.get()) {
    a = room->teamAPlayersAll.size();
    b = room->teamBPlayersAll.size();
  } else {
    counted = false;
  }
  // Sizes 3 and 4 give team 1, 4 and 3 give team 2, and 3 and 3 fall through to the draw, as does
  // a count that could not be made.
  if (counted && a < b) return 1;
  if (counted && b < a) return 2;
  return engine::Random::Range(1, 3);
}

engine::Routine Scoreboard::OtoSpawn() {
  if (SaveManager::GetInt("QuickPlayMode", 1) != 1) co_return;  // the player picks with the team buttons
  if (!Net::InRoom()) {
    co_await engine::WaitSeconds(0.1f);
    // Polling works by starting a fresh run and ending this one, so the saved mode is read again
    // on every try and a change to it stops the polling.
    StartRoutine(OtoSpawn());
    co_return;
  }
  const int team = ChooseTeam();
  // Stored as a 32-bit integer explicitly, the type in which IntProperty reads the counts from
  // player properties.
  Net::LocalPlayer().SetProperties({{"Team", static_cast<std::int32_t>(team)}});
  co_await engine::WaitSeconds(0.1f);
  if (Nuvio_Control* hud = nuvio_controlScript.get()) hud->UlkeIsimUpdate();
  co_await engine::WaitSeconds(1.f);
  // Fetched after the waits, not before them, so that no raw pointer is held across a suspension.
  RoomController* room = rc.get();
  if (room) room->PrepareRespawn(team, true);
  if (!ghostMode) {
    masterTeamID = team;
    Networked_Spawner* bots = room ? room->networkedSpawner.get() : nullptr;
    // Every client in quick play runs this routine; the master test leaves the spawning to one of
    // them.
    if (Net::IsMasterClient() && !singleMode && bots) bots->SpawnMobs(masterTeamID);
  }
  co_await engine::WaitSeconds(0.3f);
}

// ---- refresh passes and the fill -----------------------------------------------------------------------------

void Scoreboard::OnEnable() {
  StartRoutine(ScoreboardYenile());
}

// One refresh pass, not a loop: it ends after arming the clear flags and runs again only when the
// component is next enabled.
engine::Routine Scoreboard::ScoreboardYenile() {
  co_await engine::WaitSeconds(1.f);
  // The fill comes before the ghost lists are copied, so it shows the lists taken by an earlier
  // pass, which are empty on the first one. It also uses the ghostMode value from before the
  // re-read below.
  if (Net::InRoom()) ScoreboardWindowNuvio();
  ghostMode = SaveManager::GetInt("ghostMode", 0) != 0;
  if (ghostMode) {
    co_await engine::WaitSeconds(0.5f);
    if (const Spawner* ghost = spawnerScript.get()) {
      const auto first = [](const Objects& bots, int count) {
        // The counter is limited to 0 up to the list's size: 7 with five bots copies five, and -1
        // copies none instead of turning into a huge unsigned number.
        const std::size_t n = count <= 0 ? 0 : std::min(bots.size(), static_cast<std::size_t>(count));
        return Objects(bots.begin(), bots.begin() + static_cast<std::ptrdiff_t>(n));
      };
      playersGhostTeamA = first(ghost->teamAplayersCurrent, ghost->teamAsayisi);
      playersGhostTeamB = first(ghost->teamBplayersCurrent, ghost->teamBsayisi);
    }
    co_await engine::WaitSeconds(0.1f);
  } else {
    co_await engine::WaitSeconds(0.1f);
  }
  // Armed for the next fill. Without the wipe, a team that shrinks from five players to three
  // would keep the old texts in its last two rows.
  scoreboardTemizleA = true;
  scoreboardTemizleB = true;
}

void Scoreboard::ScoreboardWindowNuvio() {
  if (engine::GameObject* panel = TDMpanel.get()) panel->SetActive(true);
  if (engine::GameObject* panel = FFApanel.get()) panel->SetActive(false);
  const Spawner* ghost = spawnerScript.get();
  if (!ghostMode) {
    if (const RoomController* room = rc.get()) {
      SetLabel(policeScore, room->teamAScore);
      SetLabel(rebelScore, room->teamBScore);
    }
  } else if (ghost) {
    // The counters belong to the ghost match, not to a side, so the labels trade places with the
    // team. With 7 kills and 3 deaths, ghostTeamID 0 shows 7 and 3, any other value 3 and 7.
    const bool swapped = ghost->ghostTeamID != 0;
    SetLabel(policeScore, swapped ? ghost->ghostDeath : ghost->ghostKill);
    SetLabel(rebelScore, swapped ? ghost->ghostKill : ghost->ghostDeath);
  }
  if (ghostMode) {
    DisplayTeamPlayersNuvio_Ghost_A(playersGhostTeamA);
    DisplayTeamPlayersNuvio_Ghost_B(playersGhostTeamB);
  } else if (const RoomController* room = rc.get()) {
    DisplayTeamPlayersNuvio(room->teamAPlayersAll);
    DisplayTeamPlayersNuvio_B(room->teamBPlayersAll);
  }
}

// Rows follow the order of the table's children. Children without a PlayerInfo are skipped, so a
// row index need not be a child index. A missing table gives no rows, and the fills then write no
// texts.
std::vector<PlayerInfo*> Scoreboard::Rows(engine::GameObject* table) const {
  std::vector<PlayerInfo*> rows;
  if (!table) return rows;
  for (const engine::Transform* child : table->transform().children()) {
    if (PlayerInfo* row = child->gameObject().GetComponent<PlayerInfo>()) rows.push_back(row);
  }
  return rows;
}

const Scoreboard::Objects& Scoreboard::Flags(bool teamA) const {
  // The function returns a reference, so the empty list must outlive the call.
  static const thread_local Objects none;
  const Nuvio_Control* hud = nuvio_controlScript.get();
  if (!hud) return none;
  return teamA ? hud->playerFlags_A : hud->playerFlags_B;
}

void Scoreboard::DisplayTeamPlayersNuvio(const Objects& players) {
  FillTable(players, scoreboardTemizleA, policeTablo.get(), Flags(true));
}

void Scoreboard::DisplayTeamPlayersNuvio_B(const Objects& players) {
  FillTable(players, scoreboardTemizleB, rebelTablo.get(), Flags(false));
}

void Scoreboard::DisplayTeamPlayersNuvio_Ghost_A(const Objects& players) {
  static const std::vector<std::string> none;
  const Spawner* ghost = spawnerScript.get();
  FillGhostTable(players, scoreboardTemizleA, policeTablo.get(), Flags(true),
                 ghost ? ghost->olusanNamesA : none, "players.Length :");
}

void Scoreboard::DisplayTeamPlayersNuvio_Ghost_B(const Objects& players) {
  static const std::vector<std::string> none;
  const Spawner* ghost = spawnerScript.get();
  FillGhostTable(players, scoreboardTemizleB, rebelTablo.get(), Flags(false),
                 ghost ? ghost->olusanNamesB : none, "players.Length B :");
}

// Entry i of the list goes to row i and flag i. The clear argument is one of the scoreboardTemizle
// members, passed by reference so that the fill can lower it.
void Scoreboard::FillTable(const Objects& players, bool& clear, engine::GameObject* table,
                           const Objects& flags) {
  const std::vector<PlayerInfo*> rows = Rows(table);
  // An emptied team is blanked at once whatever the clear flag says. The flag stays as it was, so
  // a pending wipe, including the colour reset, waits for the next non-empty fill.
  if (players.empty()) {
    for (PlayerInfo* row : rows) SetRow(*row, "", "", "");
    for (std::size_t i = 0; i < flags.size(); ++i) ShowFlag(flags, i, false);
    return;
  }
  if (clear) {
    for (PlayerInfo* row : rows) {
      SetRow(*row, "", "", "");
      // The fill sets only the own row's colour. Without this reset, a row the own player has left
      // would stay green for whoever takes it next.
      ColorRow(*row, ui::Color::white());
    }
    for (std::size_t i = 0; i < flags.size(); ++i) ShowFlag(flags, i, false);
    clear = false;
  }
  RoomController* room = rc.get();
  const std::size_t shown = std::min<std::size_t>(players.size(), kShownRows);
  // Bounded by the rows as well, since the table may hold fewer than kShownRows.
  for (std::size_t i = 0; i < shown && i < rows.size(); ++i) {
    engine::GameObject* go = players[i].get();
    if (!go) continue;  // a destroyed entry leaves its row empty
    const PlayerNetworkInfo* card = go->GetComponent<PlayerNetworkInfo>();
    const PlayerNetwork* soldier = go->GetComponent<PlayerNetwork>();
    PlayerInfo& row = *rows[i];
    const int country = card ? card->countryID : 0;
    // An entry without a PlayerNetwork is treated as a bot: its name and id come from the card,
    // and its counts from the controller under that id. Without a controller the counts stay
    // blank.
    if (!soldier) {
      const std::string name = card ? card->playerName : std::string();
      const int id = card ? card->playerID : 0;
      const std::string kills = room ? std::to_string(room->GetAIKillCount(id)) : "";
      const std::string deaths = room ? std::to_string(room->GetAIDeathCount(id)) : "";
      SetRow(row, PeerText::Name(name), kills, deaths);
      SetFlag(row, std::to_string(FindSpriteID(country)));
      ShowFlag(flags, i, true);
      LogDeveloperKills(name, "MyKills0 : ", kills);
      continue;
    }
    const net::NetView* view = soldier->view();
    const bool own = view && view->isMine();
    // The own soldier is read through the local player and others through the owner of their view.
    // With no view, a default player stands in.
    const net::Player owner = own ? Net::LocalPlayer() : view ? view->owner() : net::Player();
    const std::string name = owner.nickname();
    // Written before the counts are checked, so a player whose counts are not set yet still
    // appears by name.
    if (ui::Label* l = row.name.get()) l->setText(PeerText::Name(name));
    const auto kills = IntProperty(owner, "Kills");
    const auto deaths = IntProperty(owner, "Deaths");
    // A player whose counts are not set yet ends this table's fill here.
    if (!kills || !deaths) return;
    SetRow(row, PeerText::Name(name), std::to_string(*kills), std::to_string(*deaths));
    if (own) ColorRow(row, kOwnRow);
    // Players go through the country table, while bots above use the fixed FindSpriteID list; the
    // two numberings are separate.
    SetFlag(row, CountryFlag(country));
    ShowFlag(flags, i, true);
    LogDeveloperKills(name, own ? "MyKills-1 : " : "MyKills1 : ", std::to_string(*kills));
  }
}

void Scoreboard::FillGhostTable(const Objects& players, bool& clear, engine::GameObject* table,
                                const Objects& flags, const std::vector<std::string>& names,
                                const char* lengthLine) {
  const std::vector<PlayerInfo*> rows = Rows(table);
  if (players.empty()) {
    for (PlayerInfo* row : rows) SetRow(*row, "", "", "");
    for (std::size_t i = 0; i < flags.size(); ++i) ShowFlag(flags, i, false);
    return;
  }
  const Spawner* ghost = spawnerScript.get();
  // There is one pair of counters for the whole ghost match, so every row of the table shows the
  // same kills and deaths.
  const std::string kills = std::to_string(ghost ? ghost->ghostKill : 0);
  const std::string deaths = std::to_string(ghost ? ghost->ghostDeath : 0);
  const std::string rival = CountryFlag(SaveManager::GetInt("GelenUlke", 0));
  const std::size_t n = players.size();
  // Each pass writes the texts of all rows but only the flag of row p. The flags do not depend on
  // the number of bots: with two bots, rows 0 and 1 get texts, while flags 0 to 3 are switched on
  // where they exist.
  for (std::size_t p = 0; p < kGhostFlagRows; ++p) {
    if (p == 0 && clear) {
      for (PlayerInfo* row : rows) SetRow(*row, "", "", "");
      ShowFlag(flags, 0, false);
      clear = false;
    }
    engine::Debug::Log(lengthLine + std::to_string(n));
    // A bot beyond the end of the name list gets an empty name but still shows the counters.
    for (std::size_t r = 0; r < n && r < rows.size(); ++r)
      SetRow(*rows[r], PeerText::Name(r < names.size() ? names[r] : std::string()), kills, deaths);
    if (p < rows.size()) SetFlag(*rows[p], rival);
    ShowFlag(flags, p, true);
  }
}

void Scoreboard::LogDeveloperKills(const std::string& name, const char* prefix,
                                   const std::string& kills) const {
  const std::string& developer = DeveloperSettings::Current().developerNickname;
  // The empty test matters because a bot without a card has an empty name, which would match an
  // unset nickname. The raw name is compared, not the text PeerText::Name makes for display.
  if (!developer.empty() && name == developer) engine::Debug::Log(prefix + kills);
}

// ---- handlers --------------------------------------------------------------------------------------------------

void Scoreboard::ScoreboardClose() {
  // Only lowers the flag; the controller is what switches the component off.
  if (RoomController* room = rc.get()) room->showScoreBoard = false;
}

void Scoreboard::TeamA() {
  // The numbers 1 and 2 are the same team ids that ChooseTeam returns.
  if (RoomController* room = rc.get()) room->PrepareRespawn(1, true);
}

void Scoreboard::TeamB() {
  if (RoomController* room = rc.get()) room->PrepareRespawn(2, true);
}

void Scoreboard::FFF_Join() {
  if (RoomController* room = rc.get()) room->PrepareRespawn(1, true);
}

void Scoreboard::Options() {
  // The three window flags change together so that the options do not open over the scoreboard or
  // the buy menu.
  if (RoomController* room = rc.get()) {
    room->showOptions = true;
    room->showScoreBoard = false;
    room->showBuyMenu = false;
  }
}

void Scoreboard::LeaveRoom() {
  // Set before the network call so that code reacting to the departure already finds it; RoomUI,
  // for one, stops updating the crosshair on it. The room is left even without a controller.
  if (RoomController* room = rc.get()) room->leavingRoom = true;
  Net::LeaveRoom();
}
