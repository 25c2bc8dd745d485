// The backend reached in-process: the embedded default of the game and the shared backend of the
// multi-client test harness (ClientHarness::Shared<LocalBackend>()).
//
// It owns one BackendService and hands it requests exactly as the backend server does, so both roads
// behave alike. Thread-safe (the service is). Callers may rely on:
// - The default-constructed backend keeps its database in memory, with a fresh social-token key and
//   the minimum password cost: made for tests.
// - OpenIn(folder) keeps the database in folder + "/backend.sqlite3" and reads (or makes) the settings
//   file of that folder (BackendSettings.h), the same file the backend server of that folder reads.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/backend/BackendService.h"

namespace backend {

class LocalBackend {
 public:
  static constexpr const char* kDatabaseFileName = "backend.sqlite3";

  LocalBackend();
  explicit LocalBackend(std::unique_ptr<BackendService> service);
  LocalBackend(const LocalBackend&) = delete;
  LocalBackend& operator=(const LocalBackend&) = delete;

  // nullptr with `error` (naming the file and the reason) when the folder's files cannot be used.
  static std::unique_ptr<LocalBackend> OpenIn(const std::string& folder, std::string* error);

  BackendReply Handle(std::string_view operation, std::string_view sessionToken, std::string_view body) {
    return service_->Handle(operation, sessionToken, body);
  }
  BackendService& service() { return *service_; }

 private:
  std::unique_ptr<BackendService> service_;
};

}  // namespace backend
