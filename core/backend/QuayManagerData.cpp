// Player data reads, the login-time reconcile, the chunked cloud save and the currencies.
#include <exception>

#include "core/backend/QuayManager.h"
#include "core/backend/QuayManagerDetail.h"
#include "core/save/SM.h"
#include "core/save/SaveManager.h"
#include "core/util/Extension.h"
#include "platform/engine/Engine.h"
#include "platform/util/Utf8.h"

using backend::DataEntry;
using backend::Permission;
using quaydetail::Client;
using quaydetail::Fail;
using quaydetail::LogFailure;

namespace {

constexpr std::size_t kKeysPerRequest = 10;
constexpr const char* kPostedFirstCurrencies = "PostedFirstCurrencies";

// ---- the cloud save: one at a time, later requests coalesced ----------------------------------------

struct SaveRun {
  Profile::DataDictionary snapshot;
  std::vector<QuayManager::Callback> callbacks;
};

// Per client: whether a save runs, and the one that waits for it.
struct CloudSaveState {
  bool running = false;
  std::shared_ptr<SaveRun> next;
};

CloudSaveState& SaveState() {
  return engine::Engine::Current().Service<CloudSaveState>();
}

void SendBatch(std::shared_ptr<SaveRun> run, std::size_t offset);

void FinishRun(const std::shared_ptr<SaveRun>& run, bool ok, ServerErrorPtr error) {
  CloudSaveState& state = SaveState();
  std::shared_ptr<SaveRun> next = std::move(state.next);
  state.running = next != nullptr;
  for (const auto& cb : run->callbacks) {
    if (cb) cb(ok, error);
  }
  if (next) SendBatch(next, 0);
}

void SendBatch(std::shared_ptr<SaveRun> run, std::size_t offset) {
  const std::size_t n = run->snapshot.size();
  const bool more = n > kKeysPerRequest && offset < n - kKeysPerRequest;
  const std::size_t end = more ? offset + kKeysPerRequest : n;
  std::vector<DataEntry> entries;
  for (std::size_t i = offset; i < end; ++i) {
    const auto& [key, text] = run->snapshot[i];
    // The chunks are their owner's; only the display name is for everyone to read.
    const bool isPublic = key == Profile::ProfileDateKeys::username;
    entries.push_back({key, text.value_or(""), isPublic ? Permission::Public : Permission::Private});
  }
  if (entries.empty()) return FinishRun(run, true, nullptr);
  Client().UpdateUserData(entries, [run, more, end](const backend::Result<backend::Done>& r) {
    if (!r.ok()) {
      LogFailure(r.error);
      return FinishRun(run, false, ServerError::Create(r.error.code));
    }
    if (more) return SendBatch(run, end);
    FinishRun(run, true, nullptr);
  });
}

Profile::DataDictionary ToDictionary(const backend::UserData& data) {
  Profile::DataDictionary dict;
  for (const DataEntry& e : data.entries) dict.emplace_back(e.key, e.value);
  return dict;
}

// ---- display names -----------------------------------------------------------------------------------

std::size_t Characters(const std::string& s) {
  std::size_t n = 0;
  for (unsigned char c : s) {
    if ((c & 0xC0) != 0x80) ++n;
  }
  return n;
}

void DropLastCharacter(std::string& s) {
  while (!s.empty() && (static_cast<unsigned char>(s.back()) & 0xC0) == 0x80) s.pop_back();
  if (!s.empty()) s.pop_back();
}

void DropFirstCharacter(std::string& s) {
  std::size_t n = s.empty() ? 0 : util::Utf8SequenceLength(s, 0);
  s.erase(0, n ? n : 1);
}

// Makes the profile of `name` current; a profile exists afterwards even where the store could not load
// one (an unusable data folder, an unreadable file, which the store then keeps from being overwritten).
void LoadOrStart(SaveManager& sm, const std::string& name) {
  sm.LoadProfile(name);
  if (!sm.profile || sm.currentUsername() != name) sm.profile = std::make_shared<Profile>(name);
}

void SetPostedFirstCurrenciesToZero(Profile& profile) {
  if (!profile.playerData) return;
  for (const auto& entry : *profile.playerData) {
    if (entry && entry->key == kPostedFirstCurrencies) entry->Set(kPostedFirstCurrencies, 0);
  }
}

// Makes `name` the current profile, bringing a guest's progress over when this device has one.
void BuildNewAccountProfile(SaveManager& sm, const std::string& name) {
  if (!sm.HaveAGuestProfile()) return LoadOrStart(sm, name);
  engine::Debug::Log("Load from guest : " + name);
  try {
    // The guest file goes through the store's own checked load (its path rule, its integrity checks,
    // a damaged file kept aside), never a read of our own.
    const std::string guestName = sm.GetGuestUsername();
    sm.LoadProfile(guestName);
    const std::shared_ptr<Profile> guest = sm.profile;
    if (!guest || sm.currentUsername() != guestName)
      throw std::runtime_error("the guest profile could not be read");
    LoadOrStart(sm, name);
    sm.profile->setData(guest->Data());
    sm.profile->setUsername(name);
    SetPostedFirstCurrenciesToZero(*sm.profile);
  } catch (const std::exception& e) {
    engine::Debug::LogError(e.what());
    LoadOrStart(sm, name);
    SetPostedFirstCurrenciesToZero(*sm.profile);
  }
}

void FinishNewAccount(const std::string& name, const QuayManager::ProfileCallback& callback) {
  QuayManager::UpdateDisplayName(name, [name, callback](bool ok, ServerErrorPtr error) {
    if (!ok) return callback(false, error, nullptr);
    SaveManager* sm = SM::sm();
    if (!sm) return callback(false, ServerError::Create(1), nullptr);
    BuildNewAccountProfile(*sm, name);
    std::shared_ptr<Profile> profile = sm->profile;
    QuayManager::SaveProfile(profile, [profile, callback](bool saved, ServerErrorPtr saveError) {
      if (!saved) return callback(false, saveError, nullptr);
      callback(true, nullptr, profile);
    });
  });
}

void ChooseDisplayName(std::string name, const QuayManager::ProfileCallback& callback) {
  engine::RandomGenerator random(engine::Engine::Current().random().NextU32());  // one per login
  while (Characters(name) < 4) name += Extension::GetRandomLetter(random);
  while (Characters(name) > 24) DropLastCharacter(name);
  std::string retry = name;
  for (int i = 0; i < 3; ++i) retry += Extension::GetRandomLetter(random);
  while (Characters(retry) > 25) DropFirstCharacter(retry);
  QuayManager::CheckDisplayNameIsUseable(name, [name, retry, callback](bool free, ServerErrorPtr error) {
    if (free) return FinishNewAccount(name, callback);
    if (!error || !error->IsBackendCode(1058)) return callback(false, error, nullptr);
    QuayManager::CheckDisplayNameIsUseable(retry, [retry, callback](bool freeNow, ServerErrorPtr again) {
      if (freeNow) return FinishNewAccount(retry, callback);
      callback(false, again, nullptr);  // no third attempt
    });
  });
}

}  // namespace

