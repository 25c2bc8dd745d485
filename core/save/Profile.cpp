/*
 * Holds a profile's name and entry list and converts them to and from the cloud dictionary.
 * Packing walks the list once and cuts it into numbered JSON chunks; merging parses such chunks
 * and appends the entries whose keys are not yet in the list. Copying a profile is a pack followed
 * by a merge into a new object. The public setters raise the store's change flag, while the merge
 * and the defaults write the members directly and leave that flag alone.
 */
#include "core/save/Profile.h"

#include <unordered_set>

#include "core/save/JsonConverterForPlayerData.h"
#include "core/save/SM.h"
#include "core/save/SaveManager.h"

namespace {

SaveManager* Store() {
  return SM::sm();
}

void SetSyncActive(bool value) {
  if (SaveManager* sm = Store()) sm->syncActive = value;
}

void RaiseAnyChange() {
  if (SaveManager* sm = Store()) sm->anyChange = true;
}

// Restores the store's syncActive however the scope is left.
struct SyncPause {
  // The destructor sets true, not an earlier value, so with nested pauses the inner one ends the
  // pause for both. Callers here therefore run SetDefaults, which has its own pause, as their last
  // step.
  SyncPause() { SetSyncActive(false); }
  ~SyncPause() { SetSyncActive(true); }
  SyncPause(const SyncPause&) = delete;
  SyncPause& operator=(const SyncPause&) = delete;
};

std::string ChunkKey(std::size_t n) {
  return std::string(Profile::ProfileDateKeys::playerData) + std::to_string(n);
}

}  // namespace

Profile::Profile(const std::string& name) {
  SyncPause pause;
  setUsername(name);
  // Skips the user name at index 0, since SetDefaults would blank the name just set; the chunk
  // keys only make sure a list exists.
  std::vector<std::string> keys(GetDataKeys().begin() + 1, GetDataKeys().end());
  SetDefaults(keys);
}

Profile::Profile(const DataDictionary& data) {
  setData(data);
}

void Profile::setUsername(std::optional<std::string> name) {
  // Compared before the move empties `name`. The comparison is between optionals, so an absent
  // name and "" count as different.
  const bool changed = username != name;
  username = std::move(name);
  if (changed) RaiseAnyChange();
}

void Profile::setPlayerData(std::optional<EntryList> list) {
  playerData = std::move(list);
  RaiseAnyChange();
}

const std::vector<std::string>& Profile::GetDataKeys() {
  static const std::vector<std::string> keys = [] {
    std::vector<std::string> k{ProfileDateKeys::username};
    // Chunk n sits at index n + 1, behind the user name; setData relies on this offset for its
    // `seen` flags.
    for (int i = 0; i < MaxPlayerDataPacketCount; ++i) k.push_back(ChunkKey(static_cast<std::size_t>(i)));
    return k;
  }();
  return keys;
}

int Profile::ChunkIndex(const std::string& key) {
  const std::string prefix = ProfileDateKeys::playerData;
  // Exactly one character may follow the prefix: "playerData7" gives 7, "playerData10" gives -1. A
  // packet count above ten would need a wider parse here.
  if (key.size() != prefix.size() + 1 || key.compare(0, prefix.size(), prefix) != 0) return -1;
  const char d = key.back();
  return d >= '0' && d <= '9' ? d - '0' : -1;
}

void Profile::SetDefaults(const std::vector<std::string>& keys) {
  SyncPause pause;
  for (const std::string& key : keys) {
    if (key == ProfileDateKeys::username) {
      username = "";
    } else if (ChunkIndex(key) >= 0) {
      // An existing list is kept, so defaults never discard entries, whereas the name above is
      // blanked unconditionally.
      if (!playerData) playerData = EntryList{};
    }
  }
}

