#include "app/play/DataFolder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "core/save/SaveManager.h"

namespace fs = std::filesystem;

std::string DataFolder::Default() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && xdg[0] == '/') return Absolute(std::string(xdg) + "/" + kName);  // relative ones are ignored
  const char* home = std::getenv("HOME");
  if (home && home[0] != '\0') return Absolute(std::string(home) + "/.local/share/" + kName);
  return "";
}

std::string DataFolder::Absolute(const std::string& folder) {
  std::error_code ec;
  fs::path p = fs::absolute(folder, ec);
  if (ec) p = folder;
  std::string s = p.lexically_normal().string();
  while (s.size() > 1 && s.back() == '/') s.pop_back();
  return s;
}

std::string DataFolder::Prepare(const std::string& folder) {
  if (!SaveManager::UsableDataPath(folder)) {
    return "the save store takes no data folder whose path is shorter than 20 characters (this one has " +
           std::to_string(folder.size()) + ")";
  }
  std::error_code ec;
  const fs::file_status status = fs::status(folder, ec);
  if (fs::exists(status) && !fs::is_directory(status)) return "it exists and is not a folder";
  if (!fs::exists(status)) {
    fs::create_directories(folder, ec);
    if (ec) return "it cannot be created: " + ec.message();
  }
  // Permission bits do not tell (a read-only mount, root): a file must really be made there.
  const std::string probe = folder + "/.play-write-probe-" + std::to_string(::getpid());
  const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) return std::string("it is not writable: ") + std::strerror(errno);
  const bool written = ::write(fd, "x", 1) == 1;
  const int writeErrno = errno;
  ::close(fd);
  ::unlink(probe.c_str());
  if (!written) return std::string("it is not writable: ") + std::strerror(writeErrno);
  return "";
}

std::string DataFolder::ConfirmWithStore(const std::string& folder) {
  const std::string used = SaveManager::GetPersistenPath();
  if (used == folder) return "";
  return "the save store's folder rule does not take it and would use " + used + " instead";
}
