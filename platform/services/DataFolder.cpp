/*
 * Chooses the folder for the game's data, normalises folder paths and proves that a folder can be
 * written to. Path() asks the engine first and falls back to fixed Android locations, whereas
 * Prepare touches the disk directly and reports by text: an empty string means success, anything
 * else is the reason for refusal.
 */
#include "platform/services/DataFolder.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "platform/engine/Application.h"
#include "platform/services/Files.h"

namespace services {

std::string DataFolder::Path() {
  FileLayer& files = Files::Layer();
  std::string path = engine::Application::persistentDataPath();
  if (!Usable(path) || !files.IsDirectory(path)) {
    const std::string id = engine::Application::identifier();
    const std::string candidates[] = {
        "/storage/emulated/0/Android/data/" + id + "/files",
        "/data/data/" + id + "/files",
        "/storage/sdcard0/Android/data/" + id + "/files",
        "/storage/sdcard1/Android/data/" + id + "/files",
    };
    // The last resort, returned without a directory check when no candidate exists. Candidates are
    // tried in array order, so shared storage comes before the app's internal folder.
    path = "/mnt/sdcard/Android/data/" + id + "/files";
    for (const std::string& c : candidates) {
      if (files.IsDirectory(c)) {
        path = c;
        break;
      }
    }
  }
  std::replace(path.begin(), path.end(), '\\', '/');
  if (!path.empty() && path.back() == '/') path.pop_back();
  return path;
}

std::string DataFolder::Absolute(const std::string& folder) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::path p = fs::absolute(folder, ec);
  // If the path cannot be made absolute, the folder is normalised as given.
  if (ec) p = folder;
  // "/data/a/../b/" becomes "/data/b/" by text alone, without following links, and the loop below
  // then trims it to "/data/b"; a lone "/" is kept.
  std::string s = p.lexically_normal().string();
  while (s.size() > 1 && s.back() == '/') s.pop_back();
  return s;
}

std::string DataFolder::Prepare(const std::string& folder) {
  namespace fs = std::filesystem;
  if (!Usable(folder)) {
    return "the save store takes no data folder whose path is shorter than " +
           std::to_string(kMinPathLength) + " characters (this one has " + std::to_string(folder.size()) +
           ")";
  }
  std::error_code ec;
  // A status that cannot be read counts as not existing, so create_directories is tried and
  // supplies the reason.
  const fs::file_status status = fs::status(folder, ec);
  if (fs::exists(status) && !fs::is_directory(status)) return "it exists and is not a folder";
  if (!fs::exists(status)) {
    fs::create_directories(folder, ec);
    if (ec) return "it cannot be created: " + ec.message();
  }
  // Permission bits do not tell (a read-only mount, root): a file must really be made there.
  const std::string probe = folder + "/.write-probe-" + std::to_string(::getpid());
  // O_EXCL makes the open fail if the probe name is already taken, so an existing file is never
  // written to or unlinked.
  const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) return std::string("it is not writable: ") + std::strerror(errno);
  const bool written = ::write(fd, "x", 1) == 1;
  // Saved now because close and unlink may overwrite errno before the message is built.
  const int writeErrno = errno;
  ::close(fd);
  ::unlink(probe.c_str());
  if (!written) return std::string("it is not writable: ") + std::strerror(writeErrno);
  return "";
}

}  // namespace services
