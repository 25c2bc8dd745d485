// The one place that turns profiles, entry lists and login records into JSON text and back, for the
// two files and the cloud chunks.
//
// Writing is byte-exact: UTF-8 without byte-order mark, compact, members in declaration order,
// numbers as plain decimal integers, absent strings and lists as null, strings with the JSON escapes
// for quotation mark, backslash and control characters (U+0000..U+001F) and every other character
// unchanged. Text that is not valid UTF-8 is written with U+FFFD in place of each bad sequence, so
// what is written always reads back.
//
// Reading matches members by name, ignores other members and leaves missing ones at their initial
// values. A member of the wrong kind, or text that is not JSON, is a failure with a description;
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
