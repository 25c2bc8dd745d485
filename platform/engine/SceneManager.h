// Scenes: the build list, their builders and loading.
//
// The build list maps indices to scene names. Each index has a registered builder that creates the
// scene's objects (what an editor would have placed) inside a construction scope, so their Awake and
// OnEnable run after the whole scene is wired, then `activeSceneChanged` fires with the scene that was
// active before (index -1 before the first load) and the new one, then `sceneLoaded`, and Start follows
// before their first step. Every load changes the active scene, a reload of the same index included
// (it gets a new handle), and puts back the default render settings (RenderSettings.h) before the
// builder runs.
//
// Loading replaces the active scene at the end of the frame: every object that belongs to it is
// destroyed (OnDisable, OnDestroy) except those kept alive with DontDestroyOnLoad. LoadScene loads at
// the end of the current frame. LoadSceneAsync reports progress 0 when asked, 0.9 at the end of that
// frame, and loads at the end of the next frame (progress 1, isDone, `completed` fires), or waits at
// 0.9 while allowSceneActivation is false. An unknown index or name logs an error and loads nothing.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Event.h"

namespace engine {

class Engine;

inline constexpr int kKeepAliveScene = -1;

struct SceneInfo {
  int buildIndex = -1;
  std::string name;
  int handle = 0;
  bool isValid() const { return buildIndex >= 0; }
};

class AsyncOperation {
 public:
  float progress = 0.f;
  bool isDone = false;
  bool allowSceneActivation = true;
  int buildIndex = -1;
  Event<> completed;
  int readyFrame = 0;  // frames waited so far
};

using SceneBuilder = std::function<void(Engine&)>;

struct SceneManagerState {
  std::map<int, std::string> buildNames;
  std::map<int, SceneBuilder> builders;
  SceneInfo active;  // before the first load: index -1, handle 0
  int nextHandle = 1;
  int pendingSync = -1;
  std::vector<std::shared_ptr<AsyncOperation>> pendingAsync;
  Event<const SceneInfo&> sceneLoaded;
  Event<const SceneInfo&, const SceneInfo&> activeSceneChanged;  // (previous, next)

  // Registers (or replaces) the builder of a build index under a scene name.
  void Register(int buildIndex, const std::string& name, SceneBuilder builder);
  int IndexOf(const std::string& name) const;  // -1 when unknown
};

class SceneManager {
 public:
  static void LoadScene(int buildIndex);
  static void LoadScene(const std::string& name);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
  static const SceneInfo& GetActiveScene();
  static int sceneCountInBuildSettings();
  static std::string GetSceneNameByBuildIndex(int buildIndex);
  static Event<const SceneInfo&>& sceneLoaded();
  static Event<const SceneInfo&, const SceneInfo&>& activeSceneChanged();
};

}  // namespace engine
