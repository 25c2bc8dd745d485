/*
 * Builds a MapData from a JSON map file and refuses the file at the first problem. FromNode walks
 * the root's members, and the Read helpers turn each entry into a checked struct. Validate comes
 * last, for the rules that span several members. Errors are raised on the node at fault, so the
 * message can point to the place in the file.
 */
#include "match/MapData.h"

#include <algorithm>

#include "match/MapObjectKinds.h"
#include "platform/engine/DataChecks.h"

namespace {

using engine::DataNode;
namespace data = engine::data;

// A mode added here is accepted by the loader at once; if it needs spawn points, Validate needs a
// rule for it too, as "TDM" and "FFA" have.
const std::vector<std::string> kModes = {"TDM", "FFA", "Offline"};
// Surfaces the guns, the billboard ray and the quest objects react to; anything else is a typo.
const std::vector<std::string> kGeometryTags = {"Untagged", "Metal", "Wood", "Tas", "Gorev", "Reklam"};
// The error texts below spell these limits out as plain numbers, so a changed limit needs its text
// changed as well.
constexpr std::size_t kMaxGeometry = 4096;
constexpr std::size_t kMaxMeshVertices = 65535;
constexpr std::size_t kMaxVolumes = 64;
constexpr std::size_t kMaxObjects = 1024;

// The rotation is optional and keeps MapPose's default when left out; the position is read without
// such a test. Unknown keys are not checked here but in ReadPoseMember.
MapPose ReadPose(const DataNode& n) {
  MapPose p;
  p.position = data::Position(n["position"]);
  if (n.Has("rotation")) p.euler = data::Euler(n["rotation"]);
  return p;
}

MapPose ReadPoseMember(const DataNode& n) {
  // Refuses a misspelt key such as "rotaton", which ReadPose alone would pass over, leaving the
  // rotation at its default.
  data::OnlyKeys(n, {"position", "rotation"});
  return ReadPose(n);
}

MapVolume ReadVolume(const DataNode& n, const std::string& defaultName) {
  data::OnlyKeys(n, {"name", "center", "size", "rotation"});
  MapVolume v;
  v.name = n.Has("name") ? data::Name(n["name"]) : defaultName;
  v.pose.position = data::Position(n["center"]);
  if (n.Has("rotation")) v.pose.euler = data::Euler(n["rotation"]);
  v.size = data::Size(n["size"]);
  return v;
}

std::vector<MapVolume> ReadVolumes(const DataNode& root, const std::string& key,
                                   const std::string& baseName) {
  std::vector<MapVolume> out;
  // A missing list means the map has no such volumes and is not an error.
  if (!root.Has(key)) return out;
  const DataNode list = root[key];
  if (list.size() > kMaxVolumes) list.Fail("holds more than 64 volumes");
  for (std::size_t i = 0; i < list.size(); ++i) {
    // The default name uses the position in the list, counting named entries too: an unnamed third
    // ladder becomes "Ladder 2".
    out.push_back(ReadVolume(list[i], baseName + " " + std::to_string(i)));
  }
  return out;
}

MapGeometry ReadGeometry(const DataNode& n, std::size_t index) {
  data::OnlyKeys(n, {"name", "box", "mesh", "tag", "layer", "navigation"});
  MapGeometry g;
  g.name = n.Has("name") ? data::Name(n["name"]) : "Geometry " + std::to_string(index);
  if (n.Has("tag")) g.tag = n["tag"].String(kGeometryTags);
  g.layer = n.IntOr("layer", 0);
  // The line above already stored the value; this second read is there only for its range check,
  // and its result is dropped.
  if (n.Has("layer")) n["layer"].Int(0, 31);
  g.navigation = n.BoolOr("navigation", true);
  // The two answers are equal when both shapes are given or neither is, so one comparison catches
  // both mistakes.
  if (n.Has("box") == n.Has("mesh")) n.Fail("needs exactly one of \"box\" and \"mesh\"");
  if (n.Has("box")) {
    const DataNode b = n["box"];
    data::OnlyKeys(b, {"center", "size", "rotation"});
    g.shape = MapGeometry::Shape::Box;
    g.pose.position = data::Position(b["center"]);
    if (b.Has("rotation")) g.pose.euler = data::Euler(b["rotation"]);
    g.size = data::Size(b["size"]);
    // A box ends here with its vertices and triangles left empty; everything below is for meshes.
    return g;
  }
  const DataNode m = n["mesh"];
  data::OnlyKeys(m, {"position", "rotation", "vertices", "triangles"});
  g.shape = MapGeometry::Shape::Mesh;
  if (m.Has("position")) g.pose.position = data::Position(m["position"]);
  if (m.Has("rotation")) g.pose.euler = data::Euler(m["rotation"]);
  const DataNode verts = m["vertices"];
  if (verts.size() < 3 || verts.size() > kMaxMeshVertices) verts.Fail("must hold 3 to 65535 vertices");
  for (const DataNode& v : verts.Items()) g.vertices.push_back(data::Position(v));
  const DataNode tris = m["triangles"];
  // Zero needs its own test because 0 % 3 is also 0.
  if (tris.size() == 0 || tris.size() % 3 != 0) tris.Fail("must hold vertex indices in threes");
  // Depends on the vertices having been read first: 8 of them allow indices 0 to 7, so no triangle
  // can point past the list.
  const int last = static_cast<int>(g.vertices.size()) - 1;
  for (const DataNode& t : tris.Items()) g.triangles.push_back(t.Int(0, last));
  return g;
}

MapObject ReadObject(const DataNode& n, const std::string& file, std::size_t index) {
  data::OnlyKeys(n, {"kind", "name", "position", "rotation", "fields"});
  MapObject o;
  o.kind = n["kind"].String();
  o.name = n.Has("name") ? data::Name(n["name"]) : o.kind;
  if (n.Has("position")) o.pose.position = data::Position(n["position"]);
  if (n.Has("rotation")) o.pose.euler = data::Euler(n["rotation"]);
  if (n.Has("fields")) {
    if (!n["fields"].IsObject()) n["fields"].Fail("must be an object");
    // The fields are kept as JSON text because their shape depends on the object's kind.
    o.fieldsJson = n["fields"].json();
  }
  o.file = file;
  o.path = "objects[" + std::to_string(index) + "]";
  // Comes after the file and path are set, so the check receives a complete object. The path of
  // the fourth entry is "objects[3]".
  MapObjectKinds::CheckObject(o, n);
  return o;
}

}  // namespace

