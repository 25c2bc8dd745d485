// The game backend over HTTP: accounts, display names, player data and currencies kept in an SQLite
// file of its data folder, served as JSON on loopback unless told otherwise (then https only). Stops
// cleanly on SIGINT or SIGTERM.
#include <unistd.h>
#include <CLI/CLI.hpp>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/backend/BackendServer.h"
#include "platform/backend/LocalBackend.h"
#include "platform/services/DataFolder.h"

namespace {

namespace fs = std::filesystem;

void Print(const std::string& line) {
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);  // a watcher reads lines as they come
}

std::string DefaultDataFolder() {
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return ((ec ? fs::current_path(ec) : exe.parent_path()) / "backend-data").string();
}

// The folder as an absolute path, made when missing; an error text naming it and the reason otherwise.
std::optional<std::string> UsableFolder(const std::string& given, std::string& folder) {
  folder = services::DataFolder::Absolute(given);
  const std::string why = services::DataFolder::Prepare(folder);
  if (why.empty()) return std::nullopt;
  return "the data folder '" + folder + "': " + why;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"Game backend over HTTP: accounts, display names, player data, currencies"};
  backend::BackendServerOptions options;
  std::string data = DefaultDataFolder();
  cli.add_option("--address", options.address,
                 "address to listen on (other than loopback needs --cert and --key)")
      ->capture_default_str();
  cli.add_option("--port", options.port, "TCP port (0: any free port, printed at start)")
      ->capture_default_str()
      ->check(CLI::Range(0, 65535));
  cli.add_option("--data", data, "folder of the database and the settings file")->capture_default_str();
  cli.add_option("--cert", options.certFile, "PEM certificate: serve https only")->check(CLI::ExistingFile);
  cli.add_option("--key", options.keyFile, "PEM private key of --cert")->check(CLI::ExistingFile);
  cli.add_option("--max-body", options.maxBodyBytes, "largest request body in bytes")
      ->capture_default_str()
      ->check(CLI::Range(std::size_t{1024}, backend::BackendService::kMaxBodyBytes));
  CLI11_PARSE(cli, argc, argv);

  std::string folder;
  if (const auto error = UsableFolder(data, folder)) {
    std::fprintf(stderr, "backend_server: %s\n", error->c_str());
    return 2;
  }
  std::string error;
  auto backend = backend::LocalBackend::OpenIn(folder, &error);
  if (!backend) {
    std::fprintf(stderr, "backend_server: %s\n", error.c_str());
    return 2;
  }

  // The serving threads inherit a mask without the stop signals; this thread waits for them.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
  std::signal(SIGPIPE, SIG_IGN);

  backend::BackendServer server(backend->service(), options);
  server.setLogListener(Print);
  if (!server.Start(error)) {
    std::fprintf(stderr, "backend_server: %s\n", error.c_str());
    return 1;
  }
  Print("backend_server: data folder " + folder);
  Print(std::string("backend_server: listening on ") + (server.tls() ? "https://" : "http://") +
        server.address());

  int sig = 0;
  sigwait(&stopSignals, &sig);
  server.Stop();
  Print(std::string("backend_server: stopped on ") + (sig == SIGINT ? "SIGINT" : "SIGTERM"));
  return 0;
}
