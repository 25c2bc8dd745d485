#include "core/save/JsonConverterForPlayerData.h"

#include <nlohmann/json.hpp>

#include <limits>

#include "platform/util/NumberText.h"
#include "platform/util/Utf8.h"

namespace {

using nlohmann::json;
using namespace std::string_view_literals;

// Runs of bytes that need no escape go into `out` with one append each.
void AppendEscaped(std::string& out, std::string_view s) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += '"';
  std::size_t run = 0;  // where the bytes not yet appended begin
  std::size_t i = 0;
  while (i < s.size()) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    if (c >= 0x20 && c != '"' && c != '\\' && c < 0x80) {
      ++i;
      continue;
    }
    if (c >= 0x80) {
      if (const std::size_t n = util::Utf8SequenceLength(s, i)) {
        i += n;
        continue;
      }
    }
    out.append(s, run, i - run);
    switch (c) {
      case '"': out += "\\\""sv; break;
      case '\\': out += "\\\\"sv; break;
      case '\b': out += "\\b"sv; break;
      case '\f': out += "\\f"sv; break;
      case '\n': out += "\\n"sv; break;
      case '\r': out += "\\r"sv; break;
      case '\t': out += "\\t"sv; break;
      default:
        if (c < 0x20) {
          out += "\\u00"sv;
          out += kHex[c >> 4];
          out += kHex[c & 15];
        } else {
          out += "\xEF\xBF\xBD"sv;  // U+FFFD for a byte that starts no valid sequence
        }
    }
    run = ++i;
  }
  out.append(s, run, s.size() - run);
  out += '"';
}

// Room for the compact text of a list, so it is built without growing the buffer again.
std::size_t ListBytes(const Profile::EntryList& list) {
  std::size_t bytes = 2;
  for (const Profile::Entry& e : list) {
    bytes += 48;  // the member names, quotes, punctuation and a type code
    if (e && e->key) bytes += e->key->size();
    if (e && e->sValue) bytes += e->sValue->size();
  }
  return bytes;
}

void AppendList(std::string& out, const Profile::EntryList& list) {
  out += '[';
  bool first = true;
  for (const Profile::Entry& e : list) {
    if (!JsonConverterForPlayerData::Writable(e.get())) continue;
    if (!first) out += ',';
    first = false;
    JsonConverterForPlayerData::AppendEntry(out, e.get());
  }
  out += ']';
}

// Parse helpers: each returns false with `error` set when the member has the wrong kind.
bool ReadString(const json& obj, const char* name, std::optional<std::string>& out, std::string& error) {
  auto it = obj.find(name);
  if (it == obj.end()) return true;
  if (it->is_null()) {
    out.reset();
    return true;
  }
  if (!it->is_string()) {
    error = std::string("\"") + name + "\" is not a string";
    return false;
  }
  out = it->get<std::string>();
  return true;
}

bool ReadRequiredString(const json& obj, const char* name, std::optional<std::string>& out,
                        std::string& error) {
  auto it = obj.find(name);
  if (it == obj.end() || !it->is_string()) {
    error = std::string("\"") + name + "\" is missing or not a string";
    return false;
  }
  out = it->get<std::string>();
  return true;
}

// A missing member is an error only when `required`.
bool ReadInt(const json& obj, const char* name, int& out, std::string& error, bool required) {
  auto it = obj.find(name);
  if (it == obj.end()) {
    if (required) error = std::string("\"") + name + "\" is missing";
    return !required;
  }
  if (it->is_number_integer()) {
    if (it->is_number_unsigned()) {
      const auto v = it->get<std::uint64_t>();
      if (v <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
        out = static_cast<int>(v);
        return true;
      }
    } else {
      const auto v = it->get<std::int64_t>();
      if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) {
        out = static_cast<int>(v);
        return true;
      }
    }
    error = std::string("\"") + name + "\" is outside the 32-bit range";
    return false;
  }
  error = std::string("\"") + name + "\" is not an integer";
  return false;
}

bool ReadEntry(const json& j, Profile::Entry& out, std::string& error) {
  if (j.is_null()) {
    out = nullptr;
    return true;
  }
  if (!j.is_object()) {
    error = "an entry is not an object";
    return false;
  }
  // Without its key and type code an entry means nothing; such a list was damaged, not written by us.
  auto e = std::make_shared<SaveSystemData>();
  if (!ReadRequiredString(j, "key", e->key, error) || !ReadInt(j, "valueT", e->valueT, error, true) ||
      !ReadString(j, "sValue", e->sValue, error)) {
    return false;
  }
  out = std::move(e);
  return true;
}

bool ReadEntryList(const json& j, Profile::EntryList& out, std::string& error) {
  if (!j.is_array()) {
    error = "the entry list is not an array";
    return false;
  }
  out.clear();
  out.reserve(j.size());
  for (const json& item : j) {
    Profile::Entry e;
    if (!ReadEntry(item, e, error)) return false;
    out.push_back(std::move(e));
  }
  return true;
}

bool IsBlank(std::string_view text) {
  for (char c : text) {
    if (c != ' ' && c != '\t' && c != '\n' && c != '\r') return false;
  }
  return true;
}

