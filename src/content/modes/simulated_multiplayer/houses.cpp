// The houses that bots build, drawn as plans.
#include <span>

#include "content/modes/simulated_multiplayer/simulated_multiplayer.h"
#include "modes/simulated_multiplayer/house_building.h"
#include "sandbox/building/block_builder.h"
#include "sandbox/player/choosing_weapon.h"

namespace rubble::content {
namespace {

using simulated_multiplayer::buildingAutoBuildScript;

// One character of a plan. `block` must match the name of an object in the catalogue, and
// `heading` turns the copy about the vertical, in degrees.
struct Symbol {
    char letter;
    std::string_view block;
    float heading = 0;
};

// Stairs appear twice, turned opposite ways, so that a roof can climb from both sides. A character
// that is not in this table leaves a gap, just as the dot does.
constexpr Symbol kSymbols[] = {{'B', "BrickBlock"},      {'S', "StoneBlock"},      {'T', "TimberBlock"},
                               {'W', "WindowBlock"},     {'P', "PillarBlock"},     {'R', "RoofBlock"},
                               {'>', "StairsBlock", 90}, {'<', "StairsBlock", 270}};

/// The rows of a storey, from north to south. A dot is a gap.
using Storey = std::vector<std::string_view>;

// The size comes from the first storey and its first row, so all storeys need as many rows, and
// all rows as many letters, as those.
Object& AddHouse(Scene& scene, std::string name, std::span<const Ref<Object>> catalogue,
                 const std::vector<Storey>& storeys) {
    Object& house = scene.AddTemplate(std::move(name));
    const auto addBlock = [&](const Symbol& symbol, Vec3 cell) {
        constexpr float kEdge = buildingAutoBuildScript::kBlockSize;
        // The search result is dereferenced at once, so the catalogue must hold each block that a
        // plan uses.
        const Ref<Object> original = *std::ranges::find(catalogue, symbol.block, &Object::name);
        original->Copy(house).SetActive(false).SetLocalPose(cell * kEdge, Euler(0, symbol.heading, 0), Vec3(kEdge));
    };
    const IVec3 size(storeys[0][0].size(), storeys.size(), storeys[0].size());
    // The centre of the north-west cell on the lowest storey, in cells. A 3 by 3 plan gives (-1,
    // 0.5, 1): the house is centred on its origin and its floor lies at 0. Rows then step towards
    // -z, which is south.
    const Vec3 firstCell = Vec3(1 - size.x, 1, size.z - 1) / 2.0f;
    for (int y = 0; y < size.y; ++y) {
        for (int z = 0; z < size.z; ++z) {
            for (int x = 0; x < size.x; ++x) {
                const auto symbol = std::ranges::find(kSymbols, storeys[y][z][x], &Symbol::letter);
                if (symbol != std::end(kSymbols)) addBlock(*symbol, firstCell + Vec3(x, y, -z));
            }
        }
    }
    house.Add<buildingAutoBuildScript>().SetUpBlocksList();
    return house;
}

}  // namespace

std::vector<Ref<Object>> AddHouseDesigns(const Sandbox& sandbox) {
    const auto& blocks = sandbox.Weapon(weapon_names::kBlockBuilder).Get<BuilderWeaponScript>()->blocks;
    const std::vector<Storey> cottage{{"BB", "BB"}, {"WT", "TW"}, {"><", "><"}};
    // Storeys run from the ground up. The dots leave a hollow room with a doorway between the
    // southern pillars.
    const std::vector<Storey> lodge{{"SSS", "S.S", "P.P"}, {"TWT", "W.W", "P.P"}, {">R<", ">R<", ">R<"}};
    return {AddHouse(sandbox.scene, "BotCottage", blocks, cottage), AddHouse(sandbox.scene, "BotLodge", blocks, lodge)};
}

}  // namespace rubble::content