void QuayManager::GetOrCreateProfileForLogin(LoginInfo::LoginMethod, const std::string& username,
                                             ProfileCallback callback) {
  if (!callback) callback = [](bool, ServerErrorPtr, std::shared_ptr<Profile>) {};
  SaveManager* sm = SM::sm();
  if (!sm) return callback(false, ServerError::Create(1), nullptr);
  SM::LoginInfo();
  Client().GetUserData(std::nullopt, Profile::GetDataKeys(), [username, callback](const auto& r) {
    if (!r.ok()) {
      LogFailure(r.error);
      return callback(false, ServerError::Create(r.error.code), nullptr);
    }
    SaveManager* store = SM::sm();
    if (!store) return callback(false, ServerError::Create(1), nullptr);
    if (r.value->entries.size() > 1) {
      // An existing cloud profile: local entries win, the cloud adds what the device lacks.
      LoadOrStart(*store, username);
      store->profile->anyUpdate = false;
      store->profile->setData(ToDictionary(*r.value));
      return callback(true, nullptr, store->profile);
    }
    // A new account (or a record of only the display name): the account keeps a name it already has.
    const backend::DataEntry* own = r.value->Find(Profile::ProfileDateKeys::username);
    ChooseDisplayName(own && !own->value.empty() ? own->value : username, callback);
  });
}

