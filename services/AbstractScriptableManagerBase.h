// The base of the scriptable managers: data assets (made by the data files, held by the scene
// components that initialise them) that a scene component turns into one live runtime copy each.
//
// Callers may rely on: assets are held through std::shared_ptr (a manager finds its own asset by it);
// Initialize answers whether the asset's start went through, so the component initialising a list of
// them stops at the first that refuses; in this base both steps do nothing (Initialize answers true).
#pragma once

#include <memory>
#include <string>

namespace Moskel::UtiltiySystems {

class AbstractScriptableManagerBase : public std::enable_shared_from_this<AbstractScriptableManagerBase> {
 public:
  virtual ~AbstractScriptableManagerBase() = default;

  std::string name;         // the asset's name
  bool _useThread = false;  // set in the asset; nothing reads it

  virtual bool Initialize() { return true; }
  virtual void Destroy() {}
};

}  // namespace Moskel::UtiltiySystems
