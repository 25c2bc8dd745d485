// Private to platform/nav: the Detour objects behind a NavMesh. Only this library's .cpp files include
// it (the Detour include path is private to the library), so game code never sees Detour.
#pragma once

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <cmath>

#include "platform/nav/NavMesh.h"

namespace nav {

// Area and polygon flag of every walkable polygon; the query filter includes exactly this flag.
inline constexpr unsigned short kWalkFlag = 0x01;
inline constexpr int kMaxSearchNodes = 4096;
inline constexpr int kMaxPathPolys = 256;

struct NavMesh::Impl {
  dtNavMesh* mesh = nullptr;
  dtNavMeshQuery* query = nullptr;
  dtQueryFilter filter;

  Impl() {
    filter.setIncludeFlags(kWalkFlag);
    filter.setExcludeFlags(0);
  }
  ~Impl() {
    dtFreeNavMeshQuery(query);
    dtFreeNavMesh(mesh);
  }
  Impl(const Impl&) = delete;
  Impl& operator=(const Impl&) = delete;
};

inline void ToDt(const Vec3& v, float* out) {
  out[0] = v.x;
  out[1] = v.y;
  out[2] = v.z;
}
inline Vec3 FromDt(const float* p) {
  return Vec3(p[0], p[1], p[2]);
}
// Detour's searches assume finite input; a NaN from elsewhere must not reach them.
inline bool Finite(const Vec3& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace nav
