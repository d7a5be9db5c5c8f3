#include "sandbox/saving/map_record.h"

#include <unordered_set>

#include "engine/core/json.h"
#include "engine/game.h"
#include "engine/scene/container.h"
#include "engine/scene/scenes.h"
#include "sandbox/creatures/mob_basic_behavior.h"
#include "sandbox/world/mobs_controller.h"
#include "sandbox/world/references.h"

namespace rubble {
namespace {

Failure NoSaves(std::string_view scene) { return {fmt::format("\"{}\" is not a map that takes saves", scene)}; }

/// A single number that is not finite would make the whole map unwritable.
bool HasFinitePose(const Object& object) {
    return IsFinite(object.position()) && IsFinite(object.eulerAngles()) && IsFinite(object.localScale());
}

/// Adds a record for each object that still exists, with its name and pose. `describe` fills in the rest.
template <class Record, class Describe>
void Capture(const MobsController::List& objects, std::vector<Record>& records, Describe describe) {
    for (const Ref<Object>& object : objects) {
        if (!object) continue;
        const std::string& name = object->name();
        if (name.size() < Object::kCopySuffix.size() || !HasFinitePose(*object)) {
            object->game().log().Warning("\"{}\" is not saved: it is no copy of a template, or is nowhere", name);
            continue;
        }
        records.push_back({TemplateNameOf(*object), object->position(), object->eulerAngles()});
        describe(*object, records.back());
    }
}

/// A creature that is hostile to all is listed on both sides, and is saved once, as an enemy.
MobsController::List PlainAllies(const MobsController& registry) {
    std::unordered_set<const Object*> enemies;
    for (const Ref<Object>& enemy : registry.enemies) enemies.insert(enemy.get());
    MobsController::List allies = registry.allies;
    std::erase_if(allies, [&](const Ref<Object>& ally) { return enemies.contains(ally.get()); });
    return allies;
}

void DescribeCreature(const Object& creature, MapRecord::Mob& record) {
    const auto behavior = creature.Get<MobBasicBehavior>();
    record.mob_loc_size = creature.localScale();
    record.is_virused = behavior && behavior->isVirused;
}

void DescribeVehicle(const Object& vehicle, MapRecord::Vehicle& record) {
    if (const auto blocks = vehicle.Get<VoxelCarBlocksBuildedManager>()) {
        record.car_blocks_manager = blocks->ReturnCarBlocksManager();
    }
}

void DescribePortal(const Object& portal, MapRecord::PortalData& record) {
    record.portal_loc_size = portal.localScale();
    record.portalType = portal.Get<Portal>()->portalType;
}

}  // namespace

void MapRecord::SetUpVariables() {
    _opened_scene_name = _player->game().scenes().active().name();
    player_pos = _player->position();
    Capture(mob_contr->nextbots, nextbots, DescribeCreature);
    Capture(mob_contr->enemies, enemies, DescribeCreature);
    Capture(PlainAllies(*mob_contr), allies, DescribeCreature);
    Capture(mob_contr->vehicles, vehicles, DescribeVehicle);
    Capture(mob_contr->buildings, buildings, [](const Object&, Building&) {});
    Capture(mob_contr->blocks, build_blocks,
            [](const Object& block, Block& record) { record.block_loc_size = block.localScale(); });
    Capture(mob_contr->portals, portals, DescribePortal);
}

void MapRecord::Clear() { *this = {mob_contr, _player, _opened_scene_name, player_pos}; }

std::vector<Vec3*> MapRecord::positions() {
    std::vector<Vec3*> all;
    for (std::vector<Mob>* side : {&nextbots, &enemies, &allies}) {
        for (Mob& creature : *side) all.push_back(&creature.mob_pos);
    }
    for (Vehicle& vehicle : vehicles) all.push_back(&vehicle.veh_pos);
    for (Building& building : buildings) all.push_back(&building.building_pos);
    for (Block& block : build_blocks) all.push_back(&block.block_pos);
    for (PortalData& portal : portals) all.push_back(&portal.portal_pos);
    return all;
}

void MapRecord::Fields(Json& json) {
    WriteReference(json, "mob_contr", mob_contr ? Ref(mob_contr->object()) : nullptr);
    WriteReference(json, "_player", _player);
    json.Field("_opened_scene_name", _opened_scene_name);
    json.Field("player_pos", player_pos);
    json.Field("nextbots", nextbots);
    json.Field("enemies", enemies);
    json.Field("allies", allies);
    json.Field("vehicles", vehicles);
    json.Field("buildings", buildings);
    json.Field("build_blocks", build_blocks);
    json.Field("portals", portals);
}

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

bool LooksLikeMap(const std::filesystem::path& path) {
    // Enough for the members before the scene's name, however a text editor has spaced them.
    constexpr std::size_t kHead = 64 << 10;
    std::error_code failure;
    const std::uintmax_t size = std::filesystem::file_size(path, failure);
    if (failure || size > kLargestMap) return false;
    const Result<std::string> head = ReadFileHead(path, kHead);
    if (!head) return false;
    const std::size_t start = head->find_first_not_of(" \t\r\n");
    return start != head->npos && (*head)[start] == '{' && head->find("\"_opened_scene_name\"") != head->npos;
}

Result<MapFile> ReadMapFile(const std::filesystem::path& path) {
    Result<std::string> text = ReadFile(path, kLargestMap);
    if (!text) return text.failure();
    Result<MapRecord> record = FromJson<MapRecord>(*text);
    if (record && record->_opened_scene_name.empty()) record = Failure{"it names no scene"};
    if (!record) return Failure{fmt::format("{} is not a saved map ({})", path.string(), record.reason())};
    return MapFile{*std::move(text), *std::move(record)};
}

SavingMaps& SavingMaps::Of(Game& game) { return game.services().ResolveOrBind<SavingMaps>(); }

Status CheckImport(const MapRecord& record, Game& game) {
    const std::string& scene = record._opened_scene_name;
    if (game.scenes().Exists(scene) && !SavingMaps::Of(game).Has(scene)) return NoSaves(scene);
    return {};
}

Result<MapRecord> ReadLoadableMap(const std::filesystem::path& path, Game& game) {
    Result<MapFile> file = ReadMapFile(path);
    if (!file) return file.failure();
    const std::string& scene = file->record._opened_scene_name;
    if (!game.scenes().Exists(scene)) {
        return Failure{fmt::format("{} needs the map \"{}\", which this game lacks", path.string(), scene)};
    }
    if (!SavingMaps::Of(game).Has(scene)) return NoSaves(scene);
    return std::move(file->record);
}

}  // namespace rubble
