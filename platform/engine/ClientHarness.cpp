/*
 * Runs each client's Engine on its own thread while the caller waits for it. AddClient, Run and
 * RemoveClient wrap their work in a task for Post, which hands it to Loop through the Client's
 * mutex and condition variable and blocks until taskDone is set. Calls must come from outside the
 * client's own thread, which could not serve a task it is itself waiting for.
 */
#include "platform/engine/ClientHarness.h"

#include <stdexcept>

namespace engine {

ClientHarness::~ClientHarness() {
  // The threads are joined before shared_ is cleared, so engine teardown can still use the shared
  // objects.
  for (int i = 0; i < clientCount(); ++i) RemoveClient(i);
  shared_.clear();
}

void ClientHarness::Loop(Client& c) {
  for (;;) {
    std::function<void()> task;
    {
      std::unique_lock<std::mutex> lock(c.mutex);
      c.cv.wait(lock, [&] { return c.hasTask || c.stop; });
      // A task already posted still runs after stop is set.
      if (!c.hasTask && c.stop) return;
      task = std::move(c.task);
      c.hasTask = false;
    }
    std::exception_ptr error;
    try {
      // Runs unlocked. An exception is kept for Post to rethrow, since one leaving the thread
      // function would end the process.
      task();
    } catch (...) {
      error = std::current_exception();
    }
    {
      std::lock_guard<std::mutex> lock(c.mutex);
      c.error = error;
      c.taskDone = true;
    }
    c.cv.notify_all();
  }
}

void ClientHarness::Post(Client& c, std::function<void()> task) {
  std::exception_ptr error;
  {
    std::unique_lock<std::mutex> lock(c.mutex);
    c.task = std::move(task);
    c.hasTask = true;
    c.taskDone = false;
    c.cv.notify_all();
    c.cv.wait(lock, [&] { return c.taskDone; });
    error = c.error;
    c.error = nullptr;
  }
  if (error) std::rethrow_exception(error);
}

int ClientHarness::AddClient(EngineConfig config, std::function<void(Engine&)> setup) {
  auto c = std::make_unique<Client>();
  Client& ref = *c;
  ref.thread = std::thread([&ref] { Loop(ref); });
  // The thread keeps a reference to the Client, which stays put when clients_ grows because the
  // vector holds pointers.
  clients_.push_back(std::move(c));
  Post(ref, [&ref, config] { ref.engine = std::make_unique<Engine>(config); });
  const int index = clientCount() - 1;
  if (setup) Run(index, setup);
  return index;
}

bool ClientHarness::alive(int client) const {
  return client >= 0 && client < clientCount() &&
         clients_[static_cast<std::size_t>(client)]->engine != nullptr;
}

void ClientHarness::Run(int client, const std::function<void(Engine&)>& fn) {
  if (!alive(client)) throw std::out_of_range("no live client " + std::to_string(client));
  Client& c = *clients_[static_cast<std::size_t>(client)];
  Post(c, [&c, &fn] {
    Engine::CurrentScope scope(*c.engine);
    fn(*c.engine);
  });
}

void ClientHarness::StepAll(float realSeconds, int frames) {
  for (int f = 0; f < frames; ++f) {
    for (int i = 0; i < clientCount(); ++i) {
      if (alive(i)) Run(i, [realSeconds](Engine& e) { e.Step(realSeconds); });
    }
  }
}

void ClientHarness::StepAllFor(float seconds, float realSeconds) {
  // Rounds to the nearest frame count: 0.1 s in frames of 0.03 s gives 3.33 + 0.5, cut to 3.
  const int frames = static_cast<int>(seconds / realSeconds + 0.5f);
  StepAll(realSeconds, frames);
}

void ClientHarness::RemoveClient(int client) {
  if (client < 0 || client >= clientCount()) return;
  Client& c = *clients_[static_cast<std::size_t>(client)];
  if (!c.thread.joinable()) return;
  if (c.engine) Post(c, [&c] { c.engine.reset(); });
  {
    std::lock_guard<std::mutex> lock(c.mutex);
    c.stop = true;
  }
  c.cv.notify_all();
  c.thread.join();
}

}  // namespace engine
