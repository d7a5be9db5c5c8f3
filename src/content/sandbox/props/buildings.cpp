/*
 * Turns a table of buildings into templates on the Buildings shelf, each listed in the spawn menu
 * with a picture of its own model. Each template is an object with a BuildingScript, and its
 * visible piece hangs in a child below it. The table is built anew on each call, so the loop may
 * change its rows and move from them.
 */
#include "content/sandbox/props/props.h"
#include "content/sandbox/sandbox.h"
#include "content/scenery/scenery.h"
#include "engine/render/photo.h"
#include "sandbox/world/markers.h"

namespace rubble::content {
namespace {

/// The gravity gun sets a building down this far above the ground.
constexpr float kPlacementLift = 0.4f;

struct Building {
    std::string name;
    Piece piece;
    Listing listing;
};

std::vector<Building> Buildings() {
    using enum Make;
    // The order here is the order of the offers. Names are what saves hold, so a caption can
    // change but a name cannot.
    return {
        {"Cottage", {"buildings/cottage", Classic}, {"Cottage"}},
        {"Townhouse", {"buildings/townhouse", Dynamic}, {"Townhouse"}},
        {"Barn", {"buildings/barn", Classic}, {"Barn"}},
        {"ToyShop", {"buildings/shop_toys", Dynamic}, {"Toy shop"}},
        {"Diner", {"buildings/diner", Classic}, {"Diner"}},
        {"Bank", {"buildings/bank", Dynamic}, {"Bank"}},
        {"FireStation", {"buildings/fire_station", Classic}, {"Fire station"}},
        {"Factory", {"buildings/factory", Dynamic}, {"Factory"}},
        {"Apartments", {"buildings/apartments", Classic}, {"Apartments"}},
        {"OfficeTower", {"buildings/office_tower", Dynamic}, {"Office tower"}},
        {"WaterTower", {"buildings/water_tower", Toppling}, {"Water tower"}},
        {"Windmill", {"buildings/windmill", Dynamic}, {.caption = "Windmill", .isNew = true}},
        {"Castle", {"buildings/castle", Classic}, {.caption = "Castle", .rewarded = true}},
        {"Oak", {"nature/oak", Toppling}, {"Oak"}},
        {"Lighthouse", {"buildings/lighthouse", Toppling}, {"Lighthouse"}},
        {"TownHall", {"buildings/town_hall", Classic}, {"Town hall"}},
    };
}

}  // namespace

void AddBuildings(Sandbox& sandbox) {
    for (auto& [name, piece, listing] : Buildings()) {
        // The icon has to be set before the listing is moved into AddTemplate.
        listing.icon = IconOf(sandbox.scene.game(), [piece = piece](Object& set) { AddLikeness(set, piece); });
        Object& building = sandbox.AddTemplate(Shelf::Buildings, name, std::move(listing));
        building.Add<BuildingScript>();
        // Lowering the piece cancels the lift: with the object set down at 0.4, the foundation is
        // at 0.4 - 0.4 = 0, on the ground.
        AddPiece(building.AddChild("Foundation", {0, -kPlacementLift, 0}), piece);
    }
}

}  // namespace rubble::content
