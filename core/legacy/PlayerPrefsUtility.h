// Reads the preferences file that an earlier version of the game left in the platform's preference
// folder (an XML file the preference store itself cannot list), so that the login flow can copy
// those values into the player's profile once per install.
//
// Callers may rely on:
// - GetAllStoredPlayerPrefs() reads the first of the two candidate files that exists, in the folder
//   that services::AppEnvironment names: <identifier>.xml, then <identifier>.v2.playerprefs.xml. No
//   file: "xml not found" and an empty list.
// - The preferences come in the file's order, one per child of the root element (the node after the
//   XML declaration): "int" and "float" take their "value" attribute, "string" its text; keys and
//   strings are decoded with EncodeStringFromXML. An element with an empty key is skipped; one of any
//   other name logs the error "Not found type" and is skipped; an integer that does not parse is 0
//   (with Extension::ToInt's warning); a float that does not parse is skipped with an error line, and
//   the rest is still read.
// - A file that does not load (malformed XML) or lacks the root element logs its description as an
//   error and gives the preferences read so far.
// - EncodeStringFromXML applies 106 replacements in a fixed order, each to what the earlier ones
//   left: six two-byte UTF-8 escapes of letters, the upper-case escapes of " " (%20) to "}" (%7D)
//   except the apostrophe, then seven single-byte ISO 8859-1 escapes. So "%2541" gives "A", and
//   lower-case escapes and those of the apostrophe and the tilde stay as they are.
// - ConvertToFloat reads "," and "/" as the decimal point, independently of the locale.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

class PlayerPrefsUtility {
 public:
  enum class PrefType { Int, Float, String };
  using Value = std::variant<int, float, std::string>;

  struct PlayerPrefsKeyInfo {
    std::string key;
    PrefType type = PrefType::String;
    Value value;
  };

  static std::vector<PlayerPrefsKeyInfo> GetAllStoredPlayerPrefs();
  static std::string EncodeStringFromXML(std::string_view text);
  static std::optional<float> ConvertToFloat(std::string_view text);
  // The two files the preferences may be in, in the order they are tried.
  static std::vector<std::string> CandidateFiles();
  // The replacement list, in order (106 pairs).
  static const std::vector<std::pair<std::string, std::string>>& Replacements();
};
