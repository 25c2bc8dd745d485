// A player's profile: the user name and the ordered list of the save store's entries, and its cloud
// copy as a dictionary of at most eleven texts.
//
// Callers may rely on:
// - `username` and `playerData` may be absent (nullopt); Username() reads an absent name as "".
//   Entries in the list may be absent (null) and are skipped by every reader; entries without a key
//   are left out of the file and the cloud chunks.
// - Setting Username raises the save store's `anyChange` only when the text changes; setting
//   PlayerData always raises it. The constructors and the merge (setData) clear the store's
//   `syncActive` while they run and restore it afterwards, and never raise `anyChange` through the
//   user name.
// - Data() is "username" first, then the chunks "playerData0".."playerData9"; each chunk is the JSON
//   array of consecutive entries, at most 9999 bytes of UTF-8 unless one entry alone is larger (it
//   then gets a chunk of its own, after an empty "[]" when it is the very first entry). Entries
//   beyond the tenth chunk are not part of the cloud copy.
// - setData merges a cloud dictionary: local entries win, an earlier chunk wins over a later one, the
//   cloud's user name replaces the local one, and a dictionary without "username" empties it.
// When no save store exists the flags are simply not touched.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/save/SaveSystemData.h"

class Profile {
 public:
  using SaveSystemData = ::SaveSystemData;
  using Entry = std::shared_ptr<SaveSystemData>;
  using EntryList = std::vector<Entry>;
  // An ordered dictionary of texts; an absent text is skipped when applied.
  using DataDictionary = std::vector<std::pair<std::string, std::optional<std::string>>>;

  struct ProfileDateKeys {
    static constexpr const char* username = "username";
    static constexpr const char* playerData = "playerData";
  };
  static constexpr int MaxPlayerDataPacketCount = 10;
  static constexpr std::size_t kMaxChunkBytes = 9999;

  std::optional<std::string> username;
  std::optional<EntryList> playerData;
  bool anyUpdate = false;  // cleared and tested by the backend client around a merge; never written

  Profile() = default;
  explicit Profile(const std::string& name);
  explicit Profile(const DataDictionary& data);

  std::string Username() const { return username.value_or(""); }
  void setUsername(std::optional<std::string> name);
  const std::optional<EntryList>& PlayerData() const { return playerData; }
  void setPlayerData(std::optional<EntryList> list);

  // "username", then "playerData0" .. "playerData9".
  static const std::vector<std::string>& GetDataKeys();
  DataDictionary Data() const;
  void setData(const DataDictionary& data);
  void SetDefaults(const std::vector<std::string>& keys);
  bool IsItFilled() const { return !Username().empty(); }
  // An independent copy limited to what the cloud copy holds.
  std::shared_ptr<Profile> CreateInstance() const;
  DataDictionary GetPackedPlayerData() const;

 private:
  // The chunk number of a key "playerData0".."playerData9", or -1.
  static int ChunkIndex(const std::string& key);
};
