#include "platform/services/DataFolder.h"

#include <algorithm>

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

}  // namespace services
