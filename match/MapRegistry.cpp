/*
 * Loads a folder of map files into a list without duplicates and answers lookups in it by name or
 * build index. Files are read in name order, so the same clash is reported on every machine, and
 * the list is then put in build order, which the name lists inherit.
 */
#include "match/MapRegistry.h"

#include <algorithm>
#include <filesystem>
#include <memory>

MapRegistry MapRegistry::LoadDirectory(const std::string& folder) {
  namespace fs = std::filesystem;
  std::error_code ec;
  std::vector<std::string> files;
  // Listing errors land in ec instead of being thrown; they end the loop, and the test below turns
  // them into a DataError.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (it->is_regular_file(ec) && it->path().extension() == ".json") files.push_back(it->path().string());
  }
  if (ec) throw engine::DataError(folder + ": cannot be listed");
  std::sort(files.begin(), files.end());  // a stable order, whatever the file system returns
  MapRegistry r;
  for (const std::string& file : files) {
    MapData map = MapData::Load(file);
    // Each new map is compared with those already kept, so the message names the later file first
    // and the earlier one second.
    for (const MapData& other : r.maps_) {
      if (other.MapName == map.MapName) {
        throw engine::DataError(file + ": MapName: \"" + map.MapName + "\" is already used by " + other.file);
      }
      if (other.buildIndex == map.buildIndex) {
        throw engine::DataError(file + ": buildIndex: " + std::to_string(map.buildIndex) +
                                " is already used by " + other.file);
      }
    }
    r.maps_.push_back(std::move(map));
  }
  if (r.maps_.empty()) throw engine::DataError(folder + ": holds no map");
  std::sort(r.maps_.begin(), r.maps_.end(),
            [](const MapData& a, const MapData& b) { return a.buildIndex < b.buildIndex; });
  return r;
}

// Each thread builds its own copy on first use, so no lock is needed; the reference is good until
// that thread ends.
const MapRegistry& MapRegistry::Shipped() {
  thread_local std::unique_ptr<MapRegistry> shipped;
  if (!shipped) shipped = std::make_unique<MapRegistry>(LoadDirectory(engine::DataPath("maps")));
  return *shipped;
}

// The result points into maps_, so it must not outlive the registry.
const MapData* MapRegistry::Find(const std::string& mapName) const {
  for (const MapData& m : maps_) {
    if (m.MapName == mapName) return &m;
  }
  return nullptr;
}

const MapData* MapRegistry::FindByBuildIndex(int buildIndex) const {
  for (const MapData& m : maps_) {
    if (m.buildIndex == buildIndex) return &m;
  }
  return nullptr;
}

std::vector<std::string> MapRegistry::MapNames() const {
  std::vector<std::string> out;
  for (const MapData& m : maps_) out.push_back(m.MapName);
  return out;
}

std::vector<std::string> MapRegistry::OnlineMapNames() const {
  std::vector<std::string> out;
  for (const MapData& m : maps_) {
    if (m.online) out.push_back(m.MapName);
  }
  return out;
}
