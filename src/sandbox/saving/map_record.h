// A sandbox map as it is saved: for each object of the registry, the name of its template and its pose.
//
// Positions are in the world, rotations are Euler angles and sizes are local scales. The fields' names and order are
// those of the files.
#pragma once

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/result.h"
#include "sandbox/building/vehicle_blocks.h"
#include "sandbox/weapons/portals.h"

namespace rubble {

class Game;
class Json;
class MobsController;

struct MapRecord {
    struct Mob {
        std::string mob_name;
        Vec3 mob_pos;
        Vec3 mob_rot;
        Vec3 mob_loc_size{1};
        /// If so, its template is of the other side.
        bool is_virused = false;

        void Fields(Json& json);
    };
    struct Vehicle {
        std::string veh_name;
        Vec3 veh_pos;
        Vec3 veh_rot;
        CarBlocksManager car_blocks_manager;

        void Fields(Json& json);
    };
    struct Building {
        std::string building_name;
        Vec3 building_pos;
        Vec3 building_rot;

        void Fields(Json& json);
    };
    struct Block {
        std::string block_name;
        Vec3 block_pos;
        Vec3 block_rot;
        Vec3 block_loc_size{1};

        void Fields(Json& json);
    };
    struct PortalData {
        std::string portal_name;
        Vec3 portal_pos;
        Vec3 portal_rot;
        Vec3 portal_loc_size{1};
        Portal::PortalType portalType = Portal::PortalType::Entry;

        void Fields(Json& json);
    };

    /// What it is captured from. Files hold these as numbers that nothing reads.
    Ref<MobsController> mob_contr;
    Ref<Object> _player;
    std::string _opened_scene_name;
    /// Loading leaves the player in place.
    Vec3 player_pos;
    std::vector<Mob> nextbots;
    std::vector<Mob> enemies;
    std::vector<Mob> allies;
    std::vector<Vehicle> vehicles;
    /// The props too.
    std::vector<Building> buildings;
    std::vector<Block> build_blocks;
    std::vector<PortalData> portals;

    /// Captures the map of `mob_contr` and `_player`, adding to the lists.
    void SetUpVariables();
    /// Empties the lists.
    void Clear();
    /// Of every object in the lists, in order.
    std::vector<Vec3*> positions();
    void Fields(Json& json);
};

struct MapFile {
    std::string text;
    MapRecord record;
};

/// The scenes whose maps are kept in slots, named as they are registered. The others have no map to rebuild.
class SavingMaps {
public:
    static SavingMaps& Of(Game& game);

    void Add(std::string scene) { scenes_.insert(std::move(scene)); }
    bool Has(std::string_view scene) const { return scenes_.contains(scene); }

private:
    std::set<std::string, std::less<>> scenes_;
};

/// No saved map comes near it: that would be some 400,000 objects.
inline constexpr std::size_t kLargestMap = 64 << 20;

/// Whether the head of a file is that of a map, as far as it tells. A saved map names its scene near its start.
bool LooksLikeMap(const std::filesystem::path& path);
/// Fails unless the file holds a record that names a scene, and is no larger than a map can be.
Result<MapFile> ReadMapFile(const std::filesystem::path& path);
/// Fails for a map of a scene of the game that keeps no slots. One of a scene that the game lacks may come from a newer
/// game, and is kept.
Status CheckImport(const MapRecord& record, Game& game);
/// Also fails unless that scene is one of the `SavingMaps`, so that no load leaves the player where nothing can be
/// done.
Result<MapRecord> ReadLoadableMap(const std::filesystem::path& path, Game& game);

}  // namespace rubble
