// A file whose damage is found at load even when its text still parses: a checksum side file and the
// last good copy live beside it (path + ".sum", path + ".last-good"), never inside it, so the file's
// own bytes are exactly what its writer gave.
//
// Callers may rely on:
// - The side file holds lines "blake2b-256 <64 hex digits>" (BLAKE2b, 32 bytes, of a file's exact
//   bytes). Save writes it first, listing the new bytes and the file currently in place; then the
//   file is replaced atomically, the replaced one kept as the last good copy by a rename. A crash at
//   any point leaves a file (or a last good copy) that one of the listed checksums matches.
// - Save of bytes the file already holds writes nothing when the side file is known to list them (a
//   load matched them or a write wrote them) and the file is still there: one checksum comparison.
// - Load accepts a file when a listed checksum matches and `accept` takes its bytes. A refused file
//   is renamed to "<name>.corrupt-N" (never deleted) and logged with where it went; the last good
//   copy is then tried the same way and, when accepted, renamed back into place and logged with both
//   names. When the file is missing but a last good copy is there (a crash between the two renames),
//   the copy is tried as well.
// - Without a side file, or with one that lists no checksum of this algorithm (an older file, or a
//   later algorithm), the file is only given to `accept`, and the last good copy is not consulted.
// - writable() is false after a load left a refused or unreadable file where the next Save would
//   replace it (it could not be read or moved aside); Save then refuses. The next Load decides again.
// - Side files and copies never end in ".json".
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/AtomicFile.h"
#include "platform/services/FileLayer.h"

namespace services {

class CheckedFile {
 public:
  static constexpr const char* kAlgorithm = "blake2b-256";
  static constexpr const char* kSumSuffix = ".sum";
  static constexpr const char* kCopySuffix = ".last-good";

  enum class LoadStatus {
    Missing,     // neither the file nor a usable copy: start fresh
    Unreadable,  // the file exists but could not be read (`error`); not writable until a load succeeds
    Loaded,      // `bytes` were accepted; `source` is the path they were read from
    Refused,     // every candidate was refused and moved aside (or kept in place, see writable())
  };
  struct LoadResult {
    LoadStatus status = LoadStatus::Missing;
    std::string bytes;
    std::string source;
    std::string error;
  };
  // Takes a candidate's bytes; false (with `why`, e.g. "does not parse (...)") refuses them.
  using Accept = std::function<bool(std::string_view bytes, std::string& why)>;

  CheckedFile(std::string path, std::size_t maxBytes);

  LoadResult Load(FileLayer& files, const Accept& accept);
  WriteResult Save(FileLayer& files, std::string_view bytes);

  bool writable() const { return writable_; }
  const std::string& path() const { return path_; }
  std::string sumPath() const { return path_ + kSumSuffix; }
  std::string copyPath() const { return path_ + kCopySuffix; }

  // "blake2b-256 <hex>" of the bytes.
  static std::string ChecksumLine(std::string_view bytes);

 private:
  // The checksums the side file lists; nullopt when there is none to check against.
  std::optional<std::vector<std::string>> ReadSums(FileLayer& files) const;
  // Moves a refused file aside; says where it went for the log line (or, when it had to stay in
  // place, that it is not overwritten, and clears writable_).
  std::string SetAside(FileLayer& files, const std::string& path);

  std::string path_;
  std::size_t maxBytes_;
  // The checksum of the bytes now at path_ (nullopt: no file there), valid while `known_`.
  std::optional<std::string> onDisk_;
  bool known_ = false;
  bool listed_ = false;  // the side file lists onDisk_ (a load matched it, or a write wrote it)
  bool writable_ = true;
};

}  // namespace services
