// A static facade with the call names of a secure preference store that forwards everything to the
// save store (SaveManager). It stores in the clear: nothing is encrypted, and it holds no password or
// salt of its own (Initialize gives them, for code written against those names).
//
// Callers may rely on:
// - Reads return the save store's values (the given default, else 0 or ""); isDecrypt has no effect.
// - GetRowString, HasKey, Save and SetString first run CheckPasswordSet, which logs the warning
//   "Set Your Own Password & Salt!!!" while no password has been given.
// - SetFloat stores the float's text as a string entry; DeleteKey does nothing; DeleteAll empties the
//   save store's lists.
// - Encrypt and Decrypt return the text unchanged; GetIV is the UTF-8 bytes of the salt.
#pragma once

#include <string>
#include <vector>

class VornakPlayerPrefs00 {
 public:
  static constexpr int kIterations = 555;

  static thread_local bool useSecure;
  static thread_local std::string strPassword;
  static thread_local std::string strSalt;
  static thread_local bool hasSetPassword;

  static int GetInt(const std::string& key);
  static int GetInt(const std::string& key, int defaultValue, bool isDecrypt);
  static float GetFloat(const std::string& key);
  static float GetFloat(const std::string& key, float defaultValue, bool isDecrypt);
  static std::string GetString(const std::string& key);
  static std::string GetString(const std::string& key, const std::string& defaultValue);
  static std::string GetRowString(const std::string& key);
  static std::string GetRowString(const std::string& key, const std::string& defaultValue);
  static bool HasKey(const std::string& key);
  static void Save();
  static void SetString(const std::string& key, const std::string& value);
  static void SetFloat(const std::string& key, float value);
  static void SetInt(const std::string& key, int value);
  static void DeleteAll();
  static void DeleteKey(const std::string& key);

  static void Initialize(const std::string& newPassword, const std::string& newSalt);
  static void CheckPasswordSet();
  static std::string Encrypt(const std::string& text, const std::string& password);
  static std::string Decrypt(const std::string& text, const std::string& password);
  static std::vector<unsigned char> GetIV();
};
