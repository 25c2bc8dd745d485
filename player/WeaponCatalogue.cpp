/*
 * Reads the weapon file into tables that share one index. FromNode walks the arsenal and special
 * weapons as a single list and adds one entry to weapons_ and one to weaponSets_ per weapon, so
 * both stay equally long; gunPrices_ covers only the arsenal part. The list getters cut
 * weaponSets_ at fixed positions, which works because FromNode insists on the exact arsenal size
 * and on the file's order.
 */
#include "player/WeaponCatalogue.h"

#include <memory>

#include "platform/engine/DataChecks.h"

namespace {

using engine::DataNode;
namespace data = engine::data;
using WeaponSet = PlayerWeapons::WeaponSet;

using FireType = PlayerWeapons::FireType;
using AimType = PlayerWeapons::AimType;

// ReadWeaponSet compares the text in the file with what BandFireType returns, so the names here
// and there must stay spelled alike.
const std::vector<std::pair<std::string, FireType>> kFireTypes = {{"MachineGun", FireType::MachineGun},
                                                                  {"Pistol", FireType::Pistol},
                                                                  {"Shotgun", FireType::Shotgun},
                                                                  {"SniperRifle", FireType::SniperRifle},
                                                                  {"Knife", FireType::Knife}};
const std::vector<std::pair<std::string, AimType>> kAimTypes = {
    {"None", AimType::None},
    {"CameraOnly", AimType::CameraOnly},
    {"CameraAndIronsights", AimType::CameraAndIronsights}};

// The fire type each band's guns use; special weapons may use any.
std::string BandFireType(const std::string& category) {
  if (category == "pistol") return "Pistol";
  if (category == "smg" || category == "rifle") return "MachineGun";
  if (category == "shotgun") return "Shotgun";
  if (category == "sniper") return "SniperRifle";
  // An empty result means no restriction; of the categories CategoryOf gives to valid indices,
  // only "special" ends here.
  return "";
}

WeaponSet ReadWeaponSet(const DataNode& n, const std::string& category) {
  data::OnlyKeys(n, {"fireType", "fireRate", "bulletsPerClip", "reserveBullets", "timeToDeploy", "reloadTime",
                     "aimType", "aimFOV", "gunID", "weaponCost", "sniper", "headDamage", "torsoDamage",
                     "limbsDamage", "fireSound", "reloadSound", "takeInSound", "scopeTexture"});
  WeaponSet s;
  s.fireType = n["fireType"].Choice(kFireTypes);
  const std::string band = BandFireType(category);
  // Choice has already dealt with the name itself, so this catches a known type in the wrong band:
  // weapon 16 is a shotgun and fails with "Pistol".
  if (!band.empty() && n["fireType"].String() != band)
    n["fireType"].Fail("a " + category + " fires as \"" + band + "\"");
  // Seconds between shots, unlike the fireRate of the weapon's card, which WeaponStats reads as
  // shots per second.
  s.fireRate = n["fireRate"].Float(0.01f, 10.f);
  s.bulletsPerClip = n["bulletsPerClip"].Int(1, 1000);
  s.reserveBullets = n["reserveBullets"].Int(0, 10000);
  s.timeToDeploy = n["timeToDeploy"].Float(0.f, 10.f);
  s.reloadTime = n["reloadTime"].Float(0.f, 30.f);
  s.aimType = n["aimType"].Choice(kAimTypes);
  // The default field of view is the upper limit, so aiming can narrow the view or keep it but not
  // widen it.
  s.aimFOV = n["aimFOV"].Float(1.f, PlayerWeapons::kDefaultFOV);
  s.gunID = n["gunID"].Int(0, 999);
  s.weaponCost = n["weaponCost"].Int(0, 10000000);
  s.sniper = n["sniper"].Int(0, 1);
  s.headDamage = n["headDamage"].Int(0, 1000000);
  s.torsoDamage = n["torsoDamage"].Int(0, 1000000);
  s.limbsDamage = n["limbsDamage"].Int(0, 1000000);
  s.fireSound = n["fireSound"].String();
  s.reloadSound = n["reloadSound"].String();
  s.takeInSound = n["takeInSound"].String();
  s.scopeTexture = n.StringOr("scopeTexture", "");
  return s;
}

}  // namespace

// Each test relies on the ones before it, so only upper bounds appear: 9 is "smg", 10 is "rifle",
// 17 is "shotgun", 20 is "sniper" and 21 is "special". A negative index gives an empty string.
// Moving a bound changes which category FromNode demands at that position.
std::string WeaponCatalogue::CategoryOf(int weaponIndex) {
  if (weaponIndex < 0) return "";
  if (weaponIndex < 5) return "pistol";
  if (weaponIndex < 10) return "smg";
  if (weaponIndex < 15) return "rifle";
  if (weaponIndex < 18) return "shotgun";
  if (weaponIndex < kArsenalWeapons) return "sniper";
  return "special";
}

WeaponCatalogue WeaponCatalogue::Load(const std::string& path) {
  return FromNode(engine::DataFile::Load(path).root());
}

