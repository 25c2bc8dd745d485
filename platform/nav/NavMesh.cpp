/*
 * Builds a walkable mesh from triangles and solid boxes with Recast, then answers nearest-point
 * and path queries on it with Detour. A NavMeshSource collects the geometry; Build checks it,
 * voxelises it, fills the boxes, filters and shrinks the walkable area, and turns the result into
 * polygons that a single Detour tile holds. The mesh and its query object live in impl_, which
 * SamplePosition, CalculatePath and polygonCount read. Build reports failure by returning null
 * with a text in error, while the queries report it through their results.
 */
#include "platform/nav/NavMesh.h"

#include <Recast.h>

#include <DetourNavMeshBuilder.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "platform/nav/detail/DetourMesh.h"

namespace nav {

namespace {

// Frees Recast's intermediate objects on every exit path of the build.
struct RecastScratch {
  // Members start null and are filled stage by stage; Recast's free functions accept null, so a
  // build that stops early releases just what it had allocated.
  rcHeightfield* heightfield = nullptr;
  rcCompactHeightfield* compact = nullptr;
  rcContourSet* contours = nullptr;
  rcPolyMesh* polyMesh = nullptr;
  rcPolyMeshDetail* detail = nullptr;
  ~RecastScratch() {
    rcFreeHeightField(heightfield);
    rcFreeCompactHeightfield(compact);
    rcFreeContourSet(contours);
    rcFreePolyMesh(polyMesh);
    rcFreePolyMeshDetail(detail);
  }
};

// The error pointer is optional; with null the text is dropped and the caller still learns of the
// failure from Build's null result.
bool Fail(std::string* error, const std::string& text) {
  if (error) *error = text;
  return false;
}

// Rasterising a closed box only marks its surface: the floor below its bottom face would stay walkable
// whenever the box is taller than the agent. Filling each covered column from the box's bottom to its
// top merges those spans into one solid whose walkable flag comes from the top face alone.
void FillSolid(rcContext& ctx, rcHeightfield& hf, const NavMeshSource::SolidBox& box, int flagMergeThr) {
  const Vec3 h = box.size * 0.5f;
  const engine::Quat toLocal = glm::inverse(box.rotation);
  Vec3 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
  // Each bit of i picks the sign on one axis, so i = 5 is the corner +x, -y, +z. The eight corners
  // give the world-aligned bounds of the rotated box.
  for (int i = 0; i < 8; ++i) {
    const Vec3 c =
        box.center + box.rotation * Vec3((i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z);
    lo = glm::min(lo, c);
    hi = glm::max(hi, c);
  }
  // Clamping to the grid keeps the loops within valid columns; a box wholly beside the grid gives
  // an empty range and adds nothing.
  const int x0 = std::max(0, static_cast<int>(std::floor((lo.x - hf.bmin[0]) / hf.cs)));
  const int x1 = std::min(hf.width - 1, static_cast<int>(std::floor((hi.x - hf.bmin[0]) / hf.cs)));
  const int z0 = std::max(0, static_cast<int>(std::floor((lo.z - hf.bmin[2]) / hf.cs)));
  const int z1 = std::min(hf.height - 1, static_cast<int>(std::floor((hi.z - hf.bmin[2]) / hf.cs)));
  // The world's vertical direction as the box sees it. Since the line below starts at world height
  // 0, its parameter t is the world height itself.
  const Vec3 up = toLocal * Vec3(0.f, 1.f, 0.f);
  for (int z = z0; z <= z1; ++z) {
    for (int x = x0; x <= x1; ++x) {
      // The vertical line through the cell centre, in the box's frame: y(t) = t; clip it to the slabs.
      const Vec3 o = toLocal * (Vec3(hf.bmin[0] + (x + 0.5f) * hf.cs, 0.f, hf.bmin[2] + (z + 0.5f) * hf.cs) -
                                box.center);
      float tmin = std::numeric_limits<float>::lowest(), tmax = std::numeric_limits<float>::max();
      bool inside = true;
      for (int a = 0; a < 3 && inside; ++a) {
        // The line runs parallel to this pair of faces, so dividing would blow up; it either lies
        // between them for its whole length or misses the box.
        if (std::abs(up[a]) < 1e-6f) {
          inside = std::abs(o[a]) <= h[a];
          continue;
        }
        float t0 = (-h[a] - o[a]) / up[a], t1 = (h[a] - o[a]) / up[a];
        // A negative component of up meets the far face first, so the two are put in order before
        // they narrow the interval.
        if (t0 > t1) std::swap(t0, t1);
        tmin = std::max(tmin, t0);
        tmax = std::min(tmax, t1);
        // For an unrotated box centred at height 1 and 2 tall, o.y is -1 and h.y is 1, so the line
        // is inside from t = 0 to t = 2. The strict comparison drops columns that only touch an
        // edge.
        inside = tmin < tmax;
      }
      if (!inside || tmax < hf.bmin[1] || tmin > hf.bmax[1]) continue;
      // The same rounding as Recast's own rasteriser, so the top meets the top face's span.
      const float ich = 1.f / hf.ch;
      const int smin =
          std::clamp(static_cast<int>(std::floor((tmin - hf.bmin[1]) * ich)), 0, RC_SPAN_MAX_HEIGHT);
      // The lower bound smin + 1 keeps a very thin box at least one cell tall. With a cell height
      // of 0.25 and the grid starting at 0, heights 0.3 to 1.1 become cells 1 to 5.
      const int smax =
          std::clamp(static_cast<int>(std::ceil((tmax - hf.bmin[1]) * ich)), smin + 1, RC_SPAN_MAX_HEIGHT);
      // The fill itself is unwalkable. Where its top lies within flagMergeThr of an existing
      // span's top, Recast keeps the larger area value of the two, so a walkable top face wins
      // over the null area.
      rcAddSpan(&ctx, hf, x, z, static_cast<unsigned short>(smin), static_cast<unsigned short>(smax),
                RC_NULL_AREA, flagMergeThr);
    }
  }
}

}  // namespace

// Vertices are not shared between triangles. The order of the corners matters: Recast takes the
// facing from it, and a triangle that faces down is not marked walkable.
void NavMeshSource::AddTriangle(const Vec3& a, const Vec3& b, const Vec3& c) {
  const int base = static_cast<int>(vertices.size());
  vertices.push_back(a);
  vertices.push_back(b);
  vertices.push_back(c);
  triangles.push_back(base);
  triangles.push_back(base + 1);
  triangles.push_back(base + 2);
}

// Records the box twice: as twelve triangles, which give the surface and its slopes, and as a
// solid, which Build uses to fill the inside.
void NavMeshSource::AddBox(const Vec3& center, const Vec3& size, const engine::Quat& rotation) {
  const Vec3 h = size * 0.5f;
  // Each face: outward normal n and tangents u, v with cross(u, v) = n, so both triangles face out.
  struct Face {
    Vec3 n, u, v;
    float hn, hu, hv;
  };
  const Vec3 X(1, 0, 0), Y(0, 1, 0), Z(0, 0, 1);
  // The half sizes follow the axes of their row. For size (4, 2, 6) the top face has n = Y with hn
  // = 1, u = Z with hu = 3 and v = X with hv = 2, so corner(1, 1) is offset by (2, 1, 3) before
  // rotation.
  const Face faces[6] = {
      {X, Y, Z, h.x, h.y, h.z},  {-X, Z, Y, h.x, h.z, h.y}, {Y, Z, X, h.y, h.z, h.x},
      {-Y, X, Z, h.y, h.x, h.z}, {Z, X, Y, h.z, h.x, h.y},  {-Z, Y, X, h.z, h.y, h.x},
  };
  for (const Face& f : faces) {
    auto corner = [&](float su, float sv) {
      return center + rotation * (f.n * f.hn + f.u * (su * f.hu) + f.v * (sv * f.hv));
    };
    const Vec3 mm = corner(-1, -1), pm = corner(1, -1), pp = corner(1, 1), mp = corner(-1, 1);
    AddTriangle(mm, pm, pp);
    AddTriangle(mm, pp, mp);
  }
  solids.push_back({center, size, rotation});
}

void NavMeshSource::Append(const NavMeshSource& other) {
  // Taken before the insert, since the other source's indices count from its own first vertex:
  // with 3 vertices already here, its index 0 becomes 3.
  const int base = static_cast<int>(vertices.size());
  vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
  for (int i : other.triangles) triangles.push_back(base + i);
  solids.insert(solids.end(), other.solids.begin(), other.solids.end());
}

float NavPath::Length() const {
  float total = 0.f;
  // Starts at the second corner, so a path with no corner or a single one has length 0. Corners
  // (0,0,0), (3,0,0) and (3,0,4) give 3 + 4 = 7.
  for (std::size_t i = 1; i < corners.size(); ++i) total += engine::Distance(corners[i - 1], corners[i]);
  return total;
}

NavMesh::NavMesh() : impl_(std::make_unique<Impl>()) {}
// Defaulted here, where Impl is a complete type, which unique_ptr needs in order to delete it.
NavMesh::~NavMesh() = default;

// Runs the stages in a fixed order, each one reading the result of the one before, and gives up at
// the first that fails.
std::shared_ptr<NavMesh> NavMesh::Build(const NavMeshSource& source, const NavBuildSettings& s,
                                        std::string* error) {
  const int vertCount = static_cast<int>(source.vertices.size());
  const int triCount = static_cast<int>(source.triangles.size() / 3);
  if (triCount == 0 || source.triangles.size() % 3 != 0) {
    Fail(error, "no triangles to build from");
    return nullptr;
  }
  // Recast looks vertices up by these indices without checking them, so a bad one must be caught
  // here.
  for (int i : source.triangles) {
    if (i < 0 || i >= vertCount) {
      Fail(error, "a triangle index is outside the vertex list");
      return nullptr;
    }
  }
  // Written as a negated condition so that NaN settings are refused too, as every comparison with
  // NaN is false.
  if (!(s.cellSize > 0.f && s.cellHeight > 0.f && s.agentHeight > 0.f && s.agentRadius >= 0.f)) {
    Fail(error, "cell sizes and agent height must be positive");
    return nullptr;
  }

  std::vector<float> verts(static_cast<std::size_t>(vertCount) * 3);
  for (int i = 0; i < vertCount; ++i)
    ToDt(source.vertices[static_cast<std::size_t>(i)], &verts[static_cast<std::size_t>(i) * 3]);

  // False turns off Recast's logging and timers.
  rcContext ctx(false);
  rcConfig cfg;
  std::memset(&cfg, 0, sizeof(cfg));
  cfg.cs = s.cellSize;
  cfg.ch = s.cellHeight;
  cfg.walkableSlopeAngle = s.agentMaxSlope;
  // Recast wants cells here. Height and radius round up so the clearance is not less than asked
  // for, and climb rounds down so no higher step is allowed. With cells 0.3 high, a height of 2
  // becomes 7 cells and a climb of 0.4 becomes 1.
  cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
  cfg.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / s.cellHeight));
  cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
  cfg.maxEdgeLen = static_cast<int>(s.edgeMaxLength / s.cellSize);
  cfg.maxSimplificationError = s.edgeMaxError;
  // Region sizes are given as the side of a square and Recast wants an area in cells, so 8 becomes
  // 64.
  cfg.minRegionArea = static_cast<int>(s.regionMinSize * s.regionMinSize);
  cfg.mergeRegionArea = static_cast<int>(s.regionMergeSize * s.regionMergeSize);
  cfg.maxVertsPerPoly = 6;  // DT_VERTS_PER_POLYGON
  // The distance is set in cells and scaled to world units: 6 with cells of 0.3 gives 1.8. Zero
  // turns the extra height sampling off.
  cfg.detailSampleDist = s.detailSampleDistance < 0.9f ? 0.f : s.cellSize * s.detailSampleDistance;
  cfg.detailSampleMaxError = s.cellHeight * s.detailSampleMaxError;
  rcCalcBounds(verts.data(), vertCount, cfg.bmin, cfg.bmax);
  // The size is rounded to whole cells, so geometry less than half a cell wide, such as a single
  // upright wall, gives a grid size of 0 and is refused below.
  rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
  // One tile: keep the grid within what a single Detour tile and 16-bit vertex indices can hold.
  if (cfg.width <= 0 || cfg.height <= 0) {
    Fail(error, "the geometry has no walkable surface for this agent");
    return nullptr;
  }
  if (cfg.width > 4000 || cfg.height > 4000) {
    Fail(error, "the geometry is too large for one navigation tile at this cell size");
    return nullptr;
  }

