// Where the headless game keeps the player's saved data, and whether a folder can hold it.
//
// Callers may rely on: Default() never depends on the current directory; Prepare() and
// ConfirmWithStore() answer "" for a usable folder and otherwise one sentence saying why not (for an
// error line that names the folder); Prepare() creates a missing folder and leaves nothing else behind
// (a folder it created stays when ConfirmWithStore then refuses it).
#pragma once

#include <string>

class DataFolder {
 public:
  // The game's folder name under the user's data folder.
  static constexpr const char* kName = "torvo-fps";

  // $XDG_DATA_HOME/torvo-fps when that variable holds an absolute path, else
  // $HOME/.local/share/torvo-fps; "" when neither is set.
  static std::string Default();
  // `folder` as the game uses it: absolute (a relative one is taken from the current directory),
  // normalised, without a trailing "/".
  static std::string Absolute(const std::string& folder);
  // Before the engine exists: the save store's length rule, then the folder is created when missing,
  // must be a folder and must take a new file.
  static std::string Prepare(const std::string& folder);
  // With the engine running on `folder`: the save store's own folder rule (SaveManager::
  // GetPersistenPath and its fallbacks) must settle on that folder.
  static std::string ConfirmWithStore(const std::string& folder);
};
