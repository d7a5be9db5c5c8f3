// Bots build vehicles block by block, from files that ship with the game.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/event.h"
#include "sandbox/building/vehicle_blocks.h"
#include "voxel/tags.h"

namespace rubble {
class MobsController;
}

namespace rubble::simulated_multiplayer {

class SteveBotController;

/// What a bot vehicle file holds.
struct BuildedVehicle {
    /// The name of the body's template.
    std::string veh_name;
    CarBlocksManager car_blocks_manager;
    /// What it was taken from. These are written as numbers and never read.
    Ref<MobsController> mob_contr;
    Ref<Object> vehicle;

    /// Takes the name and the blocks from `vehicle`.
    void SetUpVariables();
    void Fields(Json& json);
};

class SteveCarBuildScript : public Component {
public:
    /// Among the streaming assets.
    static constexpr std::string_view kFolder = "BuildedVehiclesForFakeMultiplayer/";

    Ref<SteveBotController> steve_bot_contr;
    Ref<MobsController> mob_contr;
    std::string new_json_save_name = "vehicle1";
    /// The names of the files, without ".json".
    std::vector<std::string> json_veh_paths;
    /// The record read last.
    BuildedVehicle builded_veh;
    /// The templates of bodies and of blocks, which are found by name.
    std::vector<Ref<Object>> vehicles;
    Ref<Object> multicolor_block_inHand;
    Ref<Object> multicolor_block_init;
    std::vector<Ref<Object>> car_build_blocks;
    std::string ground_tag{tags::kGround};
    /// For the sound and the gesture.
    Event<> onBlockPlaced;

    /// Begins to build from a random file, and returns the seconds to stay for. A bad file is logged and builds
    /// nothing.
    float LoadFileAndReturnTimeForSpawn();
    /// It tells the brain if the vehicle is gone, or too far off, before it is done.
    Routine SpawnAndSetUpObjs(BuildedVehicle item_to_load);
    Vec3 ReturnNewBlockPosToLookAt() const { return new_spawned_block_pos; }

    // For making new files: point `builded_veh.vehicle` at a vehicle, set it up, and save it to the data folder.
    void SetUpVeh() { builded_veh.SetUpVariables(); }
    void SaveFile() const;
    void LoadFile();

private:
    /// Builds from a random file as `LoadFile` does, and logs its text. The record is read before the first wait.
    Routine ReloadFile();
    /// Fills `builded_veh` and returns the file's text, or empties it and logs why.
    std::optional<std::string> ReadRandomFile();
    std::optional<Vec3> PointToPlaceVehicle() const;
    Routine AttachBlocks(Ref<VoxelCarBlocksBuildedManager> vehicle, std::vector<Car_Block> records);
    void ChangeMultiColorBlockInHandColor(Color color) const;

    Vec3 new_spawned_block_pos;
};

}  // namespace rubble::simulated_multiplayer
