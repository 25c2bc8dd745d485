// The platform's one HTTP client: asynchronous requests whose answers reach the client's main thread
// in the Services phase of a later frame.
//
// Callers may rely on:
// - Every request gets exactly one callback, in the Services phase of a frame after the one that
//   sent it, also when it is refused before it leaves (a bad URL, plain http to anything but
//   loopback), cannot connect, or times out. No callback runs after the client is gone.
// - A request that has no whole answer within its timeout (wall-clock seconds, connecting included)
//   is reported as timed out, however the server behaves; it never hangs the main thread.
// - An answer body larger than maxResponseBytes is cut off and reported as an error, never held.
// - https verifies the server's certificate and host name against the system's trust store, or
//   against `caFile` when given. Plain http goes only to loopback (127.0.0.0/8, ::1, "localhost").
// - Requests run on a few worker threads of this client; at most kMaxWorkers are in flight at once,
//   the rest wait their turn (their timeout counts from when they were sent).
// Later needs (GET, form posts) extend this class; the game has no second HTTP client.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace services {

struct HttpResponse {
  int status = 0;  // the server's status; 0 when no answer came
  std::string body;
  std::string error;  // empty when an answer came; otherwise why none did
  bool timedOut = false;
  bool answered() const { return error.empty(); }
};

struct HttpOptions {
  double timeoutSeconds = 10.0;
  std::size_t maxResponseBytes = 1u << 20;
  std::string caFile;  // trust this certificate (bundle) for https instead of the system's
  std::vector<std::pair<std::string, std::string>> headers;
};

struct HttpUrl {
  std::string scheme;  // "http" or "https"
  std::string host;    // without brackets for IPv6
  int port = 0;
  std::string path;  // starts with "/"
  // Accepts "scheme://host[:port][/path]", IPv6 hosts in brackets.
  static std::optional<HttpUrl> Parse(const std::string& url);
  std::string Origin() const;  // "scheme://host:port"
};

class HttpClient {
 public:
  static constexpr int kMaxWorkers = 4;
  using Callback = std::function<void(const HttpResponse&)>;

  HttpClient();  // the engine service: joins the current engine's Services phase
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  static HttpClient& Current();

  void Post(const std::string& url, std::string body, const std::string& contentType, HttpOptions options,
            Callback done);
  // Requests sent and not yet called back.
  std::size_t pending() const;

  static bool IsLoopbackHost(const std::string& host);

 private:
  struct Job;
  struct Workers;
  void Deliver();

  int hookId_ = 0;
  std::uint64_t frame_ = 0;
  std::vector<std::shared_ptr<Job>> jobs_;
  std::shared_ptr<Workers> workers_;
};

}  // namespace services