// Parses text; `parsed` is null JSON for blank text. False with `error` for text that is not JSON.
bool ParseText(std::string_view text, json& parsed, std::string& error) {
  if (IsBlank(text)) {
    parsed = nullptr;
    return true;
  }
  // The throwing parser, caught here, gives a description of the failure that can be logged.
  try {
    parsed = json::parse(text);
  } catch (const json::exception& e) {
    error = e.what();
    return false;
  }
  return true;
}

// A record's text: false on a parse error or when it is not an object (error set); true with `parsed`
// null when there is no record at all.
bool ParseRecord(std::string_view text, json& parsed, std::string& error, const char* what) {
  if (!ParseText(text, parsed, error)) return false;
  if (parsed.is_null() || parsed.is_object()) return true;
  error = std::string(what) + " is not an object";
  return false;
}

}  // namespace

void JsonConverterForPlayerData::AppendString(std::string& out, const std::optional<std::string>& s) {
  if (s) {
    AppendEscaped(out, *s);
  } else {
    out += "null"sv;
  }
}

void JsonConverterForPlayerData::AppendEntry(std::string& out, const SaveSystemData* entry) {
  if (!entry) {
    out += "null"sv;
    return;
  }
  out += "{\"key\":"sv;
  AppendString(out, entry->key);
  out += ",\"valueT\":"sv;
  out += util::FormatInt(entry->valueT);
  out += ",\"sValue\":"sv;
  AppendString(out, entry->sValue);
  out += '}';
}

std::string JsonConverterForPlayerData::SerializeObject(const SaveSystemData& entry) {
  std::string out;
  AppendEntry(out, &entry);
  return out;
}

std::string JsonConverterForPlayerData::SerializeObject(const Profile::EntryList& list) {
  std::string out;
  out.reserve(ListBytes(list));
  AppendList(out, list);
  return out;
}

std::string JsonConverterForPlayerData::SerializeObject(const Profile& profile) {
  std::string out;
  out.reserve(64 + (profile.username ? profile.username->size() : 0) +
              (profile.playerData ? ListBytes(*profile.playerData) : 0));
  out += "{\"username\":"sv;
  AppendString(out, profile.username);
  out += ",\"playerData\":"sv;
  if (profile.playerData) {
    AppendList(out, *profile.playerData);
  } else {
    out += "null"sv;
  }
  out += '}';
  return out;
}

std::string JsonConverterForPlayerData::SerializeObject(const LoginInfo& record) {
  std::string out = "{\"loginMethod\":";
  out += util::FormatInt(static_cast<int>(record.loginMethod));
  out += ",\"usernameForVornakLoginMethod\":";
  AppendString(out, record.usernameForVornakLoginMethod);
  // The password never goes to the file; it lives in the secure credential store.
  out += ",\"passwordForVornakLoginMethod\":\"\"}";
  return out;
}

template <>
JsonResult<Profile> JsonConverterForPlayerData::DeserializeObject<Profile>(std::string_view text) {
  JsonResult<Profile> r;
  json j;
  if (!ParseRecord(text, j, r.error, "the profile")) return r;
  if (j.is_null()) {
    r.ok = true;  // no record
    return r;
  }
  auto p = std::make_shared<Profile>();
  if (!ReadString(j, "username", p->username, r.error)) return r;
  // The writer always writes the list; a file without one lies about the player's entries.
  auto it = j.find("playerData");
  if (it == j.end() || it->is_null()) {
    r.error = "\"playerData\" is missing or null";
    return r;
  }
  Profile::EntryList list;
  if (!ReadEntryList(*it, list, r.error)) return r;
  p->playerData = std::move(list);
  r.ok = true;
  r.value = std::move(p);
  return r;
}

template <>
JsonResult<Profile::EntryList> JsonConverterForPlayerData::DeserializeObject<Profile::EntryList>(
    std::string_view text) {
  JsonResult<Profile::EntryList> r;
  json j;
  if (!ParseText(text, j, r.error)) return r;
  r.ok = true;
  if (j.is_null()) return r;
  auto list = std::make_shared<Profile::EntryList>();
  if (!ReadEntryList(j, *list, r.error)) {
    r.ok = false;
    return r;
  }
  r.value = std::move(list);
  return r;
}

template <>
JsonResult<LoginInfo> JsonConverterForPlayerData::DeserializeObject<LoginInfo>(std::string_view text) {
  JsonResult<LoginInfo> r;
  json j;
  if (!ParseRecord(text, j, r.error, "the login record")) return r;
  if (j.is_null()) {
    r.ok = true;  // no record
    return r;
  }
  auto info = std::make_shared<LoginInfo>();
  int method = static_cast<int>(info->loginMethod);
  if (!ReadInt(j, "loginMethod", method, r.error, true) ||
      !ReadString(j, "usernameForVornakLoginMethod", info->usernameForVornakLoginMethod, r.error) ||
      !ReadString(j, "passwordForVornakLoginMethod", info->passwordForVornakLoginMethod, r.error)) {
    return r;
  }
  info->loginMethod = static_cast<LoginInfo::LoginMethod>(method);
  r.ok = true;
  r.value = std::move(info);
  return r;
}
