// The store's files: the data folder, file names, local writes and loads.
#include <algorithm>

#include "core/save/JsonConverterForPlayerData.h"
#include "core/save/SaveManager.h"
#include "core/save/Utf8.h"
#include "platform/engine/Engine.h"
#include "platform/services/AtomicFile.h"
#include "platform/services/Files.h"
#include "platform/services/Preferences.h"

namespace {

constexpr std::size_t kMinDataPathLength = 20;
constexpr std::size_t kMaxFileBytes = 64u << 20;

bool IsBlank(const std::string& s) {
  return std::all_of(s.begin(), s.end(),
                     [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; });
}

}  // namespace

bool SaveManager::UsableDataPath(const std::string& path) {
  return path.size() >= kMinDataPathLength;
}

std::string SaveManager::GetPersistenPath() {
  services::FileLayer& files = services::Files::Layer();
  std::string path = engine::Application::persistentDataPath();
  if (path.size() < kMinDataPathLength || !files.IsDirectory(path)) {
    const std::string id = engine::Application::identifier();
    const std::string candidates[] = {
        "/storage/emulated/0/Android/data/" + id + "/files",
        "/data/data/" + id + "/files",
        "/storage/sdcard0/Android/data/" + id + "/files",
        "/storage/sdcard1/Android/data/" + id + "/files",
    };
    path = "/mnt/sdcard/Android/data/" + id + "/files";
    for (const std::string& c : candidates) {
      if (files.IsDirectory(c)) {
        path = c;
        break;
      }
    }
  }
  std::replace(path.begin(), path.end(), '\\', '/');
  if (!path.empty() && path.back() == '/') path.pop_back();
  return path;
}

std::string SaveManager::ProfileFileName(const std::string& username) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out = "UserProfile_";
  std::size_t i = 0;
  while (i < username.size()) {
    const unsigned char c = static_cast<unsigned char>(username[i]);
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       c == ' ' || c == '_' || c == '-';
    if (plain) {
      out += static_cast<char>(c);
      ++i;
      continue;
    }
    if (c >= 0x80) {
      if (const std::size_t n = utf8::SequenceLength(username, i)) {
        out.append(username, i, n);
        i += n;
        continue;
      }
    }
    out += '%';
    out += kHex[c >> 4];
    out += kHex[c & 15];
    ++i;
  }
  out += ".json";
  return out;
}

std::string SaveManager::ProfileFilePath(const std::string& username) {
  const std::string dir = GetPersistenPath();
  if (!UsableDataPath(dir)) return "";
  return dir + "/" + ProfileFileName(username);
}

bool SaveManager::WriteFile(const std::string& path, const std::string& text) {
  const services::WriteResult r = services::WriteFileAtomically(services::Files::Layer(), path, text);
  if (!r) {
    engine::Debug::LogError("Can not save json");
    engine::Debug::LogWarning(path + ": " + services::ToString(r.failedStep) + " failed: " + r.error);
    return false;
  }
  return true;
}

void SaveManager::SaveLocal(bool isForce) {
  WriteLocal(isForce, !isForce);
}

void SaveManager::WriteLocal(bool isForce, bool throttle) {
  const std::string dir = GetPersistenPath();
  if (!UsableDataPath(dir)) return;
  if (!syncActive && !isForce) return;
  const float now = engine::Time::time();
  if (throttle && now - lastSaveTime <= 0.5f) return;
  if (loginInfo) {
    WriteFile(dir + "/" + kLoginFileName, JsonConverterForPlayerData::SerializeObject(*loginInfo));
    if (profile && Logined() && !currentUsername_.empty()) {
      if (unreadableProfiles_.count(currentUsername_)) {
        engine::Debug::LogWarning("The profile file of " + currentUsername_ +
                                  " could not be read earlier; it is not overwritten");
      } else {
        WriteFile(dir + "/" + ProfileFileName(currentUsername_),
                  JsonConverterForPlayerData::SerializeObject(*profile));
      }
    }
  }
  lastSaveTime = now;
}

