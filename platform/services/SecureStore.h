// The platform's secure credential store: small secrets (account passwords) by item name.
//
// Stand-in for the phone's keystore-backed storage. Callers may rely on:
// - Items live in one file readable by this user only (mode 0600) inside the app's private folder
//   (mode 0700), replaced atomically on every change; a change that could not be written is
//   reported as false and the store keeps its previous contents.
// - Secret values never reach a log line, an error text or any other file; only item names may.
// - A file that does not parse is moved aside and the store starts empty.
// - The engine's store (SecureStore::Current()) lives in DataFolder::Path() + "/private", the folder
//   the save store writes the login record to, so the two are always together. Where that folder is
//   refused by the folder rule or does not exist, items are kept in memory for the session (the
//   first change logs why); the data folder itself is never created here.
// - Items an earlier version kept in Application::persistentDataPath() + "/private" are read from
//   there when the store's own file does not exist yet, and moved into it on that first use (the old
//   file is removed once the new one is written; with a memory-only store the old file stays).
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/services/FileLayer.h"

namespace services {

class SecureStore {
 public:
  SecureStore();  // the engine service
  // A store in an explicit private folder (empty: memory only).
  SecureStore(std::string privateFolder, std::shared_ptr<FileLayer> files);
  // The same, taking over the items of `earlierFolder` when the folder has no file of its own yet.
  SecureStore(std::string privateFolder, std::string earlierFolder, std::shared_ptr<FileLayer> files);
  SecureStore(const SecureStore&) = delete;
  SecureStore& operator=(const SecureStore&) = delete;

  static SecureStore& Current();

  bool Set(const std::string& item, const std::string& secret);
  std::optional<std::string> Get(const std::string& item) const;
  bool Has(const std::string& item) const { return items_.count(item) != 0; }
  bool Remove(const std::string& item);

  const std::string& filePath() const { return path_; }  // "" for a memory-only store
  static constexpr const char* kFolderName = "private";
  static constexpr const char* kFileName = "credentials.json";

 private:
  struct Placement {
    std::string folder;
    std::string earlierFolder;
    std::string memoryOnlyReason;
  };
  static Placement PlaceForEngine(FileLayer& files);
  SecureStore(Placement placement, std::shared_ptr<FileLayer> files);
  enum class LoadResult { Missing, Loaded, Failed };
  LoadResult Load(const std::string& path);
  void TakeOverEarlier(const std::string& earlierFolder);
  bool Write(const std::map<std::string, std::string>& items);

  std::string folder_;
  std::string memoryOnlyReason_;  // logged once, at the first change that cannot be kept on disk
  std::string path_;
  std::shared_ptr<FileLayer> files_;
  std::map<std::string, std::string> items_;
  bool readOnly_ = false;
};

}  // namespace services
