#include "platform/services/Gzip.h"

#include <zlib.h>

#include <algorithm>
#include <climits>
#include <new>
#include <stdexcept>

namespace services {

namespace {

constexpr int kGzipWindow = 15 + 16;  // the largest window, with a gzip header and trailer
constexpr std::size_t kMaxStep = UINT_MAX;

Bytef* In(std::string_view bytes, std::size_t at) {
  return reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data() + at));
}

}  // namespace

std::string GzipCompress(std::string_view bytes) {
  z_stream zs{};
  if (deflateInit2(&zs, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindow, 8, Z_DEFAULT_STRATEGY) != Z_OK)
    throw std::bad_alloc();  // the only way it fails with these settings
  std::string out;
  out.resize(deflateBound(&zs, static_cast<uLong>(std::min(bytes.size(), kMaxStep))) + 32);
  std::size_t in = 0;
  int rc = Z_OK;
  while (rc == Z_OK || rc == Z_BUF_ERROR) {
    if (zs.avail_in == 0 && in < bytes.size()) {
      const std::size_t step = std::min(bytes.size() - in, kMaxStep);
      zs.next_in = In(bytes, in);
      zs.avail_in = static_cast<uInt>(step);
      in += step;
    }
    if (out.size() == zs.total_out) out.resize(out.size() * 2);
    zs.next_out = reinterpret_cast<Bytef*>(out.data() + zs.total_out);
    zs.avail_out = static_cast<uInt>(std::min(out.size() - zs.total_out, kMaxStep));
    rc = deflate(&zs, in < bytes.size() ? Z_NO_FLUSH : Z_FINISH);
  }
  out.resize(zs.total_out);
  deflateEnd(&zs);
  if (rc != Z_STREAM_END) throw std::runtime_error("deflate failed");
  return out;
}

std::optional<std::string> GzipDecompress(std::string_view stream, std::size_t maxBytes) {
  z_stream zs{};
  if (inflateInit2(&zs, kGzipWindow) != Z_OK) return std::nullopt;
  // One byte beyond the limit tells a stream that gives too much from one that fills it exactly.
  const std::size_t cap = maxBytes + 1;
  std::string out(std::min(cap, std::max<std::size_t>(4096, 4 * stream.size())), '\0');
  std::size_t in = 0;
  int rc = Z_OK;
  while (rc == Z_OK) {
    if (zs.avail_in == 0) {
      if (in == stream.size()) break;  // cut short
      const std::size_t step = std::min(stream.size() - in, kMaxStep);
      zs.next_in = In(stream, in);
      zs.avail_in = static_cast<uInt>(step);
      in += step;
    }
    if (zs.total_out == out.size()) {
      if (out.size() == cap) break;  // more than maxBytes
      out.resize(std::min(cap, 2 * out.size()));
    }
    zs.next_out = reinterpret_cast<Bytef*>(out.data() + zs.total_out);
    zs.avail_out = static_cast<uInt>(std::min(out.size() - zs.total_out, kMaxStep));
    rc = inflate(&zs, Z_NO_FLUSH);
    if (rc == Z_BUF_ERROR) rc = Z_OK;  // no progress possible yet: more input or more room follows
  }
  const std::size_t produced = zs.total_out;
  inflateEnd(&zs);
  if (rc != Z_STREAM_END || produced > maxBytes) return std::nullopt;
  out.resize(produced);
  return out;
}

}  // namespace services
