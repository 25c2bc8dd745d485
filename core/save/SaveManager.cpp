// The store's typed reads and writes (the static operations).
#include "core/save/SaveManager.h"

#include <type_traits>

#include "platform/engine/Debug.h"
#include "platform/util/NumberText.h"

namespace {

// Maps the C++ type of a typed call to the type code kept in an entry; whatever is neither int nor
// float counts as a string.
template <class T>
constexpr SaveValueType TypeOf() {
  if constexpr (std::is_same_v<T, int>) {
    return SaveValueType::Int;
  } else if constexpr (std::is_same_v<T, float>) {
    return SaveValueType::Float;
  } else {
    return SaveValueType::String;
  }
}

template <class T>
std::string TextOf(const T& v) {
  if constexpr (std::is_same_v<T, int>) {
    return util::FormatInt(v);
  } else if constexpr (std::is_same_v<T, float>) {
    return util::FormatFloat(v);
  } else {
    return v;
  }
}

// Returns the slot inside the list, so the pointer is good only until the list is changed. Absent
// and keyless entries are passed over.
Profile::Entry* FindEntry(Profile::EntryList& list, std::string_view key) {
  for (Profile::Entry& e : list) {
    if (e && e->key && *e->key == key) return &e;
  }
  return nullptr;
}

template <class T>
std::optional<T> Convert(SaveSystemData& e) {
  if constexpr (std::is_same_v<T, int>) {
    return e.GetValueAsInt();
  } else if constexpr (std::is_same_v<T, float>) {
    return e.GetValueAsFloat();
  } else {
    return e.GetValueAsString();
  }
}

}  // namespace

bool SaveManager::Logined() const {
  return loginInfo && loginInfo->loginMethod != LoginInfo::LoginMethod::None;
}

bool SaveManager::IsLoggedIn() const {
  // Stricter than Logined(): a method may be set while the profile is still absent or has no name.
  return Logined() && profile && !profile->Username().empty();
}

Profile::EntryList* SaveManager::ActiveList(bool createCache) {
  if (Logined()) {
    // No fallback to the memory-only list here: while a method is set, a missing profile list
    // means there is no list at all. `createCache` matters only when logged out.
    if (!profile || !profile->playerData) return nullptr;
    return &*profile->playerData;
  }
  if (!dataCache_ && createCache) dataCache_ = Profile::EntryList{};
  return dataCache_ ? &*dataCache_ : nullptr;
}

template <class T>
T SaveManager::Read(std::string_view key, T defaultValue) {
  SaveManager* sm = Instance();
  if (!sm) return defaultValue;
  const bool logined = sm->Logined();
  if (!logined && !sm->dataCache_) {
    // A first logged-out read creates the empty list; nothing can be found in it yet, so the
    // default is returned directly.
    sm->dataCache_ = Profile::EntryList{};
    return defaultValue;
  }
  Profile::EntryList* list = sm->ActiveList(false);
  if (!list) return defaultValue;
  Profile::Entry* found = FindEntry(*list, key);
  if (!found) return defaultValue;
  SaveSystemData& e = **found;
  // In the profile the type must match; the memory-only list converts whatever it holds.
  if (logined) {
    const auto type = e.TryGetValueType();
    // An unknown type code yields no type and also ends in the default.
    if (!type || *type != TypeOf<T>()) return defaultValue;
  }
  // A value that cannot be converted gives the default too.
  if (auto v = Convert<T>(e)) return *v;
  return defaultValue;
}

template <class T>
void SaveManager::Write(std::string_view key, const T& value) {
  SaveManager* sm = Instance();
  if (!sm) return;
  Profile::EntryList* list = sm->ActiveList(true);
  if (!list) return;  // logged in without a profile or a list: the write is dropped
  // The value becomes text first, so all types share the same storing and comparing below.
  const std::string text = TextOf(value);
  Profile::Entry* found = FindEntry(*list, key);
  if (!found) {
    auto e = std::make_shared<SaveSystemData>();
    e->key = std::string(key);
    e->valueT = static_cast<int>(TypeOf<T>());
    e->sValue = text;
    list->push_back(std::move(e));
    sm->anyChange = true;
    return;
  }
  SaveSystemData& e = **found;
  const auto old = e.TryGetValueType();
  if (!old) return;  // an entry of an unknown type makes the write fail and stays as it was
  // The entry is re-typed in place and keeps its position in the list; the change flag is raised
  // even if the text happens to be equal.
  if (*old != TypeOf<T>()) {
    engine::Debug::LogWarning("This key [" + std::string(key) + "] is was previously setted as " +
                              SaveValueTypeName(*old) + ", but now it will be saved as " +
                              SaveValueTypeName(TypeOf<T>()));
    e.valueT = static_cast<int>(TypeOf<T>());
    e.sValue = text;
    sm->anyChange = true;
    return;
  }
  // Writing the same text again leaves the flag alone, so repeated writes cause no sync. An absent
  // stored text differs from every value, including "".
  if (e.sValue != text) {
    e.sValue = text;
    sm->anyChange = true;
  }
}

void SaveManager::SetInt(std::string_view key, int value) {
  Write<int>(key, value);
}
void SaveManager::SetFloat(std::string_view key, float value) {
  Write<float>(key, value);
}
void SaveManager::SetString(std::string_view key, const std::optional<std::string>& value) {
  // An absent value is ignored; it neither clears nor deletes an existing entry.
  if (!value) return;
  Write<std::string>(key, *value);
}
int SaveManager::GetInt(std::string_view key, int defaultValue) {
  return Read<int>(key, defaultValue);
}
float SaveManager::GetFloat(std::string_view key, float defaultValue) {
  return Read<float>(key, defaultValue);
}
std::string SaveManager::GetString(std::string_view key, const std::string& defaultValue) {
  return Read<std::string>(key, defaultValue);
}

bool SaveManager::HasKey(std::string_view key) {
  SaveManager* sm = Instance();
  if (!sm) return false;
  Profile::EntryList* list = sm->ActiveList(false);
  // The type is not looked at, so a key can exist while a read of another type still returns its
  // default.
  return list && FindEntry(*list, key) != nullptr;
}

void SaveManager::DeleteKey(std::string_view key) {
  SaveManager* sm = Instance();
  if (!sm) return;
  // Copies every entry except those with the key. All matches must go, or a later duplicate would
  // become the first match and bring the key back.
  auto without = [&](const Profile::EntryList& list) {
    Profile::EntryList out;
    out.reserve(list.size());
    for (const auto& e : list) {
      if (!(e && e->key && *e->key == key)) out.push_back(e);
    }
    return out;
  };
  // Both lists are filtered whatever the login state. The profile's setter raises `anyChange` even
  // when nothing matched; the memory-only list raises nothing.
  if (sm->profile && sm->profile->playerData) sm->profile->setPlayerData(without(*sm->profile->playerData));
  if (sm->dataCache_) sm->dataCache_ = without(*sm->dataCache_);
}

void SaveManager::DeleteAll() {
  SaveManager* sm = Instance();
  if (!sm) return;
  // A profile without a list stays without one, while the memory-only list always ends up present
  // and empty.
  if (sm->profile && sm->profile->playerData) sm->profile->setPlayerData(Profile::EntryList{});
  sm->dataCache_ = Profile::EntryList{};
}

void SaveManager::Save() {
  SaveManager* sm = Instance();
  // Only the presence of both records is tested, not the login method.
  if (!sm || !sm->loginInfo || !sm->profile) return;
  sm->SaveLocal(true);
  sm->SyncWithWebServer(nullptr, false);
}
