// Runs several whole game clients in one process, each on its own thread with its own Engine.
//
// Game statics are thread_local, so each client keeps its own; the harness runs exactly one client at
// a time, in a fixed order, so a multiplayer scenario plays out the same on every run. Tests reach a
// client's state only through Run, which executes on that client's thread and waits for it; an
// exception or failed assertion thrown there is rethrown to the caller.
//
// Objects the clients share (the in-process room server, a fake backend) belong to the harness:
// Shared<T>() creates one on first use. Because only one client runs at a time they need no locks of
// their own for the harness; objects shared with real threads must still lock.
#pragma once

#include <condition_variable>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <typeindex>
#include <vector>

#include "platform/engine/Engine.h"

namespace engine {

class ClientHarness {
 public:
  ClientHarness() = default;
  ClientHarness(const ClientHarness&) = delete;
  ClientHarness& operator=(const ClientHarness&) = delete;
  ~ClientHarness();

  // Starts a client thread, creates its Engine there and runs `setup` on it. Returns its index.
  int AddClient(EngineConfig config = {}, std::function<void(Engine&)> setup = {});
  int clientCount() const { return static_cast<int>(clients_.size()); }

  // Runs `fn` on the client's thread, with the client's engine current (Engine::CurrentScope), and
  // waits for it.
  void Run(int client, const std::function<void(Engine&)>& fn);
  // Steps every client one frame of `realSeconds`, client 0 first; repeated `frames` times.
  void StepAll(float realSeconds, int frames = 1);
  // Steps every client until `seconds` have passed.
  void StepAllFor(float seconds, float realSeconds = 1.f / 60.f);
  // Ends a client: its Engine is destroyed on its thread, which then exits. Its index stays taken.
  void RemoveClient(int client);
  bool alive(int client) const;

  template <class T>
  T& Shared() {
    std::lock_guard<std::mutex> lock(sharedMutex_);
    auto it = shared_.find(std::type_index(typeid(T)));
    if (it == shared_.end()) it = shared_.emplace(std::type_index(typeid(T)), std::make_shared<T>()).first;
    return *static_cast<T*>(it->second.get());
  }

 private:
  struct Client {
    std::thread thread;
    std::mutex mutex;
    std::condition_variable cv;
    std::function<void()> task;
    bool hasTask = false;
    bool taskDone = false;
    bool stop = false;
    std::exception_ptr error;
    std::unique_ptr<Engine> engine;
  };
  void Post(Client& c, std::function<void()> task);
  static void Loop(Client& c);

  std::vector<std::unique_ptr<Client>> clients_;
  std::mutex sharedMutex_;
  std::map<std::type_index, std::shared_ptr<void>> shared_;
};

}  // namespace engine
