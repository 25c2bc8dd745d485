/*
 * Picks the save folder from the environment, leaves path and folder checks to the platform's
 * helper, and compares the result with the save store's own choice.
 */
#include "app/play/DataFolder.h"

#include <cstdlib>

#include "core/save/SaveManager.h"
#include "platform/services/DataFolder.h"

std::string DataFolder::Default() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // With XDG_DATA_HOME=/d the answer is /d/torvo-fps.
  if (xdg && xdg[0] == '/') return Absolute(std::string(xdg) + "/" + kName);  // relative ones are ignored
  const char* home = std::getenv("HOME");
  if (home && home[0] != '\0') return Absolute(std::string(home) + "/.local/share/" + kName);
  return "";
}

std::string DataFolder::Absolute(const std::string& folder) {
  return services::DataFolder::Absolute(folder);
}

std::string DataFolder::Prepare(const std::string& folder) {
  return services::DataFolder::Prepare(folder);
}

std::string DataFolder::ConfirmWithStore(const std::string& folder) {
  const std::string used = SaveManager::GetPersistenPath();
  // The match is on exact text, so the folder should come in the form Absolute gives.
  if (used == folder) return "";
  return "the save store's folder rule does not take it and would use " + used + " instead";
}
