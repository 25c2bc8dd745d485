// The screen as the game sets it: the resolution (and whether it fills the screen) and the engine's
// quality level.
//
// Per client. Callers may rely on:
// - SetResolution changes engine::Screen's width and height and records the request; the first
//   values are the app's screen size, full screen.
// - Quality levels are numbered 0 (lowest) to levelCount() - 1; a level outside that range is
//   clamped into it, as the engine does.
#pragma once

#include <string>
#include <vector>

namespace services {

struct ResolutionRequest {
  int width = 0;
  int height = 0;
  bool fullScreen = true;
  bool operator==(const ResolutionRequest&) const = default;
};

class Display {
 public:
  static Display& Current();

  void SetResolution(int width, int height, bool fullScreen);
  bool fullScreen() const { return fullScreen_; }
  const std::vector<ResolutionRequest>& resolutionRequests() const { return requests_; }

  int GetQualityLevel() const { return quality_; }
  void SetQualityLevel(int index);
  int levelCount() const { return static_cast<int>(kLevelNames.size()); }
  const std::string& levelName(int index) const;

  static inline const std::vector<std::string> kLevelNames = {"Very Low", "Low",       "Medium",
                                                              "High",     "Very High", "Ultra"};

 private:
  bool fullScreen_ = true;
  int quality_ = 2;
  std::vector<ResolutionRequest> requests_;
};

}  // namespace services
