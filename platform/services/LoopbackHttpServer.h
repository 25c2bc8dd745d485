// A small HTTP server on 127.0.0.1 for the platform's embedded stand-ins of outside web services (the
// world clock, the web database): a service derives from it and answers requests in Handle(); tests
// script any answer, a failure or a late answer, and make it refuse connections by stopping it.
//
// Callers may rely on:
// - Start() binds 127.0.0.1 before it returns: the first time on a port the system picks, after a
//   Stop() on the same port again, so URLs handed out stay valid. While stopped, connections to that
//   port are refused. Start() on a running server, or a port that cannot be bound, gives false and
//   an error.
// - Stop() ends every connection, wakes answers that wait out a delay, and returns when the serving
//   threads have ended. A derived service calls Stop() in its own destructor, so Handle() never runs
//   on a half-destroyed object.
// - Handle() runs on the server's threads (a few at once): a service guards its own state.
// - A script answers in place of the service: Script(key, answer, times) applies to the next `times`
//   requests whose ScriptKey() is `key` (an empty key: every request; -1: until cleared); the newest
//   script that matches wins. A scripted reply never reaches Handle(); a script with no reply only
//   delays the service's own answer. The delay (wall-clock seconds) runs before the answer is made.
// - Bodies over maxBodyBytes are refused with 413 before they are read whole; a client silent for
//   readTimeoutSeconds is dropped. requestCount() counts every request taken, scripted ones included;
//   requests() lists the last kHistory of them, oldest first.
// - With a certificate and key (PEM files) the server speaks https only, on loopback all the same.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace services {

struct HttpServerRequest {
  std::string method;                                      // "GET", "POST", ...
  std::string path;                                        // without the query
  std::vector<std::pair<std::string, std::string>> query;  // decoded, in order
  std::vector<std::pair<std::string, std::string>> form;   // decoded x-www-form-urlencoded body fields
  std::string contentType;
  std::string body;

  // The first form field (else query parameter) of that name; nullopt when there is none.
  std::optional<std::string> Field(const std::string& name) const;
};

struct HttpServerReply {
  int status = 200;
  std::string body;
  std::string contentType = "text/plain; charset=utf-8";
};

struct ScriptedAnswer {
  std::optional<HttpServerReply> reply;  // nullopt: the service's own answer
  double delaySeconds = 0.0;

  static ScriptedAnswer Status(int status, std::string body = "") {
    return {HttpServerReply{status, std::move(body)}, 0.0};
  }
  static ScriptedAnswer Body(std::string body) { return {HttpServerReply{200, std::move(body)}, 0.0}; }
  static ScriptedAnswer Late(double seconds) { return {std::nullopt, seconds}; }
};

struct LoopbackHttpServerOptions {
  std::size_t maxBodyBytes = 64 * 1024;
  int readTimeoutSeconds = 5;
  int threads = 4;
  std::string certFile;  // with keyFile: https
  std::string keyFile;
};

class LoopbackHttpServer {
 public:
  static constexpr std::size_t kHistory = 256;
  explicit LoopbackHttpServer(LoopbackHttpServerOptions options = {});
  virtual ~LoopbackHttpServer();
  LoopbackHttpServer(const LoopbackHttpServer&) = delete;
  LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

  bool Start(std::string& error);
  void Stop();
  bool running() const;
  int port() const { return port_; }
  // "http://127.0.0.1:<port>" ("https://..." with a certificate); the port is 0 before the first Start.
  std::string origin() const;

  void Script(std::string key, ScriptedAnswer answer, int times = -1);
  void ClearScripts();
  std::size_t requestCount() const;
  std::vector<HttpServerRequest> requests() const;

 protected:
  virtual HttpServerReply Handle(const HttpServerRequest& request) = 0;
  // What scripts are matched against; the request's path unless the service says otherwise.
  virtual std::string ScriptKey(const HttpServerRequest& request) const { return request.path; }

 private:
  struct Impl;
  struct Script_ {
    std::string key;
    ScriptedAnswer answer;
    int left;
  };
  HttpServerReply Serve(HttpServerRequest request);

  LoopbackHttpServerOptions options_;
  std::unique_ptr<Impl> impl_;
  std::thread thread_;
  int port_ = 0;

  mutable std::mutex mutex_;
  std::condition_variable wake_;  // ends delays early when the server stops
  bool stopping_ = false;
  std::vector<Script_> scripts_;
  std::deque<HttpServerRequest> requests_;
  std::size_t requestCount_ = 0;
};

}  // namespace services
