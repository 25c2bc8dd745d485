// The store's files: the data folder, file names, local writes and loads.
#include <algorithm>

#include "core/save/JsonConverterForPlayerData.h"
#include "core/save/SaveManager.h"
#include "platform/engine/Engine.h"
#include "platform/services/DataFolder.h"
#include "platform/services/Files.h"
#include "platform/services/Preferences.h"
#include "platform/util/Utf8.h"

namespace {

constexpr std::size_t kMaxFileBytes = 64u << 20;

// Loads one record file through its checks; `parsed` holds the record of the accepted bytes.
template <class Record>
services::CheckedFile::LoadResult LoadRecord(services::CheckedFile& file, JsonResult<Record>& parsed,
                                             const char* parseErrorPrefix) {
  services::CheckedFile::Accept accept = [&](std::string_view bytes, std::string& why) {
    parsed = JsonConverterForPlayerData::DeserializeObject<Record>(bytes);
    if (parsed.ok) return true;
    if (parseErrorPrefix) engine::Debug::LogError(parseErrorPrefix + parsed.error);
    why = "does not parse (" + parsed.error + ")";
    return false;
  };
  return file.Load(services::Files::Layer(), accept);
}

}  // namespace

bool SaveManager::UsableDataPath(const std::string& path) {
  return services::DataFolder::Usable(path);
}

// The rule lives in the platform so the secure store places itself with the very same folder.
std::string SaveManager::GetPersistenPath() {
  return services::DataFolder::Path();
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
      if (const std::size_t n = util::Utf8SequenceLength(username, i)) {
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

services::CheckedFile& SaveManager::FileAt(const std::string& path) {
  auto it = files_.find(path);
  if (it == files_.end()) it = files_.emplace(path, services::CheckedFile(path, kMaxFileBytes)).first;
  return it->second;
}

bool SaveManager::WriteFile(const std::string& path, const std::string& text, const std::string& what) {
  services::CheckedFile& file = FileAt(path);
  if (!file.writable()) {
    engine::Debug::LogWarning(what +
                              " could not be read or set aside at its last load; it is not overwritten");
    return false;
  }
  const services::WriteResult r = file.Save(services::Files::Layer(), text);
  if (!r) {
    engine::Debug::LogError("Can not save json");
    engine::Debug::LogWarning(path + ": " + services::ToString(r.failedStep) + " failed: " + r.error);
    return false;
  }
  if (!r.warning.empty()) engine::Debug::LogWarning(path + ": " + r.warning);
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
    WriteLoginRecordOnly(dir);
    if (profile && Logined() && !currentUsername_.empty()) {
      const std::string what = "The profile file of " + currentUsername_;
      if (!profile->playerData) {
        // A file without an entry list would be refused at the next load; the one on disk is kept.
        engine::Debug::LogWarning(what + " is not written: the profile has no entry list");
      } else {
        WriteFile(dir + "/" + ProfileFileName(currentUsername_),
                  JsonConverterForPlayerData::SerializeObject(*profile), what);
      }
    }
  }
  lastSaveTime = now;
}

void SaveManager::WriteLoginRecordOnly(const std::string& dir) {
  if (loginInfo)
    WriteFile(dir + "/" + kLoginFileName, JsonConverterForPlayerData::SerializeObject(*loginInfo),
              kLoginFileName);
}

void SaveManager::LoadLoginInfo() {
  const std::string dir = GetPersistenPath();
  if (!UsableDataPath(dir)) return;
  JsonResult<LoginInfo> parsed;
  const auto r = LoadRecord(FileAt(dir + "/" + kLoginFileName), parsed, nullptr);
  using Status = services::CheckedFile::LoadStatus;
  switch (r.status) {
    case Status::Missing:
    case Status::Refused:  // logged with where it went; a fresh record, as for a missing file
      loginInfo = std::make_shared<LoginInfo>();
      return;
    case Status::Unreadable:
      // Counts as empty: no record, and the login controller makes a fresh one; the file itself is
      // kept from being overwritten until a load succeeds.
      engine::Debug::LogWarning(std::string(kLoginFileName) + " could not be read: " + r.error +
                                "; it is not overwritten");
      loginInfo = nullptr;
      return;
    case Status::Loaded: break;
  }
  loginInfo = parsed.value;  // null for an empty file or JSON null: no record
  // An earlier version kept the password in this file: move it to the secure store and rewrite the
  // file now, so no clear copy stays on disk.
  if (loginInfo && loginInfo->AdoptLegacyPassword()) WriteLoginRecordOnly(dir);
}

void SaveManager::LoadProfile(const std::string& username) {
  const std::string dir = GetPersistenPath();
  if (!UsableDataPath(dir)) return;
  currentUsername_ = username;
  JsonResult<Profile> parsed;
  const auto r = LoadRecord(FileAt(dir + "/" + ProfileFileName(username)), parsed,
                            "AshgroveTavro LoadProfile Exception : ");
  using Status = services::CheckedFile::LoadStatus;
  switch (r.status) {
    case Status::Missing:
    case Status::Refused:  // logged with where it went; a fresh profile of the same name
      profile = std::make_shared<Profile>(username);
      return;
    case Status::Unreadable:
      // Counts as empty and leaves no profile, and the file is protected until a load succeeds.
      engine::Debug::LogWarning("The profile file of " + username + " could not be read: " + r.error);
      profile = nullptr;
      return;
    case Status::Loaded: break;
  }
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
