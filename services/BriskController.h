// The game's hooks into the in-scene billboard advert service, which draws adverts on billboards
// inside the maps and needs the local player's camera.
//
// Callers may rely on: Initiliaze() is called once by every creation of ADSManager and may be called
// any number of times.
#pragma once

class BriskController {
 public:
  static void Initiliaze();
};
