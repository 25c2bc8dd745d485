// ConnectMenu: the room-list snapshot, its rows, the row selection and the search by name.
#include <cmath>

#include "core/save/SaveManager.h"
#include "lobby/ConnectMenu.h"
#include "lobby/ServerRegions.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Random.h"
#include "platform/net/Net.h"
#include "platform/ui/ColorMarkup.h"
#include "platform/ui/Grid.h"

using net::Net;

namespace {
// Marks a private room inside its own name: the row list skips names that start with it, and the
// search by name puts it in front of the typed text.
const char* const kPrivatePrefix = "QelP_";

// Searching backwards from position 0 can match only at the very start, so "QelP_abc" is private
// and "abcQelP_" is not.
bool IsPrivate(const std::string& name) {
  return name.rfind(kPrivatePrefix, 0) == 0;
}

// The first `limit` code points of a UTF-8 text (a broken sequence counts as one byte each).
std::string CutCodePoints(const std::string& text, std::size_t limit) {
  std::size_t i = 0, count = 0;
  while (i < text.size() && count < limit) {
    const auto c = static_cast<unsigned char>(text[i]);
    // The lead byte's high bits give the sequence length: 0x41 gives 1, 0xC3 gives 2, 0xE2 gives 3
    // and 0xF0 gives 4. A stray continuation byte such as 0x80 falls through to 1, so the loop
    // always advances.
    std::size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
    // A sequence cut off by the end of the text is stepped over bytewise, which keeps i within the
    // text for the substr below.
    if (i + len > text.size()) len = 1;
    i += len;
    ++count;
  }
  return text.substr(0, i);
}
}  // namespace

std::string ConnectMenu::RowText(const std::string& peerText) {
  // Cutting comes before escaping, so the limit counts the peer's own characters and cannot split
  // an escape.
  return ui::ColorMarkup::Escape(CutCodePoints(peerText, kRowTextLimit));
}

// Grades an entry in two steps. Text values for map and mode make it usable, which is enough for a
// row; joinable also needs a numeric round duration, which the search by name insists on.
ConnectMenu::ListedRoom ConnectMenu::ReadListedRoom(const net::RoomListEntry& room) {
  ListedRoom r;
  const auto prop = [&](const char* key) -> const net::Value* {
    auto it = room.props.find(key);
    return it == room.props.end() ? nullptr : &it->second;
  };
  const net::Value* map = prop("MapName");
  const net::Value* mode = prop("GameMode");
  if (map && map->Is<std::string>() && mode && mode->Is<std::string>()) {
    r.usable = true;
    r.map = *map->Get<std::string>();
    r.mode = *mode->Get<std::string>();
  }
  const net::Value* round = prop("RoundDuration");
  const net::Value* kills = prop("KillLimit");
  std::int32_t killLimit = -1;
  // A missing kill limit is accepted and stays -1, while one of the wrong type makes the room
  // unjoinable.
  r.joinable = r.usable && round && round->AsFloat(r.roundDuration) && (!kills || kills->AsInt(killLimit));
  r.killLimit = killLimit;
  if (const net::Value* rt = prop("RT")) {
    float seconds = 0.f;
    // NaN, infinity and huge values are refused because casting them to int would be undefined;
    // the bound of 1e9 fits a 32-bit int. A bad RT leaves usable and joinable untouched.
    r.rtUsable = rt->AsFloat(seconds) && std::isfinite(seconds) && std::fabs(seconds) < 1e9f;
    // The default rounding mode rounds halves to even.
    if (r.rtUsable) r.remainingTime = static_cast<int>(std::nearbyint(seconds));
  }
  return r;
}

void ConnectMenu::TakeSnapshot() {
  currentPing = Net::GetPing();
  availableRooms = Net::RoomList();
  totalPlayers = Net::PlayersOnline();
  // Has to be cleared before OdaAramaEkraniCalistir runs, which builds no rows while it is set.
  refreshingRooms = false;
  totalRooms = static_cast<int>(availableRooms.size());
}