WeaponCatalogue WeaponCatalogue::Parse(const std::string& text, const std::string& name) {
  return FromNode(engine::DataFile::Parse(text, name).root());
}

WeaponCatalogue WeaponCatalogue::FromNode(const DataNode& root) {
  data::OnlyKeys(root, {"weapons", "specialWeapons", "armor"});
  WeaponCatalogue c;
  const DataNode weapons = root["weapons"];
  // An exact count, not a limit: the special weapons start right after the arsenal, and the list
  // getters cut there.
  if (weapons.size() != static_cast<std::size_t>(kArsenalWeapons))
    weapons.Fail("must hold the 21 arsenal weapons");
  const DataNode special = root["specialWeapons"];
  if (special.size() == 0 || special.size() > 10) special.Fail("must hold 1 to 10 special weapons");

  // Joining both lists gives one running index, so the first special weapon gets 21 and, with at
  // most ten of them, the last possible index is 30.
  std::vector<DataNode> entries = weapons.Items();
  for (const DataNode& s : special.Items()) entries.push_back(s);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const DataNode& n = entries[i];
    const bool arsenal = i < static_cast<std::size_t>(kArsenalWeapons);
    if (arsenal) {
      data::OnlyKeys(n, {"index", "name", "category", "price", "level", "rentCount", "damage", "fireRate",
                         "moveSpeed", "capacity", "maxCapacity", "reloadTime", "skills", "upgradeCost",
                         "upgradeChance", "upgradeDamage", "weaponSet"});
    } else {
      // Special weapons are not sold or rented, so "price" and "rentCount" are refused here.
      data::OnlyKeys(n, {"index", "name", "category", "level", "damage", "fireRate", "moveSpeed", "capacity",
                         "maxCapacity", "reloadTime", "skills", "upgradeCost", "upgradeChance",
                         "upgradeDamage", "weaponSet"});
    }
    const int index = static_cast<int>(i);
    // The written index must match the position, so an entry moved or inserted without renumbering
    // fails instead of silently shifting the weapons after it.
    if (n["index"].Int() != index)
      n["index"].Fail("must be " + std::to_string(index) + " (weapons are listed in index order)");
    const std::string category = CategoryOf(index);
    if (n["category"].String() != category) {
      n["category"].Fail("weapon " + std::to_string(index) + " belongs to the \"" + category + "\" band");
    }
    WeaponStats w = WeaponStats::FromWeaponNode(n);
    // Compares with the weapons read so far, so every pair is covered once; it has to run before
    // this weapon is added.
    for (const WeaponStats& other : c.weapons_) {
      if (other.name == w.name) n["name"].Fail("\"" + w.name + "\" is used by another weapon");
    }
    // gunPrices_ ends at index 20. Code holding an index that may be a special weapon must check
    // it before looking up a price.
    if (arsenal) c.gunPrices_.push_back(n["price"].Int(0, 100000000));
    c.weaponSets_.push_back(ReadWeaponSet(n["weaponSet"], category));
    // Moved from last, because the name check above still needs w.
    c.weapons_.push_back(std::move(w));
  }
  c.armor_ = WeaponStats::FromArmorNode(root["armor"]);
  return c;
}

const WeaponCatalogue& WeaponCatalogue::Shipped() {
  // One catalogue per thread, kept until the thread ends; pointers from Find into it must not
  // outlive that.
  thread_local std::unique_ptr<WeaponCatalogue> shipped;
  if (!shipped) shipped = std::make_unique<WeaponCatalogue>(Load(engine::DataPath("weapons.json")));
  return *shipped;
}

std::vector<PlayerWeapons::WeaponSet> WeaponCatalogue::SecondaryWeaponSets() const {
  // Returns copies of weapons 0 to 4. This and the next two getters need a catalogue filled by
  // FromNode, since on an empty one the iterators would pass the end.
  return {weaponSets_.begin(), weaponSets_.begin() + kPistols};
}

std::vector<PlayerWeapons::WeaponSet> WeaponCatalogue::PrimaryWeaponSets() const {
  // Position 0 here is weapon 5 and position 15 is weapon 20, so add kPistols to get back to the
  // weapon index.
  return {weaponSets_.begin() + kPistols, weaponSets_.begin() + kArsenalWeapons};
}

std::vector<PlayerWeapons::WeaponSet> WeaponCatalogue::SpecialWeaponSets() const {
  return {weaponSets_.begin() + kArsenalWeapons, weaponSets_.end()};
}

// The pointer refers into this catalogue's own vector, so it is valid only as long as the
// catalogue is.
const WeaponStats* WeaponCatalogue::Find(int weaponIndex) const {
  if (weaponIndex < 0 || static_cast<std::size_t>(weaponIndex) >= weapons_.size()) return nullptr;
  return &weapons_[static_cast<std::size_t>(weaponIndex)];
}

const PlayerWeapons::WeaponSet* WeaponCatalogue::FindWeaponSet(int weaponIndex) const {
  if (weaponIndex < 0 || static_cast<std::size_t>(weaponIndex) >= weaponSets_.size()) return nullptr;
  return &weaponSets_[static_cast<std::size_t>(weaponIndex)];
}
