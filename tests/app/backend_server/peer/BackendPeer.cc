// A game process of the backend server's tests: logs in (or registers) over HTTP, adds to a currency
// and prints the balance it then reads: "balance GD 100", or "error <code> <name>" and exit 1.
#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdio>
#include <thread>

#include "platform/backend/BackendClient.h"
#include "platform/engine/Engine.h"

namespace {

// Runs one session against a backend: sets the address, logs in or registers, optionally adds
// currency, then reads the balances. The client answers through callbacks, so Await turns each
// request into a blocking call by stepping the engine until a result is stored or 20 s pass. A
// timeout becomes a ConnectionError result, so main handles it on the same path as a failed reply:
// Fail prints it and gives exit code 1.
template <class T>
backend::Result<T> Await(engine::Engine& e,
                         const std::function<void(backend::BackendClient::Callback<T>)>& call) {
  std::optional<backend::Result<T>> out;
  call([&](const backend::Result<T>& r) { out = r; });
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!out && std::chrono::steady_clock::now() < deadline) {
    // Engine time moves 1/60 s per pass while the thread sleeps only about 1 ms, so it can run
    // ahead of the wall clock that sets the deadline.
    e.Step(1.f / 60.f);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  if (!out) {
    out.emplace();
    out->error = backend::BackendError(backend::ErrorCode::ConnectionError, "peer gave up");
  }
  return *out;
}

int Fail(const backend::BackendError& e) {
  std::printf("error %d %s\n", e.code, e.name.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"backend test peer"};
  std::string address, user, password, currency = "GD";
  std::int64_t add = 0;
  bool reg = false;
  cli.add_option("--backend", address)->required();
  cli.add_option("--user", user)->required();
  cli.add_option("--password", password)->required();
  cli.add_flag("--register", reg);
  cli.add_option("--add", add);
  cli.add_option("--currency", currency);
  CLI11_PARSE(cli, argc, argv);

  engine::Engine e;
  backend::BackendClient& client = backend::BackendClient::Current();
  std::string error;
  // A refused address gives exit code 2, distinct from the 1 of a failed request.
  if (!client.SetServerAddress(address, &error)) {
    std::printf("error 0 %s\n", error.c_str());
    return 2;
  }
  const auto login = Await<backend::LoginResult>(e, [&](auto done) {
    if (reg) {
      client.RegisterUser(user, password, false, std::move(done));
    } else {
      client.LoginWithUsername(user, password, std::move(done));
    }
  });
  if (!login.ok()) return Fail(login.error);
  // Zero, the default, and negative amounts send no request, so the run only reads the balance.
  if (add > 0) {
    const auto r =
        Await<std::int64_t>(e, [&](auto done) { client.AddVirtualCurrency(currency, add, std::move(done)); });
    if (!r.ok()) return Fail(r.error);
  }
  const auto balances = Await<std::map<std::string, std::int64_t>>(
      e, [&](auto done) { client.GetVirtualCurrency(std::move(done)); });
  if (!balances.ok()) return Fail(balances.error);
  std::printf("balance %s %lld\n", currency.c_str(), static_cast<long long>(balances.value->at(currency)));
  return 0;
}