  RecastScratch r;
  r.heightfield = rcAllocHeightfield();
  if (!r.heightfield ||
      !rcCreateHeightfield(&ctx, *r.heightfield, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) {
    Fail(error, "cannot allocate the height field");
    return nullptr;
  }
  // Areas start as unwalkable, and the marking only raises triangles whose slope is within the
  // limit.
  std::vector<unsigned char> areas(static_cast<std::size_t>(triCount), RC_NULL_AREA);
  rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts.data(), vertCount, source.triangles.data(),
                          triCount, areas.data());
  if (!rcRasterizeTriangles(&ctx, verts.data(), vertCount, source.triangles.data(), areas.data(), triCount,
                            *r.heightfield, cfg.walkableClimb)) {
    Fail(error, "cannot rasterise the triangles");
    return nullptr;
  }
  // Must follow the rasterising, so the fill can merge with the faces' spans, and precede the
  // filters, which would otherwise see a hollow box with free room inside.
  for (const NavMeshSource::SolidBox& box : source.solids)
    FillSolid(ctx, *r.heightfield, box, cfg.walkableClimb);
  // This filter can make spans walkable again, such as low kerbs, so it runs before the two that
  // remove ledges and places with too little headroom.
  rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *r.heightfield);
  rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *r.heightfield);
  rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *r.heightfield);

  r.compact = rcAllocCompactHeightfield();
  if (!r.compact ||
      !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *r.heightfield, *r.compact)) {
    Fail(error, "cannot build the compact height field");
    return nullptr;
  }
  rcFreeHeightField(r.heightfield);
  // Cleared so that the destructor of r does not free the height field a second time.
  r.heightfield = nullptr;
  // Shrinking the area by the agent's radius lets later queries treat the agent as a point. The
  // region step works from the distance field, so that has to be built first.
  if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *r.compact) || !rcBuildDistanceField(&ctx, *r.compact) ||
      !rcBuildRegions(&ctx, *r.compact, 0, cfg.minRegionArea, cfg.mergeRegionArea)) {
    Fail(error, "cannot build the walkable regions");
    return nullptr;
  }
  r.contours = rcAllocContourSet();
  if (!r.contours ||
      !rcBuildContours(&ctx, *r.compact, cfg.maxSimplificationError, cfg.maxEdgeLen, *r.contours)) {
    Fail(error, "cannot build the region contours");
    return nullptr;
  }
  r.polyMesh = rcAllocPolyMesh();
  if (!r.polyMesh || !rcBuildPolyMesh(&ctx, *r.contours, cfg.maxVertsPerPoly, *r.polyMesh)) {
    Fail(error, "cannot build the polygon mesh");
    return nullptr;
  }
  r.detail = rcAllocPolyMeshDetail();
  // The compact height field is still needed here: the detail mesh takes its surface heights from
  // it.
  if (!r.detail || !rcBuildPolyMeshDetail(&ctx, *r.polyMesh, *r.compact, cfg.detailSampleDist,
                                          cfg.detailSampleMaxError, *r.detail)) {
    Fail(error, "cannot build the detail mesh");
    return nullptr;
  }
  // The stages can succeed without producing a polygon, for instance when the ground is too steep
  // or too narrow for the agent.
  if (r.polyMesh->npolys == 0) {
    Fail(error, "the geometry has no walkable surface for this agent");
    return nullptr;
  }
  // Detour's filters skip polygons whose flags are 0, so every walkable polygon gets the walk flag.
  for (int i = 0; i < r.polyMesh->npolys; ++i) {
    r.polyMesh->flags[i] = r.polyMesh->areas[i] == RC_WALKABLE_AREA ? kWalkFlag : 0;
  }

  dtNavMeshCreateParams params;
  // Zeroing leaves the fields not set below at 0, among them the off-mesh connections and the
  // tile's position.
  std::memset(&params, 0, sizeof(params));
  params.verts = r.polyMesh->verts;
  params.vertCount = r.polyMesh->nverts;
  params.polys = r.polyMesh->polys;
  params.polyAreas = r.polyMesh->areas;
  params.polyFlags = r.polyMesh->flags;
  params.polyCount = r.polyMesh->npolys;
  params.nvp = r.polyMesh->nvp;
  params.detailMeshes = r.detail->meshes;
  params.detailVerts = r.detail->verts;
  params.detailVertsCount = r.detail->nverts;
  params.detailTris = r.detail->tris;
  params.detailTriCount = r.detail->ntris;
  // These three are in world units, unlike the fields of the same names in cfg, which count cells.
  params.walkableHeight = s.agentHeight;
  params.walkableRadius = s.agentRadius;
  params.walkableClimb = s.agentMaxClimb;
  rcVcopy(params.bmin, r.polyMesh->bmin);
  rcVcopy(params.bmax, r.polyMesh->bmax);
  params.cs = cfg.cs;
  params.ch = cfg.ch;
  params.buildBvTree = true;

  unsigned char* data = nullptr;
  int dataSize = 0;
  if (!dtCreateNavMeshData(&params, &data, &dataSize)) {
    Fail(error, "cannot create the navigation data");
    return nullptr;
  }
  std::shared_ptr<NavMesh> out(new NavMesh());
  out->settings_ = s;
  out->impl_->mesh = dtAllocNavMesh();
  // With DT_TILE_FREE_DATA the mesh takes over data once init succeeds and frees it with the tile.
  if (!out->impl_->mesh || dtStatusFailed(out->impl_->mesh->init(data, dataSize, DT_TILE_FREE_DATA))) {
    dtFree(data);  // init did not take ownership
    Fail(error, "cannot initialise the navigation mesh");
    return nullptr;
  }
  out->impl_->query = dtAllocNavMeshQuery();
  if (!out->impl_->query || dtStatusFailed(out->impl_->query->init(out->impl_->mesh, kMaxSearchNodes))) {
    Fail(error, "cannot initialise the navigation query");
    return nullptr;
  }
  out->boundsMin_ = FromDt(r.polyMesh->bmin);
  out->boundsMax_ = FromDt(r.polyMesh->bmax);
  // Half sizes of the box in which CalculatePath looks for the polygon nearest to an end point. A
  // radius of 0.8 and a height of 3 give (1.6, 3, 1.6); a small agent still gets at least 1
  // sideways and 2 up and down.
  out->queryExtents_ = Vec3(std::max(1.f, s.agentRadius * 2.f), std::max(2.f, s.agentHeight),
                            std::max(1.f, s.agentRadius * 2.f));
  return out;
}

