/*
 * Turns typed values into the text and type code of one entry, and reads that text back. A setter
 * for a known type stores text, key and code together, then raises the flag that
 * SaveManager::Update polls before a cloud sync. The typed getters parse the text as the type the
 * caller asks for and never consult valueT.
 */
#include "core/save/SaveSystemData.h"

#include <stdexcept>

#include "core/save/SM.h"
#include "core/save/SaveManager.h"
#include "core/singletons/SingletonComponent.h"
#include "platform/engine/Debug.h"

const char* SaveValueTypeName(SaveValueType t) {
  switch (t) {
    case SaveValueType::String: return "string";
    case SaveValueType::Int: return "int";
    case SaveValueType::Float: return "float";
  }
  return "unknown";
}

std::string SaveSystemData::TypeName(const char* mangled) {
  return detail::DemangledTypeName(mangled);
}

void SaveSystemData::RaiseAnyChange() {
  // With no store on hand the entry still keeps its new value; only the flag is skipped.
  if (SaveManager* sm = SM::sm()) sm->anyChange = true;
}

void SaveSystemData::Set(std::optional<std::string> k, const std::optional<std::string>& value) {
  if (!value) return;
  sValue = *value;
  key = std::move(k);
  valueT = static_cast<int>(SaveValueType::String);
  RaiseAnyChange();
}

void SaveSystemData::Set(std::optional<std::string> k, int value) {
  sValue = util::FormatInt(value);
  key = std::move(k);
  valueT = static_cast<int>(SaveValueType::Int);
  RaiseAnyChange();
}

void SaveSystemData::Set(std::optional<std::string> k, float value) {
  sValue = util::FormatFloat(value);
  key = std::move(k);
  valueT = static_cast<int>(SaveValueType::Float);
  RaiseAnyChange();
}

void SaveSystemData::SetUnsupported(std::optional<std::string> k, std::string text,
                                    const std::string& typeName) {
  // valueT is left alone, so an int entry given true holds the text "True" under code 1, and
  // GetValueAsInt then logs and yields nothing.
  sValue = std::move(text);
  key = std::move(k);
  engine::Debug::LogError("An error occured. valueTypeCache : " + typeName);
  RaiseAnyChange();
}

std::optional<SaveValueType> SaveSystemData::TryGetValueType() const {
  // valueT is a plain public int, so it is checked before the cast; a new enum value needs this
  // bound raised too.
  if (valueT < 0 || valueT > 2) return std::nullopt;
  return static_cast<SaveValueType>(valueT);
}

SaveValueType SaveSystemData::GetValueType() const {
  if (auto t = TryGetValueType()) return *t;
  throw std::runtime_error("Undefined value type : " + std::to_string(valueT));
}

std::optional<std::string> SaveSystemData::GetValueAsString() {
  // The default is written into the entry, so the getter cannot be const, and the entry no longer
  // equals a copy taken before the read. No change is flagged.
  if (!sValue) sValue = "";
  return sValue;
}

std::optional<int> SaveSystemData::GetValueAsInt() {
  if (!sValue) sValue = "0";
  std::string why;
  if (auto v = util::ParseInt(*sValue, &why)) return v;
  engine::Debug::LogError("0 : " + *sValue + " : int : " + key.value_or("") + " : " + why);
  return std::nullopt;
}

std::optional<float> SaveSystemData::GetValueAsFloat() {
  if (!sValue) sValue = "0";
  std::string why;
  if (auto v = util::ParseFloat(*sValue, &why)) return v;
  engine::Debug::LogError("1 : " + *sValue + " : float : " + key.value_or("") + " : " + why);
  return std::nullopt;
}