void SaveManager::WriteLoginRecordOnly(const std::string& dir) {
  if (loginInfo)
    WriteFile(dir + "/" + kLoginFileName, JsonConverterForPlayerData::SerializeObject(*loginInfo));
}

void SaveManager::LoadLoginInfo() {
  const std::string dir = GetPersistenPath();
  if (!UsableDataPath(dir)) return;
  services::FileLayer& files = services::Files::Layer();
  const std::string path = dir + "/" + kLoginFileName;
  const services::ReadResult read = files.Read(path, kMaxFileBytes);
  if (read.status == services::ReadStatus::Missing) {
    loginInfo = std::make_shared<LoginInfo>();
    return;
  }
  if (read.status == services::ReadStatus::Error) {
    // Unreadable counts as empty: no record; the login controller makes a fresh one.
    engine::Debug::LogWarning("LoginInfo.json could not be read: " + read.error);
    loginInfo = nullptr;
    return;
  }
  if (IsBlank(read.data)) {
    loginInfo = nullptr;
    return;
  }
  const JsonResult<LoginInfo> parsed = JsonConverterForPlayerData::DeserializeObject<LoginInfo>(read.data);
  if (!parsed.ok) {
    std::string error;
    const std::string aside = services::MoveAside(files, path, &error);
    engine::Debug::LogWarning(
        "LoginInfo.json does not parse (" + parsed.error + ")" +
        (aside.empty() ? "; it could not be moved aside: " + error : "; kept as " + aside));
    loginInfo = std::make_shared<LoginInfo>();
    return;
  }
  loginInfo = parsed.value;
  // An earlier version kept the password in this file: move it to the secure store and rewrite the
  // file now, so no clear copy stays on disk.
  if (loginInfo && loginInfo->AdoptLegacyPassword()) WriteLoginRecordOnly(dir);
}

void SaveManager::LoadProfile(const std::string& username) {
  const std::string dir = GetPersistenPath();
  if (!UsableDataPath(dir)) return;
  currentUsername_ = username;
  services::FileLayer& files = services::Files::Layer();
  const std::string path = dir + "/" + ProfileFileName(username);
  const services::ReadResult read = files.Read(path, kMaxFileBytes);
  if (read.status == services::ReadStatus::Missing) {
    unreadableProfiles_.erase(username);
    profile = std::make_shared<Profile>(username);
    return;
  }
  if (read.status == services::ReadStatus::Error) {
    // Counts as empty and leaves no profile, and the file is protected until a load succeeds.
    engine::Debug::LogWarning("The profile file of " + username + " could not be read: " + read.error);
    unreadableProfiles_.insert(username);
    profile = nullptr;
    return;
  }
  const JsonResult<Profile> parsed = JsonConverterForPlayerData::DeserializeObject<Profile>(read.data);
  if (!parsed.ok) {
    engine::Debug::LogError("AshgroveTavro LoadProfile Exception : " + parsed.error);
    std::string error;
    const std::string aside = services::MoveAside(files, path, &error);
    if (aside.empty()) {
      engine::Debug::LogWarning("The broken profile file could not be moved aside (" + error +
                                "); it is not overwritten");
      unreadableProfiles_.insert(username);
    } else {
      unreadableProfiles_.erase(username);
    }
    profile = std::make_shared<Profile>(username);
    return;
  }
  unreadableProfiles_.erase(username);
  profile = parsed.value;  // null for an empty file or JSON null: no profile
}

std::string SaveManager::GetGuestUsername() const {
  return services::Preferences::GetString("GuestName", "");
}

bool SaveManager::HaveAGuestProfile() const {
  const std::string path = ProfileFilePath(GetGuestUsername());
  if (path.empty()) return false;
  const std::string guest = GetGuestUsername();
  std::size_t characters = 0;
  for (unsigned char c : guest) {
    if ((c & 0xC0) != 0x80) ++characters;
  }
  return characters > 3 && services::Files::Layer().Exists(path);
}
