// The menu's five region buttons: the region number saved under "Server" and the room-service region
// each number stands for (0 eu, 1 us, 2 asia, 3 au, 4 jp), shared by ConnectMenu and ServerSelection.
//
// Callers may rely on:
// - Press(n) saves "Server" = n, plays the click sound, makes the region the service's preferred
//   region and shows "Server : " + its short name; it never disconnects, so a live connection stays in
//   its old region until the next connect.
// - LoadSaved() reads "Server" (default 0); a number outside 0..4 leaves the preferred region as it
//   is. Either way the label then shows "Server : " + the preferred region. It plays no sound.
// - Labels that are not set are left alone.
#pragma once

#include <array>
#include <string>

#include "platform/engine/Object.h"
#include "platform/ui/Label.h"

class ServerRegions {
 public:
  static constexpr const char* kSaveKey = "Server";
  static constexpr const char* kLabelPrefix = "Server : ";
  static constexpr std::array<const char*, 5> kRegions{"eu", "us", "asia", "au", "jp"};

  // The service region of a saved number; nullptr for a number outside 0..4.
  static const char* RegionOf(int number);

  static void Press(int number, const engine::Ref<ui::Label>& label);
  static void LoadSaved(const engine::Ref<ui::Label>& label);
};
