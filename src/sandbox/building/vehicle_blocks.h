// The list of the blocks on a vehicle, as saves and bots' vehicle files hold it, and the way back from it to blocks.
//
//     for (const Car_Block& record : saved.added_blocks) vehicle.AttachBlock(record, car_build_blocks, colorBlock);
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace rubble {

class Json;

/// Where the resources keep a car block's template that belongs to no map and no builder.
inline std::string CarBlockPath(std::string_view name) { return std::string("Prefabs/CarBlocks/").append(name); }

/// One attached block. Its pose is relative to the vehicle's body.
struct Car_Block {
    bool _is_multicolor_block = false;
    /// Its template's name.
    std::string block_name;
    float block_size = 0;
    /// Only a colour block has one.
    Color block_color = kClear;
    Vec3 block_local_pos;
    Vec3 block_local_rot;
    Vec3 local_size;

    void Fields(Json& json);
    bool operator==(const Car_Block&) const = default;
};

struct CarBlocksManager {
    std::vector<Car_Block> added_blocks;

    void Fields(Json& json);
    bool operator==(const CarBlocksManager&) const = default;
};

/// On the root of a vehicle that takes blocks. It keeps their list, and holds restored ones back until the body shows.
class VoxelCarBlocksBuildedManager : public Component {
public:
    /// The parent of the body's models and of every block.
    Ref<Object> veh_body;
    int num_of_children = 0;
    CarBlocksManager car_block_manager;
    std::vector<Ref<Object>> body_parts;
    /// Switched-off blocks that wait for the body's models.
    std::vector<Ref<Object>> added_car_blocks_after_save_load;

    /// The list as of this moment.
    const CarBlocksManager& ReturnCarBlocksManager();
    Ref<Object> ReturnVehBody() const { return veh_body; }
    /// The id of the body's last child, which is its youngest; 0 if it has none.
    std::uint64_t newestPartId() const;

    /// Attaches what a record describes: a copy of `colorBlock`, or one of each template of its name in `catalogue`.
    /// Returns the last copy; none for an unknown name, or for a size or place that no block can have.
    Ref<Object> AttachBlock(const Car_Block& record, std::span<const Ref<Object>> catalogue, Ref<Object> colorBlock);

private:
    void OnStart() override;
    void OnFrame() override;
    void UpdateList();
    Object& AttachCopy(const Object& original, const Car_Block& record);

    std::uint64_t listedPartId_ = 0;
};

}  // namespace rubble
