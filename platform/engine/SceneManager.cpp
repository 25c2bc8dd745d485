/*
 * Keeps the build list and queues scene loads; nothing is loaded here. Load requests are checked
 * against the registered builders, then left in the state as one pending synchronous index or an
 * entry in the asynchronous queue. The overloads that take a name resolve it to an index first.
 */
#include "platform/engine/SceneManager.h"

#include "platform/engine/Engine.h"

namespace engine {

void SceneManagerState::Register(int buildIndex, const std::string& name, SceneBuilder builder) {
  buildNames[buildIndex] = name;
  builders[buildIndex] = std::move(builder);
}

int SceneManagerState::IndexOf(const std::string& name) const {
  // The map is ordered by index, so of two scenes with the same name the lower index is found.
  for (const auto& [index, n] : buildNames) {
    if (n == name) return index;
  }
  return -1;
}

namespace {
SceneManagerState& S() {
  return Engine::Current().scenes();
}

bool CheckIndex(int buildIndex) {
  if (S().builders.count(buildIndex) == 0) {
    Debug::LogError("Scene with build index " + std::to_string(buildIndex) + " is not in the build list");
    return false;
  }
  return true;
}
}  // namespace

void SceneManager::LoadScene(int buildIndex) {
  // There is a single slot, so a second request made while one is pending replaces it. An index
  // that fails the check leaves the slot as it was.
  if (CheckIndex(buildIndex)) S().pendingSync = buildIndex;
}

void SceneManager::LoadScene(const std::string& name) {
  const int i = S().IndexOf(name);
  if (i < 0) {
    Debug::LogError("Scene '" + name + "' is not in the build list");
    return;
  }
  LoadScene(i);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
  auto op = std::make_shared<AsyncOperation>();
  op->buildIndex = buildIndex;
  if (!CheckIndex(buildIndex)) {
    // Progress stays 0 and completed does not fire here, since no caller can have subscribed yet.
    op->isDone = true;  // nothing will load; callers polling isDone must not wait for ever
    return op;
  }
  // The queue and the caller share the operation, so the caller can still change
  // allowSceneActivation after this returns.
  S().pendingAsync.push_back(op);
  return op;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
  const int i = S().IndexOf(name);
  if (i < 0) {
    Debug::LogError("Scene '" + name + "' is not in the build list");
    auto op = std::make_shared<AsyncOperation>();
    op->isDone = true;
    return op;
  }
  return LoadSceneAsync(i);
}

const SceneInfo& SceneManager::GetActiveScene() {
  return S().active;
}
int SceneManager::sceneCountInBuildSettings() {
  return static_cast<int>(S().buildNames.size());
}
std::string SceneManager::GetSceneNameByBuildIndex(int buildIndex) {
  // Uses find because operator[] would add an empty name and raise the scene count.
  auto it = S().buildNames.find(buildIndex);
  return it == S().buildNames.end() ? std::string() : it->second;
}
Event<const SceneInfo&>& SceneManager::sceneLoaded() {
  return S().sceneLoaded;
}
Event<const SceneInfo&, const SceneInfo&>& SceneManager::activeSceneChanged() {
  return S().activeSceneChanged;
}

}  // namespace engine