// Rotates each point about the piece's own origin first and then moves it by the position; the
// other order would swing the piece around the world's origin.
std::vector<engine::Vec3> MapGeometry::WorldVertices() const {
  std::vector<engine::Vec3> out;
  const engine::Quat q = pose.rotation();
  if (shape == Shape::Mesh) {
    for (const engine::Vec3& v : vertices) out.push_back(pose.position + q * v);
    return out;
  }
  const engine::Vec3 h = size * 0.5f;
  for (int i = 0; i < 8; ++i) {
    // The three low bits of i choose the sign on x, y and z, which gives the eight corners. For a
    // size of (2, 4, 6), h is (1, 2, 3), and i = 5 sets bits 0 and 2, giving (1, -2, 3).
    const engine::Vec3 c((i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z);
    out.push_back(pose.position + q * c);
  }
  return out;
}

bool MapData::SupportsMode(const std::string& mode) const {
  return std::find(modes.begin(), modes.end(), mode) != modes.end();
}

// The pointers lead into this map's own objects list, so they are valid only while the map lives
// and that list is unchanged. File order is kept.
std::vector<const MapObject*> MapData::ObjectsOfKind(const std::string& kind) const {
  std::vector<const MapObject*> out;
  for (const MapObject& o : objects) {
    if (o.kind == kind) out.push_back(&o);
  }
  return out;
}

MapData MapData::Load(const std::string& path) {
  return FromNode(engine::DataFile::Load(path).root());
}

MapData MapData::Parse(const std::string& text, const std::string& name) {
  return FromNode(engine::DataFile::Parse(text, name).root());
}

MapData MapData::FromNode(const DataNode& root) {
  data::OnlyKeys(root, {"MapName", "buildIndex", "online", "modes", "welcomeCamera", "geometry",
                        "spawnPointsA", "spawnPointsB", "buySpots", "ladders", "water", "objects"});
  MapData m;
  m.file = root.file();
  m.MapName = data::Name(root["MapName"]);
  m.buildIndex = root["buildIndex"].Int(2, 999);
  m.online = root.BoolOr("online", false);

  const DataNode modes = root["modes"];
  if (modes.size() == 0) modes.Fail("must name at least one mode");
  for (const DataNode& mode : modes.Items()) {
    const std::string s = mode.String(kModes);
    // Asks the map while its mode list is still being filled, so it sees just the modes read so
    // far, and the second mention is the one reported.
    if (m.SupportsMode(s)) mode.Fail("\"" + s + "\" is listed twice");
    m.modes.push_back(s);
  }
  m.welcomeCamera = ReadPoseMember(root["welcomeCamera"]);

  const DataNode geometry = root["geometry"];
  if (geometry.size() == 0 || geometry.size() > kMaxGeometry) geometry.Fail("must hold 1 to 4096 pieces");
  for (std::size_t i = 0; i < geometry.size(); ++i) m.geometry.push_back(ReadGeometry(geometry[i], i));

  for (const char* key : {"spawnPointsA", "spawnPointsB"}) {
    const DataNode list = root[key];
    if (list.size() > static_cast<std::size_t>(kMaxSpawnPoints)) list.Fail("holds more than 16 spawn points");
    // The key is made a std::string because comparing two const char* with == would compare
    // addresses, not text.
    auto& out = std::string(key) == "spawnPointsA" ? m.spawnPointsA : m.spawnPointsB;
    for (const DataNode& p : list.Items()) out.push_back(ReadPoseMember(p));
  }
  m.buySpots = ReadVolumes(root, "buySpots", "BuySpot");
  m.ladders = ReadVolumes(root, "ladders", "Ladder");
  m.water = ReadVolumes(root, "water", "Water");

  if (root.Has("objects")) {
    const DataNode objects = root["objects"];
    if (objects.size() > kMaxObjects) objects.Fail("holds more than 1024 objects");
    for (std::size_t i = 0; i < objects.size(); ++i) m.objects.push_back(ReadObject(objects[i], m.file, i));
  }
  // Must stay after all the reads, since the rules look at the modes, both spawn lists and the
  // objects together.
  m.Validate(root);
  return m;
}

void MapData::Validate(const DataNode& root) const {
  if (SupportsMode("TDM")) {
    if (spawnPointsA.empty()) root["spawnPointsA"].Fail("\"TDM\" needs at least one spawn point for team A");
    if (spawnPointsB.empty()) root["spawnPointsB"].Fail("\"TDM\" needs at least one spawn point for team B");
  }
  // Counts both lists together, so one point in each is enough, and so are two in one list. A map
  // that also names "TDM" must still pass the stricter test above.
  if (SupportsMode("FFA") && spawnPointsA.size() + spawnPointsB.size() < 2) {
    root["spawnPointsA"].Fail("\"FFA\" needs at least two spawn points in all");
  }
  // The objects member is optional, so the root stands in as the node to report on, and CheckMap
  // also runs for a map without objects.
  const DataNode objects = root.Has("objects") ? root["objects"] : root;
  MapObjectKinds::CheckMap(*this, objects);
}
