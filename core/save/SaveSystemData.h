// One entry of the save store: a key, a type code (0 string, 1 int, 2 float) and the value as text.
//
// Callers may rely on:
// - Set(key, value) writes the key, the value's text and its type code, and always raises the save
//   store's `anyChange`; an absent string value changes nothing. A value of a type the store does not
//   know logs "An error occured. valueTypeCache : " + its type name and keeps the old type code.
// - GetValueType fails with "Undefined value type : " + code for a code outside 0..2.
// - GetValueAsType converts the text to the requested type with the store's rules
// (platform/util/NumberText.h); a
//   missing text first becomes "" (string) or "0" (int, float) in the entry; a text that does not
//   parse logs "0 : " (int) or "1 : " (float) + text + " : " + type + " : " + key + " : " + reason and
//   yields nothing.
#pragma once

#include <optional>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "platform/util/NumberText.h"

enum class SaveValueType { String = 0, Int = 1, Float = 2 };

// "string", "int", "float".
const char* SaveValueTypeName(SaveValueType t);

class SaveSystemData {
 public:
  std::optional<std::string> key;
  int valueT = 0;
  std::optional<std::string> sValue;

  SaveSystemData() = default;
  template <class V>
  SaveSystemData(std::optional<std::string> k, const V& value) {
    Set(std::move(k), value);
  }

  void Set(std::optional<std::string> k, const std::optional<std::string>& value);
  void Set(std::optional<std::string> k, const std::string& value) {
    Set(std::move(k), std::optional<std::string>(value));
  }
  void Set(std::optional<std::string> k, const char* value) {
    Set(std::move(k), value ? std::optional<std::string>(value) : std::nullopt);
  }
  void Set(std::optional<std::string> k, int value);
  void Set(std::optional<std::string> k, float value);
  // Any other type: the error line, the value's text, the type code left as it was.
  template <class V, class = std::enable_if_t<std::is_arithmetic_v<V> && !std::is_same_v<V, int> &&
                                              !std::is_same_v<V, float>>>
  void Set(std::optional<std::string> k, V value) {
    SetUnsupported(std::move(k), OtherText(value), OtherName<V>());
  }

  // Throws std::runtime_error("Undefined value type : N") for codes outside 0..2.
  SaveValueType GetValueType() const;
  std::optional<SaveValueType> TryGetValueType() const;

  std::optional<std::string> GetValueAsString();
  std::optional<int> GetValueAsInt();
  std::optional<float> GetValueAsFloat();

  bool operator==(const SaveSystemData&) const = default;

 private:
  void SetUnsupported(std::optional<std::string> k, std::string text, const std::string& typeName);
  static void RaiseAnyChange();
  template <class V>
  static std::string OtherText(V v) {
    if constexpr (std::is_same_v<V, bool>) {
      return v ? "True" : "False";
    } else if constexpr (std::is_floating_point_v<V>) {
      return util::FormatFloat(static_cast<float>(v));
    } else {
      return std::to_string(v);
    }
  }
  template <class V>
  static std::string OtherName() {
    return TypeName(typeid(V).name());
  }
  static std::string TypeName(const char* mangled);
};
