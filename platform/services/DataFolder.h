// The folder where the game keeps the player's files, and the rule that says whether a folder text may
// be used at all. The save store and the secure credential store both place themselves with it, so
// the login record and the password it points at always live in the same folder.
//
// Callers may rely on:
// - Path() is the app's persistent data folder when that text has at least 20 characters and names a
//   directory; otherwise the first existing one of the Android fallbacks under the app's identifier
//   ("/storage/emulated/0/Android/data/<id>/files", "/data/data/<id>/files",
//   "/storage/sdcard0/Android/data/<id>/files", "/storage/sdcard1/Android/data/<id>/files"), else
//   "/mnt/sdcard/Android/data/<id>/files" unchecked. Backslashes become "/" and one trailing "/" goes.
// - Usable(text) is true for a text of at least 20 characters; nothing is read or written in a
//   folder whose text it refuses.
// - Absolute(text) is the folder as programs given it on a command line mean it: absolute (a relative
//   one taken from the current directory), normalised, without a trailing "/".
// - Prepare(folder) answers "" when the folder can hold the game's files and otherwise one sentence
//   saying why not (for an error line that names the folder): the length rule, then the folder is
//   created when missing, must be a folder and must really take a new file. It leaves nothing else
//   behind.
#pragma once

#include <cstddef>
#include <string>

namespace services {

class DataFolder {
 public:
  static constexpr std::size_t kMinPathLength = 20;
  static std::string Path();
  static bool Usable(const std::string& path) { return path.size() >= kMinPathLength; }
  static std::string Absolute(const std::string& folder);
  static std::string Prepare(const std::string& folder);
};

}  // namespace services
