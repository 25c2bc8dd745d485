// A second game process for the room server's tests: one scripted client (ScriptedClient.h) that reads
// commands from stdin, a line each, and prints its events to stdout. "quit" (or the end of stdin)
// disconnects and exits.
#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <string>
#include <thread>

#include "tests/app/room_server/ScriptedClient.h"

int main(int argc, char** argv) {
  std::string server, nickname = "peer";
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string flag = argv[i];
    if (flag == "--server") server = argv[i + 1];
    if (flag == "--nickname") nickname = argv[i + 1];
  }
  std::signal(SIGPIPE, SIG_IGN);
  ::fcntl(0, F_SETFL, ::fcntl(0, F_GETFL) | O_NONBLOCK);

  roomtest::ScriptedClient client(nickname, server, [](const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
  });
  std::string input;
  bool quit = false;
  while (!quit) {
    char buf[1024];
    ssize_t n;
    while ((n = ::read(0, buf, sizeof buf)) > 0) input.append(buf, static_cast<std::size_t>(n));
    if (n == 0) quit = true;  // the test has gone
    for (std::size_t nl; !quit && (nl = input.find('\n')) != std::string::npos;) {
      const std::string line = input.substr(0, nl);
      input.erase(0, nl + 1);
      if (line == "quit") {
        quit = true;
      } else if (!line.empty()) {
        client.Run(line);
      }
    }
    client.Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  net::Net::Disconnect();
  for (int i = 0; i < 10 && net::Net::State() != net::ConnectionState::Disconnected; ++i) client.Step();
  return 0;
}
