// Every map the game ships, loaded from the map folder (data/maps/*.json), and the allow-list of map
// names that the lobby checks before it loads a scene named by a room's "MapName".
//
// Callers may rely on: map names and build indices are unique across the registry (a clash fails the
// load with both files named); maps are ordered by build index; lookups of an unknown name or index
// answer nullptr / false and never throw. Shipped() loads the shipped folder once per client thread.
#pragma once

#include <string>
#include <vector>

#include "match/MapData.h"

class MapRegistry {
 public:
  // Loads every *.json file of the folder; engine::DataError on the first broken file or clash, or
  // when the folder holds no map.
  static MapRegistry LoadDirectory(const std::string& folder);
  // The shipped maps (engine::DataPath("maps")), loaded on first use on this thread.
  static const MapRegistry& Shipped();

  const std::vector<MapData>& maps() const { return maps_; }
  const MapData* Find(const std::string& mapName) const;
  const MapData* FindByBuildIndex(int buildIndex) const;
  // True when `mapName` is exactly the scene name of a shipped map (case and spaces count).
  bool Contains(const std::string& mapName) const { return Find(mapName) != nullptr; }
  std::vector<std::string> MapNames() const;
  // The maps offered to online rooms, in build order.
  std::vector<std::string> OnlineMapNames() const;

 private:
  std::vector<MapData> maps_;
};
