/*
 * Passes preference calls on to SaveManager under another set of names. The password, salt and
 * flag are per-thread state set by Initialize; the flag silences the warning of CheckPasswordSet,
 * and the salt feeds GetIV. None of them changes what is read or stored.
 */
#include "core/legacy/VornakPlayerPrefs00.h"

#include "core/save/SaveManager.h"
#include "platform/engine/Debug.h"
#include "platform/util/NumberText.h"

// These four are thread_local, so a call to Initialize on one thread does not silence the warning
// on another.
thread_local bool VornakPlayerPrefs00::useSecure = true;
thread_local std::string VornakPlayerPrefs00::strPassword;
thread_local std::string VornakPlayerPrefs00::strSalt;
thread_local bool VornakPlayerPrefs00::hasSetPassword = false;

int VornakPlayerPrefs00::GetInt(const std::string& key) {
  return SaveManager::GetInt(key, 0);
}

// The third argument exists for the callers' signature only; its name is commented out because it
// is not read.
int VornakPlayerPrefs00::GetInt(const std::string& key, int defaultValue, bool /*isDecrypt*/) {
  return SaveManager::GetInt(key, defaultValue);
}

float VornakPlayerPrefs00::GetFloat(const std::string& key) {
  return SaveManager::GetFloat(key, 0.f);
}

float VornakPlayerPrefs00::GetFloat(const std::string& key, float defaultValue, bool /*isDecrypt*/) {
  return SaveManager::GetFloat(key, defaultValue);
}

std::string VornakPlayerPrefs00::GetString(const std::string& key) {
  return SaveManager::GetString(key, "");
}

std::string VornakPlayerPrefs00::GetString(const std::string& key, const std::string& defaultValue) {
  return SaveManager::GetString(key, defaultValue);
}

// Returns the same value as GetString and differs only in running the password check first.
std::string VornakPlayerPrefs00::GetRowString(const std::string& key) {
  CheckPasswordSet();
  return SaveManager::GetString(key, "");
}

std::string VornakPlayerPrefs00::GetRowString(const std::string& key, const std::string& defaultValue) {
  CheckPasswordSet();
  return SaveManager::GetString(key, defaultValue);
}

bool VornakPlayerPrefs00::HasKey(const std::string& key) {
  CheckPasswordSet();
  return SaveManager::HasKey(key);
}

void VornakPlayerPrefs00::Save() {
  CheckPasswordSet();
  SaveManager::Save();
}

void VornakPlayerPrefs00::SetString(const std::string& key, const std::string& value) {
  CheckPasswordSet();
  SaveManager::SetString(key, value);
}

// Goes through SetString, so it runs the password check and leaves a string entry, whereas SetInt
// below writes an integer entry without the check.
void VornakPlayerPrefs00::SetFloat(const std::string& key, float value) {
  SetString(key, util::FormatFloat(value));
}

void VornakPlayerPrefs00::SetInt(const std::string& key, int value) {
  SaveManager::SetInt(key, value);
}

void VornakPlayerPrefs00::DeleteAll() {
  SaveManager::DeleteAll();
}

// The entry stays in the save store, so HasKey and the getters still find it afterwards.
void VornakPlayerPrefs00::DeleteKey(const std::string& /*key*/) {}

void VornakPlayerPrefs00::Initialize(const std::string& newPassword, const std::string& newSalt) {
  strPassword = newPassword;
  strSalt = newSalt;
  // Set whatever the arguments are, so even two empty texts end the warnings.
  hasSetPassword = true;
}

// Only logs: the calling operation goes on either way, and the warning repeats on each call until
// Initialize has run.
void VornakPlayerPrefs00::CheckPasswordSet() {
  if (!hasSetPassword) engine::Debug::LogWarning("Set Your Own Password & Salt!!!");
}

std::string VornakPlayerPrefs00::Encrypt(const std::string& text, const std::string& /*password*/) {
  return text;
}

std::string VornakPlayerPrefs00::Decrypt(const std::string& text, const std::string& /*password*/) {
  return text;
}

// One element per byte of the salt, so the length follows the salt and is 0 before Initialize.
std::vector<unsigned char> VornakPlayerPrefs00::GetIV() {
  return std::vector<unsigned char>(strSalt.begin(), strSalt.end());
}
