/*
 * Reads a random vehicle record, copies the body template that it names onto ground near the bot,
 * and attaches the recorded blocks one by one with pauses between. `builded_veh` holds the last
 * record read, while a build under way works on its own copy. The same record type serves for
 * saving: it is filled from a vehicle in the scene and written out as JSON.
 */
#include "modes/simulated_multiplayer/vehicle_building.h"

#include <fmt/core.h>

#include "engine/core/json.h"
#include "engine/core/streaming_assets.h"
#include "engine/game.h"
#include "modes/simulated_multiplayer/bot_controller.h"
#include "modes/simulated_multiplayer/bot_senses.h"
#include "sandbox/world/markers.h"
#include "sandbox/world/references.h"
#include "voxel/dynamic/dynamic_voxel_obj.h"

namespace rubble::simulated_multiplayer {
namespace {

// In seconds.
constexpr float kTimeToChooseBlock = 0.5f;
constexpr float kTimeToPlaceBlock = 1;
constexpr float kTimeToAdmire = 4;

constexpr float kFarthestPlacing = 7;
constexpr float kPlacingLift = 1.1f;
// Measured from the bot to the vehicle's body, when a block is due.
constexpr float kReach = 15;

}  // namespace

void BuildedVehicle::SetUpVariables() {
    // `vehicle` must be set by now. One without a block manager changes the name alone and leaves
    // the block list as it was.
    veh_name = TemplateNameOf(*vehicle);
    if (const auto blocks = vehicle->Get<VoxelCarBlocksBuildedManager>()) {
        car_blocks_manager = blocks->ReturnCarBlocksManager();
    }
}

void BuildedVehicle::Fields(Json& json) {
    json.Field("veh_name", veh_name);
    json.Field("car_blocks_manager", car_blocks_manager);
    // The reference may be null, so it is tested before its object is asked for.
    WriteReference(json, "mob_contr", mob_contr ? Ref(mob_contr->object()) : nullptr);
    WriteReference(json, "vehicle", vehicle);
}

float SteveCarBuildScript::LoadFileAndReturnTimeForSpawn() {
    Run(ReloadFile());
    // This relies on ReloadFile having filled `builded_veh` by the time Run returns. Ten blocks
    // give 10 * 1.5 + 4 = 19 seconds, and a failed read leaves no blocks, so just 4.
    const auto blocks = static_cast<float>(builded_veh.car_blocks_manager.added_blocks.size());
    return blocks * (kTimeToChooseBlock + kTimeToPlaceBlock) + kTimeToAdmire;
}

void SteveCarBuildScript::LoadFile() {
    if (ReadRandomFile()) Run(SpawnAndSetUpObjs(builded_veh));
}

Routine SteveCarBuildScript::ReloadFile() {
    const std::optional<std::string> text = ReadRandomFile();
    if (!text) co_return;
    game().log().Info("{}", *text);
    Routine building = SpawnAndSetUpObjs(builded_veh);
    co_await building;
}

std::optional<std::string> SteveCarBuildScript::ReadRandomFile() {
    // Emptied first, so that a failed read cannot leave the previous vehicle's blocks to be
    // counted or built.
    builded_veh = {};
    if (json_veh_paths.empty()) return std::nullopt;
    const std::string& name = game().random().Pick(json_veh_paths);
    const Result<std::string> text =
        StreamingAssets(game().assetsFolder()).Read(fmt::format("{}{}.json", kFolder, name));
    // A failure to read is carried over into the record, so one check below covers both a missing
    // file and bad JSON.
    const Result<BuildedVehicle> record = text ? FromJson<BuildedVehicle>(*text) : text.failure();
    if (!record) {
        game().log().Warning("A bot cannot build \"{}\": {}", name, record.reason());
        return std::nullopt;
    }
    builded_veh = *record;
    return *text;
}

void SteveCarBuildScript::SaveFile() const {
    const auto path = PathForName(game().dataFolder(), new_json_save_name, ".json");
    // A name that gives no path becomes a failed status, and is logged like a failed write.
    const Status saved = path ? WriteJsonFile(*path, builded_veh) : Status(path.failure());
    saved ? game().log().Info("{}", game().dataFolder().string()) : game().log().Warning("{}", saved.reason());
}

// The record is taken by value because the routine outlives its caller's statement, and another
// load may overwrite `builded_veh` during the waits.
Routine SteveCarBuildScript::SpawnAndSetUpObjs(BuildedVehicle item_to_load) {
    for (const Ref<Object>& original : vehicles) {
        // The loop does not stop at a match: if two templates share the name, the second is built
        // after the first is done.
        if (original->name() != item_to_load.veh_name) continue;
        const std::optional<Vec3> point = PointToPlaceVehicle();
        if (!point) continue;
        Object& vehicle = original->Copy(*point).SetActive(true);
        vehicle.Add<BotsOwnWork>();
        mob_contr->Register(vehicle, SpawnKind::Vehicle);
        // Until the first block is on, the bot has the vehicle itself to look at.
        new_spawned_block_pos = *point;
        if (const auto blocks = vehicle.Get<VoxelCarBlocksBuildedManager>()) {
            Routine building = AttachBlocks(blocks, item_to_load.car_blocks_manager.added_blocks);
            co_await building;
        }
    }
}

std::optional<Vec3> SteveCarBuildScript::PointToPlaceVehicle() const {
    // Each axis varies by up to 7, so a corner lies about 9.9 away on the level, which is inside
    // the reach of 15.
    const std::optional<Vec3> ground = FindGroundAround(object(), ground_tag, -kFarthestPlacing, kFarthestPlacing);
    return ground ? std::optional(*ground + kUp * kPlacingLift) : std::nullopt;
}

Routine SteveCarBuildScript::AttachBlocks(Ref<VoxelCarBlocksBuildedManager> vehicle, std::vector<Car_Block> records) {
    for (const Car_Block& record : records) {
        co_await Seconds(kTimeToChooseBlock);
        ChangeMultiColorBlockInHandColor(record.block_color);
        co_await Seconds(kTimeToPlaceBlock);
        // Checked after both waits, since the vehicle may be destroyed or driven off meanwhile.
        // The null test has to come first, because the distance reads the vehicle's body. The
        // brain is told on this early exit only, not when the last block is done.
        if (!vehicle || Distance(object().position(), vehicle->veh_body->position()) >= kReach) {
            steve_bot_contr->FinishVehBuilding();
            co_return;
        }
        // A record that yields no block raises no event, and the look point stays on the block
        // before.
        if (const Ref<Object> block = vehicle->AttachBlock(record, car_build_blocks, multicolor_block_init)) {
            new_spawned_block_pos = block->position();
            onBlockPlaced.Raise();
        }
    }
}

void SteveCarBuildScript::ChangeMultiColorBlockInHandColor(Color color) const {
    const Ref<DynamicVoxelObj> voxels = multicolor_block_inHand->Get<DynamicVoxelObj>();
    // A block that is not in the hand at the moment is not recoloured.
    if (voxels && multicolor_block_inHand->active()) voxels->ChangeColor(color);
}

}  // namespace rubble::simulated_multiplayer
