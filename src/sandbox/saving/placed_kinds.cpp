/*
 * Describes, for each kind of object that a map save holds, how it is captured and how it is made
 * again. A kind is a constant that names its registry list, its records, the fields for name and
 * position, the template lists that can answer a name, and a rebuild function. Capture goes
 * through `listed` and `describe`; a rebuild hands a record to `rebuild`, which has MapRebuild
 * make the objects and then restores state such as a virus, attached blocks or a portal link.
 * LackingTemplates searches the same template lists, so `templates` and `rebuild` have to agree.
 */
#include "sandbox/saving/placed_kinds.h"

#include <algorithm>
#include <set>
#include <unordered_set>

#include "engine/core/json.h"
#include "sandbox/creatures/mob_basic_behavior.h"
#include "sandbox/props/props.h"
#include "sandbox/saving/map_rebuild.h"
#include "sandbox/weapons/syringe.h"

namespace rubble {
namespace {

using List = MobsController::List;
using Mob = MapRecord::Mob;

/// A vehicle drops onto its wheels, instead of starting with them in the ground.
constexpr float kVehicleLift = 0.7f;

// Creatures: nextbots, enemies and allies. A virused creature is saved on the side that it is listed on, and made
// from a template of the other side, which the virus then turns.

/// A creature that is hostile to all is listed on both sides, and is saved once, as an enemy.
List PlainAllies(const MobsController& registry) {
    // Matching is by object address, not by name: two creatures of one template are different
    // objects, and a name match would drop allies that are not listed as enemies. The erasing is
    // done on a copy, so the registry keeps both entries.
    std::unordered_set<const Object*> enemies;
    for (const Ref<Object>& enemy : registry.enemies) enemies.insert(enemy.get());
    List allies = registry.allies;
    std::erase_if(allies, [&](const Ref<Object>& ally) { return enemies.contains(ally.get()); });
    return allies;
}

// Fills only what is special to creatures. One without a MobBasicBehavior is recorded as not
// virused.
void DescribeCreature(const Object& creature, Mob& record) {
    const auto behavior = creature.Get<MobBasicBehavior>();
    record.mob_loc_size = creature.localScale();
    record.is_virused = behavior && behavior->isVirused;
}

// Templates to make from and the registry list that goes with them, kept together so that choosing
// a side switches both at once. Both are references, so the catalogue and the registry must
// outlive it.
struct Side {
    const List& templates;
    List& listed;
};

// Returns what was made, so that the caller can finish it. Callers loop over the result, and an
// empty one simply leaves them nothing to do.
List MakeCreatures(MapRebuild& rebuild, const Mob& record, Side side) {
    const SavedObject saved{record.mob_name, record.mob_pos, record.mob_rot, record.mob_loc_size};
    return rebuild.MakeOrFallBack(saved, side.templates, side.listed);
}

// For a virused enemy record named "A": if the allies have a template "A", it is made as an ally
// and then turned. If only the enemies have one, it is made as an enemy and just marked. If
// neither side has one, the second test still picks the other side, so what the reserve list
// supplies is turned as well.
void MakeOnSide(MapRebuild& rebuild, const Mob& record, Side own, Side other) {
    // The virus can mark a creature without turning it, and then the template is of its own side.
    const bool changedSides = record.is_virused && (!Named(other.templates, record.mob_name).empty() ||
                                                    Named(own.templates, record.mob_name).empty());
    for (const Ref<Object>& creature : MakeCreatures(rebuild, record, changedSides ? other : own)) {
        if (changedSides) {
            rebuild.saver.syringe_for_virus_change->SetVirusToMob(*creature);
        } else if (record.is_virused) {
            // Setting the flag alone leaves the creature on its own side, and DescribeCreature
            // reads it back at the next save.
            creature->Get<MobBasicBehavior>()->isVirused = true;
        }
    }
}

using Templates = std::vector<const List*>;

/// The catalogue's list at `list`, and the reserve list that the rebuild falls back to.
template <List MobsForSpawnScript::*list>
Templates WithReserve(const JsonSaveLoadController& saver) {
    // Pointers are returned instead of copies, so the result is good only while the catalogue
    // lives and its lists stay where they are.
    const MobsForSpawnScript& catalogue = *saver.mobs_for_spawn_script;
    return {&(catalogue.*list), &catalogue.reserve_list_of_objcs};
}

/// A virused creature may be made from a template of either side.
Templates EitherSide(const JsonSaveLoadController& saver) {
    const MobsForSpawnScript& catalogue = *saver.mobs_for_spawn_script;
    return {&catalogue.enemies, &catalogue.allies, &catalogue.reserve_list_of_objcs};
}

Side Enemies(MapRebuild& rebuild) { return {rebuild.catalogue.enemies, rebuild.registry.enemies}; }
Side Allies(MapRebuild& rebuild) { return {rebuild.catalogue.allies, rebuild.registry.allies}; }

const PlacedKind<Mob> kNextbots{
    .field = "nextbots",
    .records = &MapRecord::nextbots,
    .listed = [](const MobsController& registry) { return registry.nextbots; },
    .describe = DescribeCreature,
    .name = &Mob::mob_name,
    .position = &Mob::mob_pos,
    .templates = WithReserve<&MobsForSpawnScript::nextbots>,
    .rebuild =
        [](MapRebuild& rebuild, const Mob& record) {
            MakeCreatures(rebuild, record, {rebuild.catalogue.nextbots, rebuild.registry.nextbots});
        }};

const PlacedKind<Mob> kEnemies{
    .field = "enemies",
    .records = &MapRecord::enemies,
    .listed = [](const MobsController& registry) { return registry.enemies; },
    .describe = DescribeCreature,
    .name = &Mob::mob_name,
    .position = &Mob::mob_pos,
    .templates = EitherSide,
    .rebuild = [](MapRebuild& rebuild,
                  const Mob& record) { MakeOnSide(rebuild, record, Enemies(rebuild), Allies(rebuild)); }};

const PlacedKind<Mob> kAllies{.field = "allies",
                              .records = &MapRecord::allies,
                              .listed = PlainAllies,
                              .describe = DescribeCreature,
                              .name = &Mob::mob_name,
                              .position = &Mob::mob_pos,
                              .templates = EitherSide,
                              .rebuild = [](MapRebuild& rebuild, const Mob& record) {
                                  // The sides are swapped against `kEnemies`: a virused ally whose
                                  // name belongs to an enemy template is first made as an enemy,
                                  // and the virus then turns it.
                                  MakeOnSide(rebuild, record, Allies(rebuild), Enemies(rebuild));
                              }};

// Vehicles, with the blocks that the car builder put on them. The map's own vehicles are saved as well.

const PlacedKind<MapRecord::Vehicle> kVehicles{
    .field = "vehicles",
    .records = &MapRecord::vehicles,
    .listed = [](const MobsController& registry) { return registry.vehicles; },
    .describe =
        [](const Object& vehicle, MapRecord::Vehicle& record) {
            // A vehicle without this manager leaves the record's block data at its default, and
            // the rebuild skips the blocks of such a vehicle too.
            if (const auto blocks = vehicle.Get<VoxelCarBlocksBuildedManager>()) {
                record.car_blocks_manager = blocks->ReturnCarBlocksManager();
            }
        },
    .name = &MapRecord::Vehicle::veh_name,
    .position = &MapRecord::Vehicle::veh_pos,
    .templates = [](const JsonSaveLoadController& saver) { return Templates{&saver.mobs_for_spawn_script->vehicles}; },
    .rebuild =
        [](MapRebuild& rebuild, const MapRecord::Vehicle& record) {
            // The lift is added at rebuild only, so the record keeps the captured position: a
            // vehicle saved at height 2 is asked for at 2.7.
            const SavedObject saved{record.veh_name, record.veh_pos + kUp * kVehicleLift, record.veh_rot};
            // Calls `Make` and not `MakeOrFallBack`, as the reserve list plays no part for
            // vehicles. That is why `templates` above gives a single list.
            const List made =
                rebuild.Make(saved, Named(rebuild.catalogue.vehicles, saved.name), rebuild.registry.vehicles);
            for (const Ref<Object>& vehicle : made) {
                const auto blocks = vehicle->Get<VoxelCarBlocksBuildedManager>();
                if (!blocks) continue;
                // Blocks can be attached only once the vehicle exists. They go on in their
                // recorded order, looked up in the car builder's catalogue and not in the block
                // builder's.
                for (const Car_Block& block : record.car_blocks_manager.added_blocks) {
                    blocks->AttachBlock(block, rebuild.saver.car_build_blocks, rebuild.saver.multicolor_block_init);
                }
            }
        }};

// Buildings, with the props and planted mines. A prop is made from the template of its preview, and stops being one.

const PlacedKind<MapRecord::Building> kBuildings{
    .field = "buildings",
    .records = &MapRecord::buildings,
    .listed = [](const MobsController& registry) { return registry.buildings; },
    .describe = [](const Object&, MapRecord::Building&) {},
    .name = &MapRecord::Building::building_name,
    .position = &MapRecord::Building::building_pos,
    .templates = WithReserve<&MobsForSpawnScript::buildings>,
    .rebuild =
        [](MapRebuild& rebuild, const MapRecord::Building& record) {
            // The record holds no scale for a building, so the default of SavedObject stands.
            const SavedObject saved{record.building_name, record.building_pos, record.building_rot};
            for (const Ref<Object>& building :
                 rebuild.MakeOrFallBack(saved, rebuild.catalogue.buildings, rebuild.registry.buildings)) {
                if (const auto preview = building->Get<PropTemplateScript>()) preview->SetThatItIsntTemplate();
            }
        }};

// The block builder's blocks, made from its catalogue.

const PlacedKind<MapRecord::Block> kBlocks{
    .field = "build_blocks",
    .records = &MapRecord::build_blocks,
    .listed = [](const MobsController& registry) { return registry.blocks; },
    .describe = [](const Object& block, MapRecord::Block& record) { record.block_loc_size = block.localScale(); },
    .name = &MapRecord::Block::block_name,
    .position = &MapRecord::Block::block_pos,
    .templates =
        [](const JsonSaveLoadController& saver) {
            // These blocks come from the saver's own `build_blocks`, which its OnStart fills from
            // the builder weapon. Before that the list is not ready, and names would seem to have
            // no template.
            return Templates{&saver.build_blocks, &saver.mobs_for_spawn_script->reserve_list_of_objcs};
        },
    .rebuild =
        [](MapRebuild& rebuild, const MapRecord::Block& record) {
            rebuild.MakeOrFallBack({record.block_name, record.block_pos, record.block_rot, record.block_loc_size},
                                   rebuild.saver.build_blocks, rebuild.registry.blocks);
        },
    .logsCount = true};

// Portals: each exit is linked to the portal made before it.

const PlacedKind<MapRecord::PortalData> kPortals{
    .field = "portals",
    .records = &MapRecord::portals,
    .listed = [](const MobsController& registry) { return registry.portals; },
    .describe =
        [](const Object& portal, MapRecord::PortalData& record) {
            record.portal_loc_size = portal.localScale();
            record.portalType = portal.Get<Portal>()->portalType;
        },
    .name = &MapRecord::PortalData::portal_name,
    .position = &MapRecord::PortalData::portal_pos,
    .templates = WithReserve<&MobsForSpawnScript::portals>,
    .rebuild =
        [](MapRebuild& rebuild, const MapRecord::PortalData& record) {
            // The order of the records decides the links. With entry A, exit B, entry C, exit D, B
            // is linked to A and D to C. An exit that comes first finds no `lastPortal` and stays
            // unlinked.
            const bool isExit = record.portalType == Portal::PortalType::Exit;
            const SavedObject saved{record.portal_name, record.portal_pos, record.portal_rot, record.portal_loc_size};
            for (const Ref<Object>& made :
                 rebuild.MakeOrFallBack(saved, rebuild.catalogue.portals, rebuild.registry.portals)) {
                Portal& portal = *made->Get<Portal>();
                // Any recorded type other than Exit becomes Entry. The type is set before linking,
                // so LinkPortals meets a portal that already has its role.
                portal.Set(isExit ? Portal::PortalType::Exit : Portal::PortalType::Entry);
                if (isExit && rebuild.lastPortal) LinkPortals(*rebuild.lastPortal, portal);
                // Updated for entries and exits alike, so an exit that directly follows another
                // exit is linked to that exit. The value lives in the rebuild, which lets it carry
                // over from one record to the next.
                rebuild.lastPortal = portal;
            }
        }};

}  // namespace

const PlacedKinds& ThePlacedKinds() {
    static const PlacedKinds kinds{kNextbots, kEnemies, kAllies, kVehicles, kBuildings, kBlocks, kPortals};
    return kinds;
}

// Lists names in the order they are first found lacking, each once. A name is judged per kind: one
// that has a building template but no block template is still reported if a block record uses it.
std::vector<std::string> LackingTemplates(const MapRecord& record, const JsonSaveLoadController& saver) {
    std::vector<std::string> lacking;
    // The views point at the strings inside `record`, which does not change here. Views into
    // `lacking` would break when that vector grows.
    std::set<std::string_view> named;
    ForEachPlacedKind([&](const auto& kind) {
        const Templates templates = kind.templates(saver);
        std::set<std::string_view> looked;
        for (const auto& entry : record.*kind.records) {
            const std::string& name = entry.*kind.name;
            // Skips repeats within a kind, so a map with 500 blocks of one name searches the
            // templates for it once. The set is fresh for each kind, because another kind looks in
            // other lists.
            if (!looked.insert(name).second) continue;
            const auto answers = [&](const List* list) { return !Named(*list, name).empty(); };
            // The template test must come before the insert. Otherwise a name that is found for
            // one kind would already be in `named`, and its lack in a later kind would go
            // unreported.
            if (std::ranges::none_of(templates, answers) && named.insert(name).second) lacking.push_back(name);
        }
    });
    return lacking;
}

// The key strings here and in the methods below are part of the stored format: renaming one would
// cut the field off from maps that are already on disk.
void MapRecord::Mob::Fields(Json& json) {
    json.Field("mob_name", mob_name);
    json.Field("mob_pos", mob_pos);
    json.Field("mob_rot", mob_rot);
    json.Field("mob_loc_size", mob_loc_size);
    json.Field("is_virused", is_virused);
}

void MapRecord::Vehicle::Fields(Json& json) {
    json.Field("veh_name", veh_name);
    json.Field("veh_pos", veh_pos);
    json.Field("veh_rot", veh_rot);
    json.Field("car_blocks_manager", car_blocks_manager);
}

void MapRecord::Building::Fields(Json& json) {
    json.Field("building_name", building_name);
    json.Field("building_pos", building_pos);
    json.Field("building_rot", building_rot);
}

void MapRecord::Block::Fields(Json& json) {
    json.Field("block_name", block_name);
    json.Field("block_pos", block_pos);
    json.Field("block_rot", block_rot);
    json.Field("block_loc_size", block_loc_size);
}

void MapRecord::PortalData::Fields(Json& json) {
    json.Field("portal_name", portal_name);
    json.Field("portal_pos", portal_pos);
    json.Field("portal_rot", portal_rot);
    json.Field("portal_loc_size", portal_loc_size);
    json.Field("portalType", portalType);
}

}  // namespace rubble
