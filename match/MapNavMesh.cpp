/*
 * Gathers a map's navigation geometry into one triangle source and builds the mesh from it.
 */
#include "match/MapNavMesh.h"

nav::NavMeshSource MapNavMesh::Source(const MapData& map) {
  nav::NavMeshSource source;
  for (const MapGeometry& g : map.geometry) {
    if (!g.navigation) continue;
    if (g.shape == MapGeometry::Shape::Box) {
      source.AddBox(g.pose.position, g.size, g.pose.rotation());
      continue;
    }
    nav::NavMeshSource mesh;
    // WorldVertices already applies the pose, so it must not be applied again.
    mesh.vertices = g.WorldVertices();
    mesh.triangles = g.triangles;
    source.Append(mesh);
  }
  return source;
}

std::shared_ptr<nav::NavMesh> MapNavMesh::Build(const MapData& map, std::string* error) {
  std::string why;
  auto mesh = nav::NavMesh::Build(Source(map), nav::NavBuildSettings{}, &why);
  // On success `error` is left untouched.
  if (!mesh && error) *error = map.file + ": navigation: " + why;
  return mesh;
}