void QuayManager::SaveProfile(const std::shared_ptr<Profile>& profile, Callback callback, int dataOffset,
                              const Profile::DataDictionary& dictData) {
  auto run = std::make_shared<SaveRun>();
  // The snapshot is taken now, so later changes wait for the next save.
  if (dictData.size() > 1) {
    run->snapshot = dictData;
  } else if (profile) {
    run->snapshot = profile->Data();
  }
  run->callbacks.push_back(std::move(callback));
  CloudSaveState& state = SaveState();
  if (dataOffset > 0) return SendBatch(run, static_cast<std::size_t>(dataOffset));
  if (state.running) {
    if (!state.next) state.next = std::make_shared<SaveRun>();
    state.next->snapshot = std::move(run->snapshot);  // the latest snapshot is the one worth sending
    state.next->callbacks.push_back(std::move(run->callbacks.front()));
    return;
  }
  state.running = true;
  SendBatch(run, 0);
}

void QuayManager::GetMyProfile(ProfileCallback callback) {
  Client().GetUserData(std::nullopt, Profile::GetDataKeys(), [callback = std::move(callback)](const auto& r) {
    if (!callback) return;
    if (!r.ok()) {
      LogFailure(r.error);
      return callback(false, ServerError::Create(r.error.code), nullptr);
    }
    // A cloud profile is the display name and at least one chunk, as at login.
    if (r.value->entries.size() > 1 && r.value->Find(Profile::ProfileDateKeys::username))
      return callback(true, nullptr, std::make_shared<Profile>(ToDictionary(*r.value)));
    callback(false, ServerError::Create(ServerErrorCode::PlayerNotFounded), nullptr);
  });
}

void QuayManager::GetPlayerProfileID(const std::string& playerID, ProfileCallback callback) {
  Client().GetUserData(playerID, Profile::GetDataKeys(), [callback = std::move(callback)](const auto& r) {
    if (!callback) return;
    if (!r.ok()) {
      LogFailure(r.error);
      return callback(false, ServerError::Create(r.error.code), nullptr);
    }
    if (r.value->Find(Profile::ProfileDateKeys::username))
      return callback(true, nullptr, std::make_shared<Profile>(ToDictionary(*r.value)));
    callback(false, ServerError::Create(ServerErrorCode::PlayerNotFounded), nullptr);
  });
}

void QuayManager::GetPlayerProfileByDisplayName(const std::string& name, ProfileCallback callback) {
  GetPlayerIDByDisplayName(
      name, [callback = std::move(callback)](bool ok, ServerErrorPtr error, std::optional<std::string> id) {
        if (!ok) {
          if (callback) callback(false, error, nullptr);
          return;
        }
        GetPlayerProfileID(*id, callback);
      });
}

void QuayManager::AddOrSubtractVirtualCurrency(const std::string& currency, int amount) {
  SaveManager* sm = SM::sm();
  if (!sm || !sm->loginInfo) return;
  using Method = LoginInfo::LoginMethod;
  const Method m = sm->loginInfo->loginMethod;
  if (m != Method::Vornak && m != Method::Facebook) return;
  if (amount == 0) return;
  auto logFailure = [](const backend::Result<std::int64_t>& r) {
    if (!r.ok()) LogFailure(r.error);
  };
  const std::int64_t value = amount;
  if (value > 0) {
    Client().AddVirtualCurrency(currency, value, logFailure);
  } else {
    Client().SubtractVirtualCurrency(currency, -value, logFailure);
  }
}
