#include "platform/services/SecureStore.h"
#include "platform/services/PosixFileLayer.h"

#include <nlohmann/json.hpp>

#include "platform/engine/Engine.h"
#include "platform/services/AtomicFile.h"
#include "platform/services/Base64.h"
#include "platform/services/Files.h"

namespace services {

namespace {

std::string FolderIn(const std::string& dataPath) {
  if (dataPath.empty()) return "";
  return (dataPath.back() == '/' ? dataPath : dataPath + "/") + SecureStore::kFolderName;
}

}  // namespace

SecureStore::SecureStore()
    : SecureStore(FolderIn(engine::Application::persistentDataPath()), Files::Shared()) {}

SecureStore::SecureStore(std::string privateFolder, std::shared_ptr<FileLayer> files)
    : folder_(std::move(privateFolder)),
      files_(files ? std::move(files) : std::make_shared<PosixFileLayer>()) {
  if (!folder_.empty()) path_ = folder_ + "/" + kFileName;
  Load();
}

SecureStore& SecureStore::Current() {
  return engine::Engine::Current().Service<SecureStore>();
}

void SecureStore::Load() {
  if (path_.empty()) return;
  ReadResult r = files_->Read(path_, 1u << 20);
  if (r.status == ReadStatus::Missing) return;
  if (r.status == ReadStatus::Error) {
    readOnly_ = true;
    engine::Debug::LogWarning("SecureStore: cannot read " + path_ + " (" + r.error + ")");
    return;
  }
  const nlohmann::json j = nlohmann::json::parse(r.data, nullptr, false);
  std::map<std::string, std::string> loaded;
  bool ok = j.is_object() && j.contains("items") && j["items"].is_object();
  if (ok) {
    for (auto it = j["items"].begin(); it != j["items"].end(); ++it) {
      std::optional<std::string> secret;
      if (it.value().is_string()) secret = Base64Decode(it.value().get<std::string>());
      if (!secret) {
        ok = false;
        break;
      }
      loaded[it.key()] = std::move(*secret);
    }
  }
  if (!ok) {
    std::string error;
    const std::string aside = MoveAside(*files_, path_, &error);
    if (aside.empty()) {
      readOnly_ = true;
      engine::Debug::LogWarning("SecureStore: " + path_ + " does not parse and cannot be moved aside");
    } else {
      engine::Debug::LogWarning("SecureStore: " + path_ + " does not parse; kept as " + aside);
    }
    return;
  }
  items_ = std::move(loaded);
}

bool SecureStore::Write(const std::map<std::string, std::string>& items) {
  if (path_.empty()) return true;  // memory only
  if (readOnly_) return false;
  std::string error;
  if (!files_->CreateDirectories(folder_, true, &error)) {
    engine::Debug::LogWarning("SecureStore: " + error);
    return false;
  }
  nlohmann::json j = nlohmann::json::object();
  nlohmann::json& out = j["items"] = nlohmann::json::object();
  for (const auto& [k, v] : items) out[k] = Base64Encode(v);  // any bytes survive the JSON file
  WriteOptions options;
  options.ownerOnly = true;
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
  if (it != items_.end() && it->second == secret) return true;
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
  if (!items_.count(item)) return true;
  auto next = items_;
  next.erase(item);
  if (!Write(next)) return false;
  items_ = std::move(next);
  return true;
}

}  // namespace services
