// The backend's costs as a player meets them: a login, and a full cloud save of a profile of 1,000
// keys, against the embedded backend and against the backend server over loopback HTTP (a
// BackendServer on its own threads in this process, reached through the platform's HTTP client).
//
// BM_PasswordHash: argon2id alone, at the minimum cost and at the default setting (19 MiB, 2 passes),
// so the login figures can be read without it: BM_Login uses the minimum cost, and its time minus the
// minimum hash is the rest of a login (session, SQL, JSON, the frame that delivers the answer).
// BM_CloudSave1000Keys: QuayManager::SaveProfile from the call to its callback: packing the profile
// into chunks, the requests (one per 10 keys) and their SQL writes.
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <thread>

#include "core/backend/QuayManager.h"
#include "platform/backend/BackendClient.h"
#include "platform/backend/BackendServer.h"
#include "platform/backend/LocalBackend.h"
#include "platform/backend/PasswordHasher.h"
#include "platform/engine/Engine.h"

namespace {

// The backend of one benchmark run, and a client engine pointed at it; arg 0 embedded, 1 loopback.
class Rig {
 public:
  explicit Rig(bool overHttp) {
    backend::BackendServerOptions o;
    o.port = 0;
    if (overHttp) {
      server_ = std::make_unique<backend::BackendServer>(backend_.service(), o);
      std::string error;
      if (!server_->Start(error)) std::abort();
      backend::BackendClient::Current().SetServerAddress(server_->address());
    } else {
      backend::BackendClient::Current().UseEmbedded(&backend_);
    }
  }
  engine::Engine& engine() { return engine_; }
  // Steps frames until `done` holds.
  void Until(const std::function<bool()>& done) {
    while (!done()) {
      engine_.Step(1.f / 60.f);
      if (server_) std::this_thread::yield();
    }
  }

 private:
  engine::Engine engine_;
  backend::LocalBackend backend_;  // minimum password cost
  std::unique_ptr<backend::BackendServer> server_;
};

void BM_PasswordHash(benchmark::State& state) {
  backend::PasswordHasher hasher(state.range(0) == 0 ? backend::PasswordCost::Minimum()
                                                     : backend::PasswordCost{});
  for (auto _ : state) benchmark::DoNotOptimize(hasher.Hash("correct horse battery staple"));
  state.SetLabel(state.range(0) == 0 ? "minimum cost" : "default cost (19 MiB, 2 passes)");
}
BENCHMARK(BM_PasswordHash)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_Login(benchmark::State& state) {
  Rig rig(state.range(0) == 1);
  backend::BackendClient& client = backend::BackendClient::Current();
  bool done = false;
  client.RegisterUser("ali", "password1", false, [&](const auto&) { done = true; });
  rig.Until([&] { return done; });
  for (auto _ : state) {
    done = false;
    QuayManager::LoginWithVornak("ali", "password1", [&](bool ok, ServerErrorPtr) {
      if (!ok) std::abort();
      done = true;
    });
    rig.Until([&] { return done; });
  }
  state.SetLabel(state.range(0) == 1 ? "backend server over loopback" : "embedded");
}
BENCHMARK(BM_Login)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

std::shared_ptr<Profile> ThousandKeys() {
  auto p = std::make_shared<Profile>("Ali");
  for (int i = 0; i < 1000; ++i) {
    if (i % 4 == 0) {
      p->playerData->push_back(
          std::make_shared<SaveSystemData>("SilahSkin" + std::to_string(i), "skin_" + std::to_string(i)));
    } else {
      p->playerData->push_back(std::make_shared<SaveSystemData>("SilahSeviye" + std::to_string(i), i * 7));
    }
  }
  return p;
}

void BM_CloudSave1000Keys(benchmark::State& state) {
  Rig rig(state.range(0) == 1);
  bool done = false;
  QuayManager::RegisterWithVornak("ali", "password1", [&](bool, ServerErrorPtr) { done = true; });
  rig.Until([&] { return done; });
  const auto profile = ThousandKeys();
  const std::size_t keys = profile->Data().size();
  for (auto _ : state) {
    done = false;
    QuayManager::SaveProfile(profile, [&](bool ok, ServerErrorPtr) {
      if (!ok) std::abort();
      done = true;
    });
    rig.Until([&] { return done; });
  }
  state.counters["cloud_keys"] = static_cast<double>(keys);
  state.SetLabel(state.range(0) == 1 ? "backend server over loopback" : "embedded");
  QuayManager::LogOut();
}
BENCHMARK(BM_CloudSave1000Keys)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
