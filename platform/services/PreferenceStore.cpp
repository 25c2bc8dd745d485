#include "platform/services/PreferenceStore.h"
#include "platform/services/PosixFileLayer.h"

#include <nlohmann/json.hpp>

#include <charconv>

#include "platform/engine/Engine.h"
#include "platform/services/AtomicFile.h"
#include "platform/services/Files.h"

namespace services {

namespace {

std::string FloatText(float v) {
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

bool ParseFloatText(const std::string& s, float& out) {
  const auto r = std::from_chars(s.data(), s.data() + s.size(), out);
  return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

std::string PathIn(const std::string& folder) {
  if (folder.empty()) return "";
  return folder.back() == '/' ? folder + PreferenceStore::kFileName
                              : folder + "/" + PreferenceStore::kFileName;
}

}  // namespace

PreferenceStore::PreferenceStore()
    : PreferenceStore(PathIn(engine::Application::persistentDataPath()), Files::Shared()) {
  engine::Engine& e = engine::Engine::Current();
  engine_ = &e;
  hookId_ = e.AddHook(engine::Phase::EndOfFrame, [this] {
    if (dirty_) Save();
  });
}

PreferenceStore::PreferenceStore(std::string filePath, std::shared_ptr<FileLayer> files)
    : path_(std::move(filePath)), files_(files ? std::move(files) : std::make_shared<PosixFileLayer>()) {
  Load();
}

PreferenceStore::~PreferenceStore() {
  if (engine_ && engine::Engine::TryCurrent() == engine_) engine::Engine::Current().RemoveHook(hookId_);
  if (dirty_) Save();
}

void PreferenceStore::Load() {
  if (path_.empty()) return;
  ReadResult r = files_->Read(path_, kMaxFileBytes);
  if (r.status == ReadStatus::Missing) return;
  if (r.status == ReadStatus::Error) {
    readOnly_ = true;
    engine::Debug::LogWarning("Preferences: cannot read " + path_ + " (" + r.error +
                              "); changes stay in memory");
    return;
  }
  const nlohmann::json j = nlohmann::json::parse(r.data, nullptr, false);
  bool ok = j.is_object();
  std::map<std::string, Value> loaded;
  if (ok) {
    auto section = [&](const char* name, auto&& take) {
      auto it = j.find(name);
      if (it == j.end()) return;
      if (!it->is_object()) {
        ok = false;
        return;
      }
      for (auto m = it->begin(); m != it->end() && ok; ++m) ok = take(m.key(), m.value());
    };
    section("ints", [&](const std::string& k, const nlohmann::json& v) {
      if (!v.is_number_integer()) return false;
      const auto n = v.get<long long>();
      if (n < INT32_MIN || n > INT32_MAX) return false;
      loaded[k] = static_cast<int>(n);
      return true;
    });
    section("floats", [&](const std::string& k, const nlohmann::json& v) {
      float f = 0.f;
      if (!v.is_string() || !ParseFloatText(v.get<std::string>(), f)) return false;
      loaded[k] = f;
      return true;
    });
    section("strings", [&](const std::string& k, const nlohmann::json& v) {
      if (!v.is_string()) return false;
      loaded[k] = v.get<std::string>();
      return true;
    });
  }
  if (!ok) {
    std::string error;
    const std::string aside = MoveAside(*files_, path_, &error);
    if (aside.empty()) {
      readOnly_ = true;
      engine::Debug::LogWarning("Preferences: " + path_ + " does not parse and cannot be moved aside (" +
                                error + "); changes stay in memory");
    } else {
      engine::Debug::LogWarning("Preferences: " + path_ + " does not parse; kept as " + aside);
    }
    return;
  }
  values_ = std::move(loaded);
}

std::string PreferenceStore::Serialise() const {
  nlohmann::json ints = nlohmann::json::object(), floats = nlohmann::json::object(),
                 strings = nlohmann::json::object();
  for (const auto& [k, v] : values_) {
    if (const int* i = std::get_if<int>(&v)) ints[k] = *i;
    if (const float* f = std::get_if<float>(&v)) floats[k] = FloatText(*f);
    if (const std::string* s = std::get_if<std::string>(&v)) strings[k] = *s;
  }
  nlohmann::json j = {{"floats", floats}, {"ints", ints}, {"strings", strings}};
  // Invalid UTF-8 in a value is written as U+FFFD rather than failing the whole file.
  return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool PreferenceStore::Save() {
  if (!dirty_) return true;
  if (path_.empty() || readOnly_) return false;
  const WriteResult r = WriteFileAtomically(*files_, path_, Serialise());
  if (!r) {
    engine::Debug::LogWarning(std::string("Preferences: cannot write ") + path_ + " (" +
                              ToString(r.failedStep) + ": " + r.error + ")");
    return false;
  }
  dirty_ = false;
  return true;
}

void PreferenceStore::Set(const std::string& key, Value v) {
  auto it = values_.find(key);
  if (it != values_.end() && it->second == v) return;
  values_[key] = std::move(v);
  dirty_ = true;
}

void PreferenceStore::SetInt(const std::string& key, int value) {
  Set(key, value);
}
void PreferenceStore::SetFloat(const std::string& key, float value) {
  Set(key, value);
}
void PreferenceStore::SetString(const std::string& key, const std::string& value) {
  Set(key, value);
}

int PreferenceStore::GetInt(const std::string& key, int defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  const int* v = std::get_if<int>(&it->second);
  return v ? *v : defaultValue;
}

float PreferenceStore::GetFloat(const std::string& key, float defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  const float* v = std::get_if<float>(&it->second);
  return v ? *v : defaultValue;
}

std::string PreferenceStore::GetString(const std::string& key, const std::string& defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  const std::string* v = std::get_if<std::string>(&it->second);
  return v ? *v : defaultValue;
}

bool PreferenceStore::HasKey(const std::string& key) const {
  return values_.count(key) != 0;
}

void PreferenceStore::DeleteKey(const std::string& key) {
  if (values_.erase(key) != 0) dirty_ = true;
}

void PreferenceStore::DeleteAll() {
  if (values_.empty()) return;
  values_.clear();
  dirty_ = true;
}

}  // namespace services
