/*
 * Replaces a file by way of a temporary one beside it, and moves damaged files to free numbered
 * names. WriteFileAtomically runs create, write, flush, sync and close in that order before any
 * rename, so the target's name never leads to half-written bytes. Each failure goes through one
 * lambda that records the step and cleans up.
 */
#include "platform/services/AtomicFile.h"

namespace services {

std::string TemporaryPathFor(const std::string& path) {
  return path + ".tmp";
}

std::string MoveAside(FileLayer& files, const std::string& path, std::string* error) {
  for (int n = 1; n <= 1000; ++n) {
    const std::string target = path + ".corrupt-" + std::to_string(n);
    if (files.Exists(target)) continue;
    // A failed rename ends the search instead of trying the next number. With ".corrupt-1" and
    // ".corrupt-2" taken, the file goes to ".corrupt-3".
    if (files.Rename(path, target, error)) return target;
    return "";
  }
  if (error) *error = "no free name beside " + path;
  return "";
}

const char* ToString(WriteStep step) {
  switch (step) {
    case WriteStep::None: return "none";
    case WriteStep::Create: return "create";
    case WriteStep::Write: return "write";
    case WriteStep::Flush: return "flush";
    case WriteStep::Sync: return "sync";
    case WriteStep::Close: return "close";
    case WriteStep::Rename: return "rename";
  }
  return "unknown";
}

WriteResult WriteFileAtomically(FileLayer& files, const std::string& path, std::string_view bytes,
                                WriteOptions options) {
  WriteResult result;
  const std::string temp = TemporaryPathFor(path);
  auto fail = [&](WriteStep step, std::string why) {
    result.ok = false;
    result.failedStep = step;
    result.error = std::move(why);
    std::string ignored;
    // When Create fails this call has no temporary file of its own, so there is nothing to remove.
    if (step != WriteStep::Create) files.Remove(temp, &ignored);
    return result;
  };

  std::string error;
  auto file = files.Create(temp, options.ownerOnly, &error);
  if (!file) return fail(WriteStep::Create, error);
  if (!file->Write(bytes)) {
    // The reason is copied out first because reset() destroys the object that holds it; the file
    // is let go before fail() removes it by name.
    const std::string why = file->error();
    file.reset();
    return fail(WriteStep::Write, why);
  }
  if (!file->Flush()) {
    const std::string why = file->error();
    file.reset();
    return fail(WriteStep::Flush, why);
  }
  if (!file->Sync()) {
    const std::string why = file->error();
    file.reset();
    return fail(WriteStep::Sync, why);
  }
  if (!file->Close()) {
    const std::string why = file->error();
    file.reset();
    return fail(WriteStep::Close, why);
  }
  file.reset();
  bool kept = false;
  if (!options.keepPreviousAs.empty() && files.Exists(path)) {
    // From here until the next rename succeeds no file stands at `path`; a crash in between leaves
    // the old bytes only under the kept name.
    kept = files.Rename(path, options.keepPreviousAs, &error);
    if (!kept) result.warning = "the previous file was not kept: " + error;
  }
  if (!files.Rename(temp, path, &error)) {
    std::string ignored;
    if (kept) files.Rename(options.keepPreviousAs, path, &ignored);
    return fail(WriteStep::Rename, error);
  }
  result.ok = true;
  if (!files.SyncDirectory(ParentDirectory(path), &error)) {
    result.warning += (result.warning.empty() ? "" : "; ") + error;
  }
  return result;
}

}  // namespace services
