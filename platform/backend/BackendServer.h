// The backend served over HTTP: JSON bodies on "POST /v1/<operation>" (BackendProtocol.h), handled by
// one BackendService. The backend server executable runs one.
//
// Callers may rely on:
// - Start() refuses (false, `error`) an address other than loopback unless a certificate and a key
//   are given; with them it serves https only. It binds before it returns, so address() then holds
//   the real port (port 0 picks a free one).
// - Bodies over maxBodyBytes are refused with RequestTooLarge before they are read whole; unknown
//   paths and methods get UnknownOperation; every error answer is the backend's JSON error record.
// - A client that sends nothing for readTimeoutSeconds is disconnected.
// - Stop() ends every connection and returns when the serving threads have ended; a destroyed
//   server has stopped.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "platform/backend/BackendService.h"

namespace backend {

struct BackendServerOptions {
  std::string address = "127.0.0.1";
  int port = 27360;
  std::string certFile;  // PEM; with keyFile the server speaks https only
  std::string keyFile;
  std::size_t maxBodyBytes = BackendService::kMaxBodyBytes;
  int readTimeoutSeconds = 10;
};

class BackendServer {
 public:
  BackendServer(BackendService& service, BackendServerOptions options);
  ~BackendServer();
  BackendServer(const BackendServer&) = delete;
  BackendServer& operator=(const BackendServer&) = delete;

  bool Start(std::string& error);
  void Stop();
  // "host:port" as bound ("[::1]:port" for IPv6).
  std::string address() const;
  bool tls() const { return !options_.certFile.empty(); }
  // Lines about failures the server itself hit (never request contents).
  void setLogListener(std::function<void(const std::string&)> fn) { log_ = std::move(fn); }

 private:
  struct Impl;
  BackendService& service_;
  BackendServerOptions options_;
  std::unique_ptr<Impl> impl_;
  std::thread thread_;
  int boundPort_ = 0;
  std::function<void(const std::string&)> log_;
};

}  // namespace backend
