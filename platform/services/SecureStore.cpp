/*
 * Serves secrets from a map in memory that is backed by one JSON file. Construction settles the
 * folder, loads the store's own file and, only if that is missing, tries the earlier folder. After
 * that, reads touch the map alone, while a change builds a complete new map, writes it out whole
 * and swaps it in once the write has succeeded. Without a path, changes succeed in memory; in
 * read-only state they are refused.
 */
#include "platform/services/SecureStore.h"
#include "platform/services/PosixFileLayer.h"

#include <nlohmann/json.hpp>

#include "platform/engine/Engine.h"
#include "platform/services/AtomicFile.h"
#include "platform/services/Base64.h"
#include "platform/services/DataFolder.h"
#include "platform/services/Files.h"

namespace services {

namespace {

// "/data" and "/data/" both give "/data/private". An empty path stays empty, which the constructor
// takes as having no earlier folder, rather than becoming "/private".
std::string FolderIn(const std::string& dataPath) {
  if (dataPath.empty()) return "";
  return (dataPath.back() == '/' ? dataPath : dataPath + "/") + SecureStore::kFolderName;
}

}  // namespace

// An empty folder in the result means memory only, with the reason kept for the first change to
// log. The earlier folder is filled in either way, so a memory-only store can still read old
// items.
SecureStore::Placement SecureStore::PlaceForEngine(FileLayer& files) {
  Placement p;
  const std::string data = DataFolder::Path();
  const std::string& app = engine::Application::persistentDataPath();
  if (!DataFolder::Usable(data)) {
    p.memoryOnlyReason = "the data folder \"" + data + "\" is refused (shorter than " +
                         std::to_string(DataFolder::kMinPathLength) + " characters)";
  } else if (!files.IsDirectory(data)) {
    p.memoryOnlyReason = "the data folder " + data + " does not exist";
    if (data != app) p.memoryOnlyReason += " (the fallback for the app's folder \"" + app + "\")";
  } else {
    p.folder = data + "/" + kFolderName;
  }
  // Where earlier versions kept the file, whatever the folder rule said.
  p.earlierFolder = FolderIn(app);
  return p;
}

SecureStore::SecureStore() : SecureStore(PlaceForEngine(Files::Layer()), Files::Shared()) {}

SecureStore::SecureStore(std::string privateFolder, std::shared_ptr<FileLayer> files)
    : SecureStore(Placement{std::move(privateFolder), "", ""}, std::move(files)) {}

SecureStore::SecureStore(std::string privateFolder, std::string earlierFolder,
                         std::shared_ptr<FileLayer> files)
    : SecureStore(Placement{std::move(privateFolder), std::move(earlierFolder), ""}, std::move(files)) {}

// A null file layer is replaced by a PosixFileLayer, so files_ can be used without a check. The
// earlier folder is not moved from here, as the body still needs it.
SecureStore::SecureStore(Placement placement, std::shared_ptr<FileLayer> files)
    : folder_(std::move(placement.folder)),
      memoryOnlyReason_(std::move(placement.memoryOnlyReason)),
      files_(files ? std::move(files) : std::make_shared<PosixFileLayer>()) {
  if (!folder_.empty()) path_ = folder_ + "/" + kFileName;
  // path_ must be set before this call, because Load compares against it to recognise the store's
  // own file. A Failed result does not lead to the earlier folder: old items must not stand in for
  // a file that exists but could not be used.
  const LoadResult own = path_.empty() ? LoadResult::Missing : Load(path_);
  if (own == LoadResult::Missing && !placement.earlierFolder.empty())
    TakeOverEarlier(placement.earlierFolder);
}

SecureStore& SecureStore::Current() {
  return engine::Engine::Current().Service<SecureStore>();
}

// Replaces items_ only on Loaded; Missing and Failed leave the map as it was.
SecureStore::LoadResult SecureStore::Load(const std::string& path) {
  // Only trouble with the store's own file makes it read-only. A bad earlier file must not block
  // writes to the new place.
  const bool own = path == path_;
  ReadResult r = files_->Read(path, 1u << 20);
  if (r.status == ReadStatus::Missing) return LoadResult::Missing;
  if (r.status == ReadStatus::Error) {
    if (own) readOnly_ = true;
    engine::Debug::LogWarning("SecureStore: cannot read " + path + " (" + r.error + ")");
    return LoadResult::Failed;
  }
  // With exceptions turned off, a syntax error yields a discarded value. That is not an object, so
  // it takes the same path as valid JSON of the wrong shape.
  const nlohmann::json j = nlohmann::json::parse(r.data, nullptr, false);
  std::map<std::string, std::string> loaded;
  bool ok = j.is_object() && j.contains("items") && j["items"].is_object();
  if (ok) {
    for (auto it = j["items"].begin(); it != j["items"].end(); ++it) {
      std::optional<std::string> secret;
      if (it.value().is_string()) secret = Base64Decode(it.value().get<std::string>());
      // One item that is not a string or does not decode rejects the whole file. Items collect in
      // a local map, so a partly read file never reaches items_.
      if (!secret) {
        ok = false;
        break;
      }
      loaded[it.key()] = std::move(*secret);
    }
  }
  if (!ok) {
    std::string error;
    const std::string aside = MoveAside(*files_, path, &error);
    // With the bad file still in place, the next write would replace it, hence read-only. Once it
    // has been moved aside, the path is free and the store stays writable.
    if (aside.empty()) {
      if (own) readOnly_ = true;
      engine::Debug::LogWarning("SecureStore: " + path + " does not parse and cannot be moved aside");
    } else {
      engine::Debug::LogWarning("SecureStore: " + path + " does not parse; kept as " + aside);
    }
    return LoadResult::Failed;
  }
  items_ = std::move(loaded);
  return LoadResult::Loaded;
}

void SecureStore::TakeOverEarlier(const std::string& earlierFolder) {
  const std::string earlier = earlierFolder + "/" + kFileName;
  // When both folders are the same there is nothing to move, and the file was already found
  // missing.
  if (earlier == path_ || Load(earlier) != LoadResult::Loaded) return;
  if (path_.empty()) return;  // memory only: the items serve this session, the old file stays
  // The new file is written before the old one is removed, so a failure at either step leaves a
  // copy on disk. If this write fails, the items still serve from memory.
  if (!Write(items_)) {
    engine::Debug::LogWarning("SecureStore: the items of " + earlier + " could not be moved to " + path_);
    return;
  }
  std::string error;
  if (!files_->Remove(earlier, &error)) {
    engine::Debug::LogWarning("SecureStore: " + earlier + " was copied to " + path_ + " but not removed (" +
                              error + ")");
    return;
  }
  engine::Debug::Log("SecureStore: moved " + earlier + " to " + path_);
}

// Writes the map it is given and leaves items_ alone, so callers can offer a candidate and drop it
// on false. Memory-only counts as success.
bool SecureStore::Write(const std::map<std::string, std::string>& items) {
  if (path_.empty()) {
    if (!memoryOnlyReason_.empty()) {
      engine::Debug::LogWarning("SecureStore: " + memoryOnlyReason_ +
                                "; items are kept in memory for this session");
      // The text doubles as the "not yet logged" mark; clearing it keeps later changes quiet.
      memoryOnlyReason_.clear();
    }
    return true;
  }
  if (readOnly_) return false;
  std::string error;
  // Only the private folder is made here; the data folder belongs to the app.
  if (!files_->IsDirectory(ParentDirectory(folder_))) {
    engine::Debug::LogWarning("SecureStore: the folder " + ParentDirectory(folder_) + " does not exist");
    return false;
  }
  if (!files_->CreateDirectories(folder_, true, &error)) {
    engine::Debug::LogWarning("SecureStore: " + error);
    return false;
  }
  // Must match the shape Load expects: an object "items" of Base64 texts. The secret "abc" is
  // stored as "YWJj".
  nlohmann::json j = nlohmann::json::object();
  nlohmann::json& out = j["items"] = nlohmann::json::object();
  for (const auto& [k, v] : items) out[k] = Base64Encode(v);  // any bytes survive the JSON file
  WriteOptions options;
  options.ownerOnly = true;
  // By default dump throws on text that is not valid UTF-8, which an item name could be; the
  // replace handler substitutes the bad bytes instead.
  const WriteResult r = WriteFileAtomically(
      *files_, path_, j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), options);
  if (!r) {
    // The reason names paths and system errors only, never the secret.
    engine::Debug::LogWarning(std::string("SecureStore: cannot write ") + path_ + " (" +
                              ToString(r.failedStep) + ")");
    return false;
  }
  return true;
}

bool SecureStore::Set(const std::string& item, const std::string& secret) {
  auto it = items_.find(item);
  // Setting the value already held succeeds without touching the file.
  if (it != items_.end() && it->second == secret) return true;
  // Works on a copy, so a failed write leaves the old secret in effect.
  auto next = items_;
  next[item] = secret;
  if (!Write(next)) return false;
  items_ = std::move(next);
  return true;
}

std::optional<std::string> SecureStore::Get(const std::string& item) const {
  auto it = items_.find(item);
  if (it == items_.end()) return std::nullopt;
  return it->second;
}

bool SecureStore::Remove(const std::string& item) {
  // Removing an absent item is a success and writes nothing.
  if (!items_.count(item)) return true;
  auto next = items_;
  next.erase(item);
  if (!Write(next)) return false;
  items_ = std::move(next);
  return true;
}

}  // namespace services
