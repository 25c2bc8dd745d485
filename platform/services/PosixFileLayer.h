// The real file layer on POSIX files: buffered writes, fsync, rename and directory sync.
#pragma once

#include "platform/services/FileLayer.h"

namespace services {

class PosixFileLayer : public FileLayer {
 public:
  ReadResult Read(const std::string& path, std::size_t maxBytes) override;
  bool Exists(const std::string& path) override;
  bool IsDirectory(const std::string& path) override;
  std::unique_ptr<WritableFile> Create(const std::string& path, bool ownerOnly, std::string* error) override;
  bool Rename(const std::string& from, const std::string& to, std::string* error) override;
  bool Remove(const std::string& path, std::string* error) override;
  bool SyncDirectory(const std::string& dir, std::string* error) override;
  bool CreateDirectories(const std::string& path, bool ownerOnly, std::string* error) override;
};

}  // namespace services