engine::Routine ConnectMenu::RefreshRooms() {
  Show(refreshingCustomTextGO, true);
  Show(quickBattleNation, false);
  Show(loobyButtonsGO, false);
  StartRoutine(SeciliOdaKontrol());
  refreshingRooms = true;
  selectedRoom = -1;
  co_await ConnectStep(true);
  co_await engine::WaitSeconds(1.5f);
  // Without a live connection the region in use is the preferred one.
  const std::string& region = Net::CurrentRegion().empty() ? Net::PreferredRegion() : Net::CurrentRegion();
  SetText(serverName, region);
  TakeSnapshot();
  StartRoutine(MapSecimKontrol());
  // Not built yet: the search clock's display (LoadingSayac) comes with the menu.
  for (const Screen* s : {&quickBattleDM, &quickBattleTDM, &quickBattleNation, &quick1vs1, &loobyButtonsGO})
    Show(*s, true);
  Show(refreshingTextGO, false);
  Show(refreshingCustomTextGO, false);
  // The new snapshot needs new rows; with the flag still set the call below would return early.
  odalariYaratti = false;
  OdaAramaEkraniCalistir();
}

// Does one of two jobs. With createRoom set it only settles roomName, which CreateRoom_Private
// relies on; otherwise it builds the rows, at most once per snapshot.
void ConnectMenu::OdaAramaEkraniCalistir() {
  if (createRoom) {
    const std::string typed = roomNameLabel ? roomNameLabel->text() : std::string("...");
    roomName = typed == "..." ? "Gaming Room " + std::to_string(engine::Random::Range(11111, 99999)) : typed;
    SetText(refreshingText, "Refreshing..");
    return;
  }
  if (refreshingRooms || availableRooms.empty() || odalariYaratti) return;
  engine::GameObject* parent = roomObjeParent.get();
  if (!parent) return;
  // Slots match availableRooms by index, and skipped rooms keep an empty slot. If the second of
  // three rooms is private, the third row still sits at index 2, the index Join looks up.
  rooms.assign(availableRooms.size(), Screen{});
  // Counting down keeps the remaining child indexes valid even if a destroyed child leaves the
  // parent at once.
  for (int i = parent->transform().childCount() - 1; i >= 0; --i)
    engine::Destroy(&parent->transform().GetChild(i)->gameObject());
  for (std::size_t i = 0; i < availableRooms.size(); ++i) {
    const net::RoomListEntry& room = availableRooms[i];
    if (IsPrivate(room.name)) continue;
    const ListedRoom r = ReadListedRoom(room);
    if (!r.usable) {
      engine::Debug::LogWarning("ConnectMenu: room \"" + RowText(room.name) +
                                "\" lists no usable match properties");
      continue;
    }
    engine::GameObject* row = engine::Instantiate(roomObje, &parent->transform());
    if (!row) return;  // no template: the rows made so far stay, the snapshot counts as not built
    rooms[i] = row;
    const std::pair<const char*, std::string> texts[] = {
        {"RoomNameText", RowText(room.name)},
        {"GameModeText", RowText(r.mode)},
        {"PlayersText", std::to_string(room.playerCount + 4) + "/8"},
        {"Map", RowText(r.map)},
    };
    for (const auto& [child, text] : texts) {
      engine::Transform* t = row->transform().Find(child);
      ui::Label* label = t ? t->gameObject().GetComponent<ui::Label>() : nullptr;
      // The built flag stays false here, so a later call clears the rows and starts over.
      if (!label) return;
      label->setText(text);
    }
  }
  if (auto* grid = parent->GetComponent<ui::Grid>()) grid->Reposition();
  odalariYaratti = true;
}