bool NavMesh::SamplePosition(const Vec3& source, float maxDistance, NavMeshHit& hit) const {
  // Reset first, so a failed call does not leave an earlier result in hit.
  hit = NavMeshHit{};
  if (!(maxDistance >= 0.f) || !Finite(source)) return false;
  float center[3], extents[3] = {maxDistance, maxDistance, maxDistance}, nearest[3];
  ToDt(source, center);
  dtPolyRef ref = 0;
  // Detour reports success even when the box holds no polygon, leaving ref at 0, so both have to
  // be checked.
  if (dtStatusFailed(impl_->query->findNearestPoly(center, extents, &impl_->filter, &ref, nearest)) || !ref) {
    return false;
  }
  const Vec3 p = FromDt(nearest);
  const float d = engine::Distance(p, source);
  // The search covers a box, whose corners lie beyond maxDistance: with a limit of 1, a point 0.9
  // away on both x and z is about 1.27 off and is refused.
  if (d > maxDistance) return false;
  hit.hit = true;
  hit.position = p;
  hit.distance = d;
  return true;
}

// Snaps both ends to the mesh, finds the chain of polygons between them and pulls it tight into
// corners. Failures return a default NavPath without corners. The search works in the node pool of
// the mesh's one query object, so calls on the same mesh must not overlap in time.
NavPath NavMesh::CalculatePath(const Vec3& from, const Vec3& to) const {
  NavPath out;
  if (!Finite(from) || !Finite(to)) return out;
  float a[3], b[3], ext[3], startPos[3], endPos[3];
  ToDt(from, a);
  ToDt(to, b);
  ToDt(queryExtents_, ext);
  dtPolyRef startRef = 0, endRef = 0;
  dtNavMeshQuery& q = *impl_->query;
  if (dtStatusFailed(q.findNearestPoly(a, ext, &impl_->filter, &startRef, startPos)) || !startRef) return out;
  if (dtStatusFailed(q.findNearestPoly(b, ext, &impl_->filter, &endRef, endPos)) || !endRef) return out;
  dtPolyRef polys[kMaxPathPolys];
  int count = 0;
  if (dtStatusFailed(
          q.findPath(startRef, endRef, startPos, endPos, &impl_->filter, polys, &count, kMaxPathPolys)) ||
      count == 0) {
    return out;
  }
  // When the goal cannot be reached, findPath still succeeds and ends at the polygon it found
  // closest to it, so the last polygon tells the two cases apart.
  const bool partial = polys[count - 1] != endRef;
  // Moves the end onto the last polygon reached, as the corner search needs an end point that
  // belongs to the chain.
  if (partial) q.closestPointOnPoly(polys[count - 1], endPos, endPos, nullptr);
  float straight[kMaxPathPolys * 3];
  int straightCount = 0;
  if (dtStatusFailed(q.findStraightPath(startPos, endPos, polys, count, straight, nullptr, nullptr,
                                        &straightCount, kMaxPathPolys))) {
    return out;
  }
  // Set only now that each step has succeeded, so the earlier returns leave the default status.
  out.status = partial ? PathStatus::Partial : PathStatus::Complete;
  for (int i = 0; i < straightCount; ++i) out.corners.push_back(FromDt(&straight[i * 3]));
  return out;
}

int NavMesh::polygonCount() const {
  const dtNavMesh* m = impl_->mesh;
  int n = 0;
  for (int i = 0; i < m->getMaxTiles(); ++i) {
    const dtMeshTile* t = m->getTile(i);
    // Tile slots without a header are empty and are passed over.
    if (t && t->header) n += t->header->polyCount;
  }
  return n;
}

}  // namespace nav
