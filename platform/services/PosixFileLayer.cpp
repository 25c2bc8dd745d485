#include "platform/services/PosixFileLayer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace services {

namespace {

std::string Describe(const std::string& what, const std::string& path, int err) {
  return what + " " + path + ": " + std::strerror(err);
}

void SetError(std::string* out, std::string text) {
  if (out) *out = std::move(text);
}

class PosixFile : public WritableFile {
 public:
  PosixFile(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}
  ~PosixFile() override {
    if (fd_ >= 0) ::close(fd_);
  }

  bool Write(std::string_view bytes) override {
    if (fd_ < 0) return Fail("write", EBADF);
    buffer_.append(bytes);
    return true;
  }

  bool Flush() override {
    if (fd_ < 0) return Fail("flush", EBADF);
    std::size_t done = 0;
    while (done < buffer_.size()) {
      const ssize_t n = ::write(fd_, buffer_.data() + done, buffer_.size() - done);
      if (n < 0) {
        if (errno == EINTR) continue;
        return Fail("write", errno);
      }
      done += static_cast<std::size_t>(n);
    }
    buffer_.clear();
    return true;
  }

  bool Sync() override {
    if (fd_ < 0) return Fail("sync", EBADF);
    if (::fsync(fd_) != 0) return Fail("sync", errno);
    return true;
  }

  bool Close() override {
    if (fd_ < 0) return Fail("close", EBADF);
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) return Fail("close", errno);
    return true;
  }

  const std::string& error() const override { return error_; }

 private:
  bool Fail(const char* what, int err) {
    error_ = Describe(what, path_, err);
    return false;
  }

  int fd_;
  std::string path_;
  std::string buffer_;
  std::string error_;
};

}  // namespace

ReadResult PosixFileLayer::Read(const std::string& path, std::size_t maxBytes) {
  ReadResult r;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT || errno == ENOTDIR) {
      r.status = ReadStatus::Missing;
    } else {
      r.status = ReadStatus::Error;
      r.error = Describe("open", path, errno);
    }
    return r;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    r.status = ReadStatus::Error;
    r.error = Describe("stat", path, errno);
    ::close(fd);
    return r;
  }
  if (!S_ISREG(st.st_mode)) {
    r.status = ReadStatus::Error;
    r.error = path + ": not a regular file";
    ::close(fd);
    return r;
  }
  if (static_cast<std::size_t>(st.st_size) > maxBytes) {
    r.status = ReadStatus::Error;
    r.error = path + ": larger than " + std::to_string(maxBytes) + " bytes";
    ::close(fd);
    return r;
  }
  r.data.resize(static_cast<std::size_t>(st.st_size));
  std::size_t done = 0;
  for (;;) {
    if (done == r.data.size()) {
      // The file may have grown since fstat; read what follows, within the cap.
      char probe[4096];
      const ssize_t more = ::read(fd, probe, sizeof probe);
      if (more < 0 && errno == EINTR) continue;
      if (more <= 0) break;
      if (r.data.size() + static_cast<std::size_t>(more) > maxBytes) {
        r.status = ReadStatus::Error;
        r.error = path + ": larger than " + std::to_string(maxBytes) + " bytes";
        r.data.clear();
        ::close(fd);
        return r;
      }
      r.data.append(probe, static_cast<std::size_t>(more));
      done = r.data.size();
      continue;
    }
    const ssize_t n = ::read(fd, r.data.data() + done, r.data.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      r.status = ReadStatus::Error;
      r.error = Describe("read", path, errno);
      r.data.clear();
      ::close(fd);
      return r;
    }
    if (n == 0) {
      r.data.resize(done);  // shrank since fstat
      break;
    }
    done += static_cast<std::size_t>(n);
  }
  ::close(fd);
  r.status = ReadStatus::Ok;
  return r;
}

bool PosixFileLayer::Exists(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0;
}

bool PosixFileLayer::IsDirectory(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::unique_ptr<WritableFile> PosixFileLayer::Create(const std::string& path, bool ownerOnly,
                                                     std::string* error) {
  const mode_t mode = ownerOnly ? 0600 : 0644;
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
  if (fd < 0) {
    SetError(error, Describe("create", path, errno));
    return nullptr;
  }
  // A file left from an earlier run keeps its old mode through O_CREAT; tighten it explicitly.
  if (ownerOnly && ::fchmod(fd, 0600) != 0) {
    SetError(error, Describe("chmod", path, errno));
    ::close(fd);
    return nullptr;
  }
  return std::make_unique<PosixFile>(fd, path);
}

bool PosixFileLayer::Rename(const std::string& from, const std::string& to, std::string* error) {
  if (::rename(from.c_str(), to.c_str()) != 0) {
    SetError(error, Describe("rename", from + " to", errno) + " (" + to + ")");
    return false;
  }
  return true;
}

bool PosixFileLayer::Remove(const std::string& path, std::string* error) {
  if (::unlink(path.c_str()) != 0) {
    SetError(error, Describe("remove", path, errno));
    return false;
  }
  return true;
}

bool PosixFileLayer::SyncDirectory(const std::string& dir, std::string* error) {
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    SetError(error, Describe("open", dir, errno));
    return false;
  }
  const bool ok = ::fsync(fd) == 0;
  if (!ok) SetError(error, Describe("sync", dir, errno));
  ::close(fd);
  return ok;
}

bool PosixFileLayer::CreateDirectories(const std::string& path, bool ownerOnly, std::string* error) {
  std::error_code ec;
  std::filesystem::create_directories(path, ec);
  if (ec || !IsDirectory(path)) {
    SetError(error, "create directory " + path + ": " + (ec ? ec.message() : std::string("not a directory")));
    return false;
  }
  if (ownerOnly && ::chmod(path.c_str(), 0700) != 0) {
    SetError(error, Describe("chmod", path, errno));
    return false;
  }
  return true;
}

}  // namespace services
