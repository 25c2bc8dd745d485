// A backend_server process of one test: its own data folder (with the minimum password cost, so the
// tests stay fast), started on a free loopback port, stopped when the object goes.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "platform/backend/BackendSettings.h"
#include "platform/services/PosixFileLayer.h"
#include "tests/app/room_server/Child.h"
#include "tests/support/TempDir.h"

namespace backendtest {

// Writes a settings file into a fresh folder, launches the server on it and waits until the server
// prints its address, which tests then read through url(). Start can be called again to launch a
// new process on the same folder, so whatever the earlier one left there is still present. child_
// is declared after dir_, so it is destroyed first.
class ServerProcess {
 public:
  explicit ServerProcess(std::vector<std::string> extra = {}) {
    folder_ = dir_.File("backend-data");
    std::filesystem::create_directories(folder_);
    std::ofstream(folder_ + "/" + backend::BackendSettings::kFileName)
        << R"({"passwordOpsLimit": 1, "passwordMemLimitKiB": 8})";
    Start(std::move(extra));
  }

  void Start(std::vector<std::string> extra = {}) {
    std::vector<std::string> args = {BACKEND_SERVER_EXE, "--port", "0", "--data", folder_};
    args.insert(args.end(), extra.begin(), extra.end());
    child_ = std::make_unique<roomtest::Child>(args);
    // Cleared so that a failed restart leaves an empty address instead of the previous process's.
    url_.clear();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
      child_->Poll();
      if (auto line = child_->LineAfter("backend_server: listening on ")) {
        url_ = *line;
        break;
      }
      // Checked after the output is read, so an address printed just before an exit still counts;
      // a dead process ends the wait without using up the 10 s.
      if (!child_->running()) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_FALSE(url_.empty()) << "backend_server did not start";
  }

  roomtest::Child& child() { return *child_; }
  const std::string& url() const { return url_; }
  const std::string& folder() const { return folder_; }
  std::string SocialKey() const {
    services::PosixFileLayer files;
    std::string error;
    const auto s = backend::BackendSettings::Load(files, folder_, &error);
    EXPECT_TRUE(s) << error;
    return s ? s->socialTokenKey : std::string();
  }

 private:
  testsupport::TempDir dir_;
  std::string folder_;
  std::unique_ptr<roomtest::Child> child_;
  std::string url_;
};

}  // namespace backendtest
