// A file layer for tests: the real files, except that a chosen write step fails and chosen paths fail
// to read, so tests can show what a store does when the disk misbehaves.
#pragma once

#include <set>
#include <string>

#include "platform/services/AtomicFile.h"
#include "platform/services/FileLayer.h"
#include "platform/services/PosixFileLayer.h"

namespace testsupport {

class FaultyFileLayer : public services::FileLayer {
 public:
  services::WriteStep failStep = services::WriteStep::None;
  std::string failOnly;                 // when set, failStep hits only paths (temporary files) containing it
  std::set<std::string> unreadable;     // path suffixes whose reads fail
  std::set<std::string> failRenamesTo;  // renames whose target ends with one of these fail
  bool failRemove = false;
  bool failRenameAside = false;  // renames to ".corrupt-N" fail
  int writes = 0;                // files created

  services::ReadResult Read(const std::string& path, std::size_t maxBytes) override {
    for (const auto& s : unreadable) {
      if (EndsWith(path, s) && real_.Exists(path)) {
        return {services::ReadStatus::Error, "", path + ": injected read failure"};
      }
    }
    return real_.Read(path, maxBytes);
  }
  bool Exists(const std::string& path) override { return real_.Exists(path); }
  bool IsDirectory(const std::string& path) override { return real_.IsDirectory(path); }
  std::unique_ptr<services::WritableFile> Create(const std::string& path, bool ownerOnly,
                                                 std::string* error) override {
    const services::WriteStep fail = Hits(path) ? failStep : services::WriteStep::None;
    if (fail == services::WriteStep::Create) {
      if (error) *error = "injected create failure";
      return nullptr;
    }
    auto inner = real_.Create(path, ownerOnly, error);
    if (!inner) return nullptr;
    ++writes;
    return std::make_unique<File>(std::move(inner), fail);
  }
  bool Rename(const std::string& from, const std::string& to, std::string* error) override {
    const bool aside = to.find(".corrupt-") != std::string::npos;
    bool listed = false;
    for (const auto& s : failRenamesTo) listed = listed || EndsWith(to, s);
    if ((failStep == services::WriteStep::Rename && !aside && Hits(from)) || (failRenameAside && aside) ||
        listed) {
      if (error) *error = "injected rename failure";
      return false;
    }
    return real_.Rename(from, to, error);
  }
  bool Remove(const std::string& path, std::string* error) override {
    if (failRemove) return false;
    return real_.Remove(path, error);
  }
  bool SyncDirectory(const std::string& dir, std::string* error) override {
    return real_.SyncDirectory(dir, error);
  }
  bool CreateDirectories(const std::string& path, bool ownerOnly, std::string* error) override {
    return real_.CreateDirectories(path, ownerOnly, error);
  }

 private:
  static bool EndsWith(const std::string& s, const std::string& end) {
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
  }
  bool Hits(const std::string& path) const {
    return failOnly.empty() || path.find(failOnly) != std::string::npos;
  }

  class File : public services::WritableFile {
   public:
    File(std::unique_ptr<services::WritableFile> inner, services::WriteStep fail)
        : inner_(std::move(inner)), fail_(fail) {}
    bool Write(std::string_view bytes) override {
      return Step(services::WriteStep::Write) && inner_->Write(bytes);
    }
    bool Flush() override { return Step(services::WriteStep::Flush) && inner_->Flush(); }
    bool Sync() override { return Step(services::WriteStep::Sync) && inner_->Sync(); }
    bool Close() override { return Step(services::WriteStep::Close) && inner_->Close(); }
    const std::string& error() const override { return error_.empty() ? inner_->error() : error_; }

   private:
    bool Step(services::WriteStep s) {
      if (s != fail_) return true;
      // A write that fails half-way still leaves bytes behind, as a full disk would.
      if (s == services::WriteStep::Flush) {
        inner_->Write("{\"torn");
        inner_->Flush();
      }
      error_ = std::string("injected ") + services::ToString(s) + " failure";
      return false;
    }
    std::unique_ptr<services::WritableFile> inner_;
    services::WriteStep fail_;
    std::string error_;
  };

  services::PosixFileLayer real_;
};

}  // namespace testsupport
