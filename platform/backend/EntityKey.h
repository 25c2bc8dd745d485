// The backend's key of an entity: its id and its type ("master_player_account" for a player's
// account, "group" for a group), as JSON {"Id": .., "Type": ..}.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace backend {

struct EntityKey {
  std::string Id;
  std::string Type;
  bool operator==(const EntityKey&) const = default;
};

inline void from_json(const nlohmann::json& j, EntityKey& k) {
  k.Id = j.at("Id").get<std::string>();
  k.Type = j.at("Type").get<std::string>();
}

}  // namespace backend
