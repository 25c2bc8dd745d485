// The game's one persistence layer: a typed key/value store (int, float, string) that every
// subsystem reads and writes through static calls with its own keys.
//
// Callers may rely on:
// - While a login method is set (Logined()), entries live in the current profile's list; otherwise in
//   a memory-only list that is never written anywhere and is not moved into a profile at login.
// - A read returns the caller's default when there is no store, the key is absent, or (logged in) the
//   entry holds another type; in the memory-only list the type code is not looked at. Lookups take
//   the first entry with the key (case-sensitive).
// - A write changes memory only and raises `anyChange` when an entry is added, re-typed (with the
//   warning "This key [k] is was previously setted as T1, but now it will be saved as T2") or its
//   text changes. Floats are written as locale-independent text; "," in stored text reads as ".".
// - Files ("/LoginInfo.json" and "/UserProfile_" + name + ".json" in the data folder) are replaced
//   atomically: after a forced write; after a non-forced one at most once per 0.5 s of game time; when
//   the app loses focus (after its first 2 s of game time), quits or the store is destroyed; after a
//   successful cloud sync. Every file operation does nothing when the data folder is empty or shorter
//   than 20 characters. A profile without an entry list is not written (its file would be refused).
// - Each file is guarded by a checksum side file and its last good copy (services::CheckedFile): at
//   load a file that fails its checksum is moved aside and the last good copy used instead; a file
//   written before the side files existed loads unchecked.
// - The cloud copy (CloudProfileSync) goes out at most every 90 s of real time while something
//   changed, never in scene 0.
// - A profile file that does not parse, or lies about its shape (JsonConverterForPlayerData), is moved
//   aside ("...json.corrupt-N", logged with that name) and replaced by a fresh profile of the same
//   name (when both it and its last good copy are refused, both are moved aside). A login file
//   likewise gives a fresh record. A profile or login file that exists but cannot be read, or could
//   not be moved aside, is never overwritten: it gets no write until one of its loads succeeds.
// - User names become file names through ProfileFileName only, which escapes them (see there).
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/save/LoginInfo.h"
#include "core/save/Profile.h"
#include "core/singletons/SingletonComponent.h"
#include "platform/services/CheckedFile.h"

class SaveManager : public SingletonComponent<SaveManager> {
 public:
  std::shared_ptr<Profile> profile;
  std::shared_ptr<LoginInfo> loginInfo;
  bool syncActive = true;
  bool anyChange = false;
  float lastSaveTime = 0.f;    // scaled game time of the last local write
  float lastChangeDate = 0.f;  // real time of the last periodic cloud sync

  // ---- static operations (nothing, or the default, without a store) ----------------------------
  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, const std::optional<std::string>& value);
  static int GetInt(std::string_view key, int defaultValue = 0);
  static float GetFloat(std::string_view key, float defaultValue = 0.f);
  static std::string GetString(std::string_view key, const std::string& defaultValue = "");
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  // With a login record and a profile: a forced local write, then a non-forced cloud sync.
  static void Save();

  // ---- instance operations ------------------------------------------------------------------------
  void LoadLoginInfo();
  void LoadProfile(const std::string& username);
  void SaveLocal(bool isForce);
  void SyncWithWebServer(std::function<void(bool)> callback, bool force);
  bool HaveAGuestProfile() const;
  std::string GetGuestUsername() const;
  bool IsLoggedIn() const;
  // A login record is present and its method is not None.
  bool Logined() const;

  const std::string& currentUsername() const { return currentUsername_; }
  // The memory-only list (nullopt when absent).
  const std::optional<Profile::EntryList>& dataCacheForNotLoginedUser() const { return dataCache_; }

  // ---- the data folder and file names --------------------------------------------------------------
  // The app's persistent data folder, or the Android fallbacks when it is unusable; backslashes become
  // "/" and one trailing "/" goes (services::DataFolder, shared with the secure store).
  static std::string GetPersistenPath();
  // True for a folder text that file operations may use (not empty, at least 20 characters).
  static bool UsableDataPath(const std::string& path);
  // "UserProfile_" + the escaped name + ".json". Letters, digits, blank, "_" and "-" and well-formed
  // non-ASCII UTF-8 stay as they are; every other byte becomes "%XX" (so "/", "\\", "." and "%" never
  // appear raw). Two different names always give two different file names.
  static std::string ProfileFileName(const std::string& username);
  // The data folder + "/" + ProfileFileName, or "" when the folder is unusable.
  static std::string ProfileFilePath(const std::string& username);
  static constexpr const char* kLoginFileName = "LoginInfo.json";

  // ---- engine steps -----------------------------------------------------------------------------------
  void Awake() override;
  void Update() override;
  void OnApplicationFocus(bool hasFocus) override;
  void OnApplicationQuit() override;
  void OnDestroy() override;

 private:
  Profile::EntryList* ActiveList(bool createCache);
  template <class T>
  static T Read(std::string_view key, T defaultValue);
  template <class T>
  static void Write(std::string_view key, const T& value);
  // The local write; `throttle` applies the 0.5 s rule.
  void WriteLocal(bool isForce, bool throttle);
  // `what` names the file in the line that tells a protected file is not overwritten.
  bool WriteFile(const std::string& path, const std::string& text, const std::string& what);
  void WriteLoginRecordOnly(const std::string& dir);
  // The checked file at a path, with what its last load or write learned (kept for the session).
  services::CheckedFile& FileAt(const std::string& path);

  std::optional<Profile::EntryList> dataCache_ = Profile::EntryList{};
  std::string currentUsername_;
  std::map<std::string, services::CheckedFile> files_;
};