// Polls the row toggles without end until its routine is stopped, and is the link between the list
// and selectedRoom.
engine::Routine ConnectMenu::SeciliOdaKontrol() {
  for (;;) {
    // Uses the result of the previous pass, so the button follows a change of selection about 0.1
    // seconds later.
    if (ui::Button* b = joinButton.get()) b->setIsEnabled(selectedRoom >= 0);
    // No co_await stands between this reset and the end of the scan, so the routine never suspends
    // with the temporary -1.
    selectedRoom = -1;
    for (std::size_t i = 0; i < rooms.size(); ++i) {
      engine::GameObject* row = rooms[i].get();
      auto* toggle = row ? row->GetComponent<ui::Toggle>() : nullptr;
      if (toggle && toggle->isOn()) {
        selectedRoom = static_cast<int>(i);
        break;
      }
    }
    co_await engine::WaitSeconds(0.1f);
  }
}

void ConnectMenu::RefreshRoom() {
  PlayClick();
  // The selection poll never ends by itself, and RefreshRooms starts a new one, so without this
  // stop each refresh would add another.
  StopAllRoutines();
  StartRoutine(RefreshRooms());
}

void ConnectMenu::CustomPlay() {
  SaveManager::SetInt("QuickPlayMode", 1);
  mapKontrolCustom = true;
  mapKontrolQuickDM = mapKontrolQuickTM = mapKontrolQuickNation = mapKontrol1v1 = false;
  PlayClick();
  Show(gameSelectEkrani, false);
  Show(lobbyEkrani, true);
  // Makes OdaAramaEkraniCalistir build rows instead of reading the typed room name.
  createRoom = false;
  if (availableRooms.empty()) {
    StopAllRoutines();
    StartRoutine(RefreshRooms());
  }
}

void ConnectMenu::QuickPlayHazirlik() {
  // An existing snapshot is reused; otherwise RefreshRooms fetches one and starts MapSecimKontrol
  // itself.
  if (!availableRooms.empty()) {
    StartRoutine(MapSecimKontrol());
    return;
  }
  StopAllRoutines();
  StartRoutine(RefreshRooms());
}

void ConnectMenu::JoinBySearching() {
  const std::string typed = searchingRoomName ? searchingRoomName->text() : std::string("...");
  if (typed == "...") {
    SetText(createDurumText, "Enter Room Name!");
    PlayNegative();
    return;
  }
  Show(searcingTheRoom, true);
  Show(createPanelButtons, false);
  PlayClick();
  SaveManager::SetInt("SingleMode", 0);
  SaveManager::SetInt("NationMatch", 0);
  SaveManager::SetInt("QuickPlayMode", 1);
  SaveManager::SetInt("ghostMode", 0);
  selectedGameMode = 0;
  StartRoutine(SearchRoomAndJoin(typed));
}

// The name is taken by value because the routine outlives the caller's local string across its
// waits.
engine::Routine ConnectMenu::SearchRoomAndJoin(std::string P_roomName) {
  SaveManager::SetInt("Ranked", 0);
  loadingSayacInt = 0;
  Show(loadingBarGO, true);
  refreshingRooms = true;
  selectedRoom = -1;
  co_await ConnectStep(true);
  co_await engine::WaitSeconds(1.f);
  TakeSnapshot();
  co_await engine::WaitSeconds(1.f);
  StartRoutine(MapSecimKontrol());
  odalariYaratti = false;
  OdaAramaEkraniCalistir();
  PlayClick();
  // Typing "abc" looks for exactly "QelP_abc", the form CreateRoom_Private gives its rooms.
  const std::string wanted = kPrivatePrefix + P_roomName;
  for (const net::RoomListEntry& room : availableRooms) {
    // Full rooms are passed over, and once quickPlayOdaBuldu is set no entry can match.
    if (room.name != wanted || room.playerCount == room.maxPlayers || quickPlayOdaBuldu) continue;
    const ListedRoom r = ReadListedRoom(room);
    if (!r.joinable || r.mode != "TDM") continue;
    quickPlayOdaBuldu = true;
    JoinListedRoom(room, r);
    co_return;
  }
  // Reached when no entry qualified, including a room of that name that is full or not TDM; brings
  // back the buttons JoinBySearching hid.
  Show(searcingTheRoom, false);
  Show(loadingBarGO, false);
  Show(createPanelButtons, true);
  SetText(createDurumText, "Room not found!");
}