Profile::DataDictionary Profile::GetPackedPlayerData() const {
  DataDictionary dict;
  if (!playerData) return dict;

  // The chunk's serialised size is kept as a running sum (brackets, entries, commas), which is the
  // length its text would have, so each step costs one entry's serialisation.
  EntryList chunk;
  std::vector<std::size_t> sizes;
  std::unordered_set<const SaveSystemData*> inChunk;
  std::size_t total = 2;
  // Brackets plus entries plus one comma between neighbours: entries of 40, 50 and 60 bytes give 2
  // + 150 + 2 = 154.
  auto chunkBytes = [&] { return total + (chunk.size() > 1 ? chunk.size() - 1 : 0); };
  auto removeLast = [&] {
    total -= sizes.back();
    inChunk.erase(chunk.back().get());
    sizes.pop_back();
    chunk.pop_back();
  };
  auto emit = [&] {
    // The dictionary's size numbers the chunk, so `dict` must hold nothing but chunks; Data() adds
    // the user name in a dictionary of its own.
    dict.emplace_back(ChunkKey(dict.size()), JsonConverterForPlayerData::SerializeObject(chunk));
  };
  auto startWith = [&](const Entry& e, std::size_t size) {
    chunk.clear();
    sizes.clear();
    inChunk.clear();
    chunk.push_back(e);
    sizes.push_back(size);
    inChunk.insert(e.get());
    total = 2 + size;
  };

  std::string scratch;
  for (const Entry& entry : *playerData) {
    // The null test is needed as well, because Writable accepts an absent entry.
    if (!entry || !JsonConverterForPlayerData::Writable(entry.get())) continue;
    scratch.clear();
    JsonConverterForPlayerData::AppendEntry(scratch, entry.get());
    const std::size_t size = scratch.size();
    // Tracks objects, not keys: the same object is written once per chunk, but two objects with
    // equal keys both go out.
    if (!inChunk.count(entry.get())) {
      chunk.push_back(entry);
      sizes.push_back(size);
      inChunk.insert(entry.get());
      total += size;
    }
    // The entry is added first and taken back if the chunk became too long. With entries of 6000
    // and 5000 bytes the sum reaches 11002 + 1 = 11003, so the first goes out alone and the second
    // starts a new chunk at 5002.
    if (chunkBytes() > kMaxChunkBytes) {
      removeLast();
      emit();
      startWith(entry, size);
    }
  }
  if (!chunk.empty()) emit();
  while (dict.size() > static_cast<std::size_t>(MaxPlayerDataPacketCount)) dict.pop_back();
  return dict;
}

Profile::DataDictionary Profile::Data() const {
  DataDictionary dict;
  dict.emplace_back(ProfileDateKeys::username, Username());
  for (auto& pair : GetPackedPlayerData()) dict.push_back(std::move(pair));
  return dict;
}

void Profile::setData(const DataDictionary& data) {
  SyncPause pause;
  std::vector<bool> seen(GetDataKeys().size(), false);
  std::unordered_set<std::string> keys;
  bool indexed = false;
  auto index = [&] {
    // Runs once, before the first parsed entry is added, so local keys are already taken when
    // cloud entries arrive.
    if (indexed || !playerData) return;
    for (const Entry& e : *playerData) {
      if (e && e->key) keys.insert(*e->key);
    }
    indexed = true;
  };

  for (const auto& [key, text] : data) {
    if (!text) continue;
    if (key == ProfileDateKeys::username) {
      seen[0] = true;
      username = *text;
      continue;
    }
    const int chunk = ChunkIndex(key);
    if (chunk < 0) continue;
    // Marked before parsing, so a chunk with bad text still counts as present.
    seen[static_cast<std::size_t>(chunk) + 1] = true;
    if (!playerData) playerData = EntryList{};
    index();
    const JsonResult<EntryList> parsed = JsonConverterForPlayerData::DeserializeObject<EntryList>(*text);
    if (!parsed.ok || !parsed.value) continue;  // a chunk that does not parse contributes nothing
    for (const Entry& e : *parsed.value) {
      // A parsed entry always has its key (the reader refuses a list with one that has none).
      if (!e || !keys.insert(*e->key).second) continue;
      playerData->push_back(e);
    }
  }

  std::vector<std::string> missing;
  for (std::size_t i = 0; i < seen.size(); ++i) {
    if (!seen[i]) missing.push_back(GetDataKeys()[i]);
  }
  // Blanks the name if the dictionary had none, and guarantees a list even when no chunk came.
  SetDefaults(missing);
}

std::shared_ptr<Profile> Profile::CreateInstance() const {
  // Going through text means no entry object is shared with this profile. Entries with a repeated
  // key shrink to the first, and an absent list becomes an empty one.
  return std::make_shared<Profile>(Data());
}
