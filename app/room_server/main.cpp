// The room server over UDP: listens (on loopback unless told otherwise), prints its rooms and their
// players as they change, and stops cleanly on SIGINT or SIGTERM, telling every client.
#include <CLI/CLI.hpp>

#include <csignal>
#include <cstdio>
#include <string>
#include <unordered_map>

#include "platform/net/udp/EnetServer.h"

namespace {

volatile std::sig_atomic_t stopSignal = 0;

void OnSignal(int sig) {
  stopSignal = sig;
}

void Print(const std::string& line) {
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);  // stdout is often a pipe; a watcher reads lines as they come
}

std::string Describe(const net::RoomServer::RoomSummary& r) {
  std::string s = std::to_string(r.players.size()) + (r.players.size() == 1 ? " player" : " players");
  if (r.options.maxPlayers != 0) s += " of " + std::to_string(r.options.maxPlayers);
  if (!r.options.isOpen) s += ", closed";
  if (!r.options.isVisible) s += ", hidden";
  s += ", master " + std::to_string(r.master) + ":";
  for (std::size_t i = 0; i < r.players.size(); ++i)
    s += (i ? ", " : " ") + std::to_string(r.players[i].actor) + " " + r.players[i].nickname;
  return s;
}

// Prints the rooms whose line changed since the last call, and those that closed; it visits only the
// rooms the server names as changed, so a full server costs no more per call than an empty one.
class RoomPrinter {
 public:
  void Update(net::RoomServer& rooms) {
    rooms.TakeRoomChanges([this](const net::RoomServer::RoomSummary& r, bool closed) {
      const std::string key = "room '" + r.name + "' (" + r.region + ", " + r.version + ")";
      if (closed) {
        if (last_.erase(key)) Print(key + " closed");
        return;
      }
      std::string line = Describe(r);
      auto [it, fresh] = last_.try_emplace(key, line);
      if (!fresh && it->second == line) return;
      it->second = std::move(line);
      Print(key + ": " + it->second);
    });
  }

 private:
  std::unordered_map<std::string, std::string> last_;
};

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"Room server of the game over UDP"};
  net::EnetServerOptions options;
  double peerTimeout = options.limits.peerTimeoutMs / 1000.0;
  cli.add_option("--address", options.address, "address to listen on (0.0.0.0: every interface)")
      ->capture_default_str();
  cli.add_option("--port", options.port, "UDP port (0: any free port, printed at start)")
      ->capture_default_str();
  cli.add_option("--max-clients", options.maxClients,
                 "connections at once (the default, ENet's limit, fits some 400 rooms of 10 players: what "
                 "one server core holds)")
      ->capture_default_str()
      ->check(CLI::Range(1, net::kDefaultMaxClients));
  cli.add_option("--max-per-address", options.maxClientsPerAddress, "connections from one address")
      ->capture_default_str()
      ->check(CLI::Range(1, 4095));
  cli.add_option("--peer-timeout", peerTimeout, "seconds after which a silent client is dropped")
      ->capture_default_str()
      ->check(CLI::Range(0.1, 600.0));
  cli.add_option("--tick-ms", options.tickMs,
                 "milliseconds between the passes that take in traffic and send the answers together "
                 "(longer: more rooms per core, later copies)")
      ->capture_default_str()
      ->check(CLI::Range(0, 50));
  CLI11_PARSE(cli, argc, argv);
  options.limits.peerTimeoutMs = static_cast<std::uint32_t>(peerTimeout * 1000.0);

  std::signal(SIGPIPE, SIG_IGN);
  struct sigaction sa {};
  sa.sa_handler = OnSignal;
  sigemptyset(&sa.sa_mask);
  sigaction(SIGINT, &sa, nullptr);
  sigaction(SIGTERM, &sa, nullptr);

  net::EnetServer server(options);
  server.setLogListener(Print);
  std::string error;
  if (!server.Start(error)) {
    std::fprintf(stderr, "room_server: %s\n", error.c_str());
    return 1;
  }
  Print("room_server: listening on " + server.address());
  Print("room_server: up to " + std::to_string(options.maxClients) + " clients, a pass every " +
        std::to_string(options.tickMs) + " ms, " + std::to_string(server.receiveBufferBytes() / 1024) +
        " KiB of receive buffer");

  RoomPrinter printer;
  while (stopSignal == 0) {
    server.Service(50);  // a signal cuts the wait short
    printer.Update(server.rooms());
  }
  const int clients = server.clientCount();
  server.Stop();
  Print(std::string("room_server: stopped on ") + (stopSignal == SIGINT ? "SIGINT" : "SIGTERM") + ", " +
        std::to_string(clients) + (clients == 1 ? " client" : " clients") + " told");
  return 0;
}
