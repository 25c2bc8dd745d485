// What the game asks of the application: its data folder, identity, screen and frame rate.
//
// The values are per client and set by whoever creates the engine (the game executable from its
// flags, tests from their fixture). The persistent data folder is where the profile files live.
#pragma once

#include <string>

namespace engine {

struct AppInfo {
  std::string persistentDataPath;
  std::string identifier = "com.torvo.fps";
  std::string version = "1.0";
  std::string platform = "Android";
  int screenWidth = 1920;
  int screenHeight = 1080;
  int targetFrameRate = -1;
};

class Application {
 public:
  static const std::string& persistentDataPath();
  static const std::string& identifier();
  static const std::string& version();
  static const std::string& platform();
  static int targetFrameRate();
  static void setTargetFrameRate(int fps);
  static void Quit();
  static bool isQuitting();
};

class Screen {
 public:
  static int width();
  static int height();
  static void SetResolution(int width, int height);
};

}  // namespace engine
