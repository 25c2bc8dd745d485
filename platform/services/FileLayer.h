// The file operations the game's stores use, behind an interface so tests can make any step fail.
//
// Every call reports failure instead of throwing; `error` texts name the path and the system's reason.
// PosixFileLayer.h is the real one. A WritableFile buffers Write calls in memory; Flush hands the buffer
// to the system, Sync makes it durable (fsync), Close releases the file. Callers that replace a file
// use WriteFileAtomically (AtomicFile.h), which runs these steps in order and checks each.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace services {

enum class ReadStatus { Ok, Missing, Error };

struct ReadResult {
  ReadStatus status = ReadStatus::Missing;
  std::string data;
  std::string error;  // set for Error
};

class WritableFile {
 public:
  virtual ~WritableFile() = default;
  virtual bool Write(std::string_view bytes) = 0;
  virtual bool Flush() = 0;
  virtual bool Sync() = 0;
  virtual bool Close() = 0;
  virtual const std::string& error() const = 0;
};

class FileLayer {
 public:
  virtual ~FileLayer() = default;
  // Whole file; a file larger than maxBytes is an Error, as is anything but a regular file.
  virtual ReadResult Read(const std::string& path, std::size_t maxBytes) = 0;
  // True when some entry exists at the path; an error while checking counts as absent.
  virtual bool Exists(const std::string& path) = 0;
  // True when the path names a directory; an error while checking counts as no.
  virtual bool IsDirectory(const std::string& path) = 0;
  // Creates or truncates a file for writing; ownerOnly gives it mode 0600.
  virtual std::unique_ptr<WritableFile> Create(const std::string& path, bool ownerOnly,
                                               std::string* error) = 0;
  // Replaces `to` by `from` in one step (same directory).
  virtual bool Rename(const std::string& from, const std::string& to, std::string* error) = 0;
  virtual bool Remove(const std::string& path, std::string* error) = 0;
  virtual bool SyncDirectory(const std::string& dir, std::string* error) = 0;
  // Creates the directory and its parents; ownerOnly gives the last one mode 0700.
  virtual bool CreateDirectories(const std::string& path, bool ownerOnly, std::string* error) = 0;
};

// The directory part of a path ("." when it has none).
std::string ParentDirectory(const std::string& path);

}  // namespace services
