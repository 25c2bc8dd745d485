// The one place that turns profiles, entry lists and login records into JSON text and back, for the
// two files and the cloud chunks.
//
// Writing is byte-exact: UTF-8 without byte-order mark, compact, members in declaration order,
// numbers as plain decimal integers, absent strings and lists as null, strings with the JSON escapes
// for quotation mark, backslash and control characters (U+0000..U+001F) and every other character
// unchanged. Text that is not valid UTF-8 is written with U+FFFD in place of each bad sequence, so
// what is written always reads back. An entry without a key is left out of a list (no operation of
// the store can reach it, and a list holding it would not read back).
//
// Reading matches members by name and ignores other members. Each entry of a list (the file's or a
// chunk's) is null (an absent entry) or an object with a string "key" and an integer "valueT" (any
// code: an unknown one is the store's concern); "sValue" may be a string, null or missing. A profile
// needs an array "playerData"; "username" may be a string, null or missing. A login record needs an
// integer "loginMethod"; its strings may be strings, null or missing. Missing optional members keep
// their initial values. Anything else, or text that is not JSON, is a failure with a description;
// empty text or the JSON literal null is no object (value null, ok true).
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/save/LoginInfo.h"
#include "core/save/Profile.h"

template <class T>
struct JsonResult {
  bool ok = false;
  std::shared_ptr<T> value;  // null for empty text or JSON null
  std::string error;
};

class JsonConverterForPlayerData {
 public:
  static std::string SerializeObject(const Profile& profile);
  static std::string SerializeObject(const Profile::EntryList& list);
  static std::string SerializeObject(const SaveSystemData& entry);
  static std::string SerializeObject(const LoginInfo& record);

  template <class T>
  static JsonResult<T> DeserializeObject(std::string_view text);

  // Appends the JSON of one entry (or null) to `out`.
  static void AppendEntry(std::string& out, const SaveSystemData* entry);
  // False for an entry a list leaves out (one without a key); absent entries are written as null.
  static bool Writable(const SaveSystemData* entry) { return !entry || entry->key.has_value(); }
  // Appends a JSON string (or null).
  static void AppendString(std::string& out, const std::optional<std::string>& s);
};

template <>
JsonResult<Profile> JsonConverterForPlayerData::DeserializeObject<Profile>(std::string_view text);
template <>
JsonResult<Profile::EntryList> JsonConverterForPlayerData::DeserializeObject<Profile::EntryList>(
    std::string_view text);
template <>
JsonResult<LoginInfo> JsonConverterForPlayerData::DeserializeObject<LoginInfo>(std::string_view text);
