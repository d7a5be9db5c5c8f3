// Bots build houses: a whole one is put down unseen, and shows block after block while its bot stands by.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace rubble::simulated_multiplayer {

/// The bot's side: it chooses and places the house, and holds the block whose turn it is.
class SteveBotHouseBuildingScript : public Component {
public:
    /// Templates with a `buildingAutoBuildScript`.
    std::vector<Ref<Object>> buildings;
    /// Each is named like the template of its kind of block.
    std::vector<Ref<Object>> blocks_in_hand;
    /// For the sound and the gesture.
    Event<> onBlockPlaced;

    /// Returns the seconds to stay for. The house is not entered in the registry.
    float ChooseRandomBuildingAndReturnTimeForSpawn();
    Vec3 ReturnNewBlockPosToLookAt() const;
    void ChangeBlockInHand(std::string_view name) const;

private:
    void StartSpawn(int index);
    Vec3 PointToPlaceBuilding() const;

    Ref<Object> cur_building;
};

/// The house's side. It leaves out a block that would bury somebody, and stops for good when its bot dies or leaves.
class buildingAutoBuildScript : public Component {
public:
    static constexpr float kBlockSize = 3;

    /// Hidden copies of block templates, in the order of building.
    std::vector<Ref<Object>> blocks;

    void SetUpBlocksList() { blocks = object().children(); }
    void SetUpBotBuilder(Object& bot);
    int ReturnBlocksListSize() const { return static_cast<int>(blocks.size()); }
    Vec3 ReturnLastlySpawnedBlockPos() const { return lastly_spawned_block_pos; }
    const std::string& ReturnNextBlockName() const { return next_block_name; }

private:
    void OnStart() override { Run(SpawnAllTheBlocks()); }
    Routine SpawnAllTheBlocks();
    bool IsAttended() const;

    Ref<Object> bot_spawned_this_building;
    Ref<SteveBotHouseBuildingScript> bot_house_build_script;
    Vec3 lastly_spawned_block_pos;
    std::string next_block_name = "BrickBlock";
};

}  // namespace rubble::simulated_multiplayer
