#include "platform/services/CheckedFile.h"

#include <algorithm>
#include <cctype>

#include "platform/engine/Debug.h"
#include "platform/services/Hash.h"

namespace services {

namespace {

constexpr std::size_t kMaxSumBytes = 4096;

bool IsChecksum(const std::string& hex) {
  return hex.size() == 2 * kBlake2b256Bytes && std::all_of(hex.begin(), hex.end(), [](char c) {
           return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
         });
}

}  // namespace

CheckedFile::CheckedFile(std::string path, std::size_t maxBytes)
    : path_(std::move(path)), maxBytes_(maxBytes) {}

std::string CheckedFile::ChecksumLine(std::string_view bytes) {
  return std::string(kAlgorithm) + " " + Blake2b256Hex(bytes);
}

std::optional<std::vector<std::string>> CheckedFile::ReadSums(FileLayer& files) const {
  const ReadResult r = files.Read(sumPath(), kMaxSumBytes);
  if (r.status == ReadStatus::Missing) return std::nullopt;
  if (r.status == ReadStatus::Error) {
    engine::Debug::LogWarning(sumPath() + " cannot be read (" + r.error + "); " + path_ + " loads unchecked");
    return std::nullopt;
  }
  const std::string prefix = std::string(kAlgorithm) + " ";
  std::vector<std::string> sums;
  std::size_t start = 0;
  while (start < r.data.size()) {
    std::size_t end = r.data.find('\n', start);
    if (end == std::string::npos) end = r.data.size();
    std::string line = r.data.substr(start, end - start);
    start = end + 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.compare(0, prefix.size(), prefix) != 0) continue;  // another algorithm's line
    std::string hex = line.substr(prefix.size());
    std::transform(hex.begin(), hex.end(), hex.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (IsChecksum(hex)) sums.push_back(std::move(hex));
  }
  if (sums.empty()) return std::nullopt;
  return sums;
}

std::string CheckedFile::SetAside(FileLayer& files, const std::string& path) {
  std::string error;
  const std::string aside = MoveAside(files, path, &error);
  if (!aside.empty()) return "kept as " + aside;
  writable_ = false;
  return "it could not be moved aside (" + error + ") and is not overwritten";
}

CheckedFile::LoadResult CheckedFile::Load(FileLayer& files, const Accept& accept) {
  LoadResult result;
  writable_ = true;
  known_ = false;
  listed_ = false;
  const ReadResult file = files.Read(path_, maxBytes_);
  if (file.status == ReadStatus::Error) {
    writable_ = false;
    result.status = LoadStatus::Unreadable;
    result.error = file.error;
    return result;
  }
  const auto sums = ReadSums(files);
  // A candidate passes when a listed checksum matches (or nothing is listed) and its reader takes it.
  auto passes = [&](const std::string& bytes, const std::string& sum, std::string& why) {
    if (sums && std::find(sums->begin(), sums->end(), sum) == sums->end()) {
      why = "fails its checksum";
      return false;
    }
    return accept(bytes, why);
  };
  const std::string copy = copyPath();
  // The last good copy only counts under a side file: without one nothing says which bytes are good.
  const bool haveCopy = sums && files.Exists(copy);

  if (file.status == ReadStatus::Ok) {
    std::string why;
    const std::string sum = Blake2b256Hex(file.data);
    if (passes(file.data, sum, why)) {
      onDisk_ = sum;
      known_ = true;
      listed_ = sums.has_value();
      result.status = LoadStatus::Loaded;
      result.bytes = file.data;
      result.source = path_;
      return result;
    }
    if (!haveCopy) {
      engine::Debug::LogWarning(path_ + " " + why + "; " + SetAside(files, path_));
      known_ = writable_;
      onDisk_.reset();
      result.status = LoadStatus::Refused;
      return result;
    }
    // Which way the file went is told on the line that names the copy, below.
    result.error = path_ + " " + why + "; " + SetAside(files, path_);
  } else if (haveCopy) {
    result.error = path_ + " is missing";  // a crash between the two renames of a write
  } else {
    onDisk_.reset();
    known_ = true;
    return result;  // Missing
  }

  const ReadResult kept = files.Read(copy, maxBytes_);
  if (kept.status == ReadStatus::Error) {
    // The next write would rename over it, so nothing is written until a load succeeds.
    writable_ = false;
    engine::Debug::LogWarning(result.error + "; its last good copy " + copy + " cannot be read (" +
                              kept.error + ")");
    result.status = file.status == ReadStatus::Ok ? LoadStatus::Refused : LoadStatus::Unreadable;
    result.error = kept.error;
    return result;
  }
  std::string why;
  const std::string keptSum = Blake2b256Hex(kept.data);
  if (kept.status == ReadStatus::Ok && passes(kept.data, keptSum, why)) {
    engine::Debug::LogWarning(result.error + "; its last good copy " + copy + " is used");
    result.status = LoadStatus::Loaded;
    result.bytes = kept.data;
    result.source = copy;
    result.error.clear();
    if (!writable_) return result;  // the refused file stays in place: nothing may replace it
    std::string error;
    if (files.Rename(copy, path_, &error)) {
      onDisk_ = keptSum;
      listed_ = true;
    } else {
      engine::Debug::LogWarning("the last good copy could not be put back: " + error);
      onDisk_.reset();
    }
    known_ = true;
    return result;
  }
  engine::Debug::LogWarning(result.error);
  if (kept.status == ReadStatus::Ok)
    engine::Debug::LogWarning(copy + " (the last good copy) " + why + "; " + SetAside(files, copy));
  result.status = LoadStatus::Refused;
  result.error.clear();
  onDisk_.reset();
  known_ = writable_;
  return result;
}

WriteResult CheckedFile::Save(FileLayer& files, std::string_view bytes) {
  WriteResult result;
  if (!known_ && writable_) {
    const ReadResult now = files.Read(path_, maxBytes_);
    if (now.status == ReadStatus::Error) {
      writable_ = false;  // never written over before a load has looked at it
    } else {
      onDisk_ = now.status == ReadStatus::Ok ? std::optional(Blake2b256Hex(now.data)) : std::nullopt;
      known_ = true;
      listed_ = false;  // nothing says what the side file holds
    }
  }
  if (!writable_) {
    result.error = path_ + " was refused or unreadable when last loaded and is not overwritten";
    return result;
  }
  const std::string sum = Blake2b256Hex(bytes);
  // The bytes in place already, and listed: nothing to write (unless someone removed the file).
  if (listed_ && onDisk_ == sum && files.Exists(path_)) {
    result.ok = true;
    return result;
  }
  const std::string prefix = std::string(kAlgorithm) + " ";
  std::string side = prefix + sum + "\n";
  if (onDisk_ && *onDisk_ != sum) side += prefix + *onDisk_ + "\n";
  result = WriteFileAtomically(files, sumPath(), side);
  if (!result) {
    result.error = sumPath() + ": " + result.error;
    return result;
  }
  const std::string sideWarning = result.warning;
  WriteOptions options;
  options.keepPreviousAs = copyPath();
  result = WriteFileAtomically(files, path_, bytes, options);
  if (result) {
    onDisk_ = sum;
    listed_ = true;
  } else {
    known_ = false;  // a failed final rename may have left no file in place: look again next time
  }
  if (!sideWarning.empty())
    result.warning = sideWarning + (result.warning.empty() ? "" : "; " + result.warning);
  return result;
}

}  // namespace services
