// The current client's preference store, with the engine preference store's call names
// (Preferences::GetInt("Privacy") ...). See PreferenceStore.h for what callers may rely on.
#pragma once

#include <string>

#include "platform/services/PreferenceStore.h"

namespace services {

// Static front that holds no state of its own: each call resolves Store() afresh, so it reaches
// the store of whichever engine is current at that moment. Keep no reference from Store() across a
// change of engine.
class Preferences {
 public:
  static PreferenceStore& Store();
  static void SetInt(const std::string& key, int value) { Store().SetInt(key, value); }
  static void SetFloat(const std::string& key, float value) { Store().SetFloat(key, value); }
  static void SetString(const std::string& key, const std::string& value) { Store().SetString(key, value); }
  static int GetInt(const std::string& key, int defaultValue = 0) {
    return Store().GetInt(key, defaultValue);
  }
  // No conversion between types: after SetInt("Volume", 1), GetFloat("Volume", 0.5f) gives 0.5,
  // not 1.
  static float GetFloat(const std::string& key, float defaultValue = 0.f) {
    return Store().GetFloat(key, defaultValue);
  }
  static std::string GetString(const std::string& key, const std::string& defaultValue = "") {
    return Store().GetString(key, defaultValue);
  }
  static bool HasKey(const std::string& key) { return Store().HasKey(key); }
  static void DeleteKey(const std::string& key) { Store().DeleteKey(key); }
  static void DeleteAll() { Store().DeleteAll(); }
  // Needed only when a change must be on disk before the frame ends.
  static bool Save() { return Store().Save(); }
};

}  // namespace services
