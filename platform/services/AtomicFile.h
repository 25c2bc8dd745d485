// Whole-file replacement that a crash cannot tear: the new bytes go to a temporary file beside the
// target, which is flushed, synced and closed, then renamed over the target, then the directory is
// synced. Callers may rely on:
// - On failure at any step before the rename the target is untouched and the temporary file is
//   removed (best effort); the result names the failed step and the reason.
// - After the rename the target holds exactly the new bytes; a failed directory sync is reported in
//   `warning` but the write counts as done (the data is whole, only its durability is in doubt).
// - With `keepPreviousAs`, the file being replaced is renamed to that name just before the new one
//   takes its place (no second copy is written). When it cannot be kept the write still goes ahead
//   (`warning` says so); when the final rename then fails, the kept file is renamed back.
#pragma once

#include <string>
#include <string_view>

#include "platform/services/FileLayer.h"

namespace services {

enum class WriteStep { None, Create, Write, Flush, Sync, Close, Rename };

struct WriteResult {
  bool ok = false;
  WriteStep failedStep = WriteStep::None;
  std::string error;
  std::string warning;
  explicit operator bool() const { return ok; }
};

struct WriteOptions {
  bool ownerOnly = false;      // mode 0600, for secrets
  std::string keepPreviousAs;  // where the replaced file goes ("" : it is simply replaced)
};

WriteResult WriteFileAtomically(FileLayer& files, const std::string& path, std::string_view bytes,
                                WriteOptions options = {});

// Moves a file that failed to load out of the way, to path + ".corrupt-N" with the first free N, so
// it is kept for inspection and never overwritten. Returns the new path, or "" (with `error`) when it
// could not be moved.
std::string MoveAside(FileLayer& files, const std::string& path, std::string* error);

// The temporary name used beside `path`.
std::string TemporaryPathFor(const std::string& path);

const char* ToString(WriteStep step);

}  // namespace services
