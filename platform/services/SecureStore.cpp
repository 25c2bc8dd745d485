#include "platform/services/SecureStore.h"
#include "platform/services/PosixFileLayer.h"

#include <nlohmann/json.hpp>

#include "platform/engine/Engine.h"
#include "platform/services/AtomicFile.h"
#include "platform/services/Files.h"

namespace services {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Secrets are stored as base64 so any bytes survive the JSON file unchanged.
std::string Encode(const std::string& in) {
  std::string out;
  out.reserve((in.size() + 2) / 3 * 4);
  std::size_t i = 0;
  for (; i + 2 < in.size(); i += 3) {
    const unsigned v = (static_cast<unsigned char>(in[i]) << 16) |
                       (static_cast<unsigned char>(in[i + 1]) << 8) | static_cast<unsigned char>(in[i + 2]);
    out += kAlphabet[(v >> 18) & 63];
    out += kAlphabet[(v >> 12) & 63];
    out += kAlphabet[(v >> 6) & 63];
    out += kAlphabet[v & 63];
  }
  if (i < in.size()) {
    unsigned v = static_cast<unsigned char>(in[i]) << 16;
    if (i + 1 < in.size()) v |= static_cast<unsigned char>(in[i + 1]) << 8;
    out += kAlphabet[(v >> 18) & 63];
    out += kAlphabet[(v >> 12) & 63];
    out += i + 1 < in.size() ? kAlphabet[(v >> 6) & 63] : '=';
    out += '=';
  }
  return out;
}

std::optional<std::string> Decode(const std::string& in) {
  auto value = [](char c) -> int {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
  };
  if (in.size() % 4 != 0) return std::nullopt;
  std::string out;
  for (std::size_t i = 0; i < in.size(); i += 4) {
    int v[4];
    int pad = 0;
    for (int k = 0; k < 4; ++k) {
      const char c = in[i + k];
      if (c == '=' && i + 4 == in.size() && k >= 2) {
        v[k] = 0;
        ++pad;
        continue;
      }
      if (pad) return std::nullopt;
      v[k] = value(c);
      if (v[k] < 0) return std::nullopt;
    }
    const unsigned n = (v[0] << 18) | (v[1] << 12) | (v[2] << 6) | v[3];
    out += static_cast<char>((n >> 16) & 255);
    if (pad < 2) out += static_cast<char>((n >> 8) & 255);
    if (pad < 1) out += static_cast<char>(n & 255);
  }
  return out;
}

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
      if (it.value().is_string()) secret = Decode(it.value().get<std::string>());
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
  for (const auto& [k, v] : items) out[k] = Encode(v);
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
