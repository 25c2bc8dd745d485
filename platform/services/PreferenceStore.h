// The platform's small preference store: typed int, float and string values by key, kept in one JSON
// file, for the flags that must exist before any login ("Privacy", "GuestName", ...).
//
// Callers may rely on:
// - A read returns the caller's default when the key is absent or holds another type.
// - Changes are in memory at once and reach the file, replaced atomically, at the end of the frame in
//   which they were made, on Save(), and when the store is destroyed; a crash loses at most the
//   changes of the current frame.
// - A file that does not parse is moved aside (".corrupt-N") and the store starts empty; a file that
//   exists but cannot be read is never overwritten: the store then keeps changes in memory only.
// - Floats are written independently of the locale and read back to the same value.
// The engine's store (Preferences.h) lives in the app's persistent data folder; without one
// (empty path) it keeps values in memory only.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <variant>

#include "platform/services/FileLayer.h"

namespace services {

class PreferenceStore {
 public:
  using Value = std::variant<int, float, std::string>;

  // The engine service: file "preferences.json" in Application::persistentDataPath(), flushed at the
  // end of every frame that changed something.
  PreferenceStore();
  // A store on an explicit file (empty: memory only); it is flushed by Save() and on destruction.
  PreferenceStore(std::string filePath, std::shared_ptr<FileLayer> files);
  PreferenceStore(const PreferenceStore&) = delete;
  PreferenceStore& operator=(const PreferenceStore&) = delete;
  ~PreferenceStore();

  void SetInt(const std::string& key, int value);
  void SetFloat(const std::string& key, float value);
  void SetString(const std::string& key, const std::string& value);
  int GetInt(const std::string& key, int defaultValue = 0) const;
  float GetFloat(const std::string& key, float defaultValue = 0.f) const;
  std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
  bool HasKey(const std::string& key) const;
  void DeleteKey(const std::string& key);
  void DeleteAll();
  // Writes pending changes now; false when the write failed (the changes stay pending).
  bool Save();

  bool dirty() const { return dirty_; }
  const std::string& filePath() const { return path_; }
  // True when an unreadable file exists at the path, so nothing is written there.
  bool readOnly() const { return readOnly_; }
  std::size_t size() const { return values_.size(); }

  static constexpr const char* kFileName = "preferences.json";
  static constexpr std::size_t kMaxFileBytes = 4u << 20;

 private:
  void Load();
  void Set(const std::string& key, Value v);
  std::string Serialise() const;

  std::string path_;
  std::shared_ptr<FileLayer> files_;
  std::map<std::string, Value> values_;
  bool dirty_ = false;
  bool readOnly_ = false;
  int hookId_ = 0;
  void* engine_ = nullptr;  // the engine whose hook flushes this store
};

}  // namespace services
