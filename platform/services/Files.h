// The file layer of one client: the real PosixFileLayer unless a test installed another.
//
// Stores take the shared pointer once and keep it, so a store that outlives the engine's other
// services (their destructors write their last state) still has a layer to write with.
#pragma once

#include <memory>

#include "platform/services/FileLayer.h"

namespace services {

class Files {
 public:
  Files();
  // The current engine's layer.
  static std::shared_ptr<FileLayer> Shared();
  static FileLayer& Layer() { return *Shared(); }
  // Replaces the current engine's layer (tests install failing or recording layers).
  static void Install(std::shared_ptr<FileLayer> layer);

 private:
  std::shared_ptr<FileLayer> layer_;
};

}  // namespace services
