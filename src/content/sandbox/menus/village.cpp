/*
 * Puts together a toy village out of tables of models, as the menu's backdrop and as a set for the
 * story's pictures. AddVillage lays the street, places the pieces from the tables and adds two
 * figures. AddWreckedVillage builds the same village and then knocks parts of it about. It finds
 * those parts by object name, which for the pieces is the model name in the tables.
 */
#include "content/sandbox/menus/village.h"

#include "content/kit/models.h"
#include "engine/core/random.h"

namespace rubble::content {
namespace {

struct Piece {
    const char* model;
    Vec2 spot;
    float heading = 0;
    // Holds for the houses and most of the greenery; the street furniture and the flowers give
    // finer sizes of their own.
    float voxelSize = 0.5f;
};

const Piece kHouses[] = {
    {"diner", {-27, -19}},       {"shop_toys", {-1, -20}},     {"townhouse", {19, -20}},
    {"fire_station", {45, -20}}, {"cottage", {-54, -19}},      {"shop_cafe", {72, -20}},
    {"apartments", {-36, -50}},  {"town_hall", {6, -52}},      {"apartments_teal", {42, -54}},
    {"water_tower", {-66, -52}}, {"office_tower", {74, -62}},  {"windmill", {-98, -44}, 25},
    {"castle", {-34, -120}, 15}, {"lighthouse", {-130, -110}}, {"cottage_blue", {-82, -18}},
};

const Piece kGreenery[] = {
    {"oak", {-42, -33}},
    {"cherry_tree", {-13, -36}},
    {"oak_autumn", {30, -37}},
    {"pine", {-84, -66}},
    {"pine", {-76, -80}},
    {"oak", {-112, -70}},
    {"birch", {60, -38}},
    {"apple_tree", {-68, 16}},
    {"cherry_tree", {48, 17}},
    {"pine", {14, -96}},
    {"oak", {-62, -104}},
    {"bush_flowering", {-22, 15}},
    {"bush", {40, 24}},
    {"rock_medium", {-40, 20}},
    {"flowers", {-8, 18}, 0, 0.3f},
    {"flowers", {12, 22}, 90, 0.3f},
};

const Piece kStreetFurniture[] = {
    {"lamp", {-41, -8}, 0, 0.25f}, {"lamp", {-12, -8}, 0, 0.25f},   {"lamp", {31, -8}, 0, 0.25f},
    {"hydrant", {9, -8}, 0, 0.2f}, {"bench", {-16, 11}, 0, 0.2f},   {"mailbox", {25, -8}, 0, 0.2f},
    {"cone", {16, 4}, 0, 0.2f},    {"crate", {-30, 12}, 20, 0.25f}, {"barrel_explosive", {-26, 11}, 0, 0.25f},
};

void AddPieces(Object& set, std::string_view folder, std::span<const Piece> pieces) {
    for (const Piece& piece : pieces) {
        // The model's name becomes the object's name, which AddWreckedVillage searches for, and
        // spot.y becomes the depth z. Folder and name together make a path such as
        // buildings/diner.vox.
        Object& object = set.AddChild(piece.model, {piece.spot.x, 0, piece.spot.y});
        object.SetLocalEulerAngles({0, piece.heading, 0});
        AddModel(object, fmt::format("{}/{}.vox", folder, piece.model), {.voxelSize = piece.voxelSize});
    }
}

void AddSlab(Object& set, Vec3 top, Vec2 size, Color color) {
    // The box is 1 thick and centered on its position, so lowering it by half puts its upper face
    // at the given top: 0.05 gives a center at -0.45.
    Object& slab = set.AddChild("Ground", top - Vec3(0, 0.5f, 0));
    slab.Add<MeshRenderer>(BoxMesh({size.x, 1, size.y}, color, 2)).shadowCasting = ShadowCasting::Off;
}

void AddStreet(Object& set) {
    constexpr float kLength = 1600;
    // Each layer's face lies a little higher than the one before, from -0.1 for the grass to 0.1
    // for the road marks, because overlapping faces at one height would flicker.
    AddSlab(set, {0, -0.1f, 0}, Vec2(kLength), Color::Hex(0x74c442));
    AddSlab(set, {0, 0, 0}, {kLength, 20}, Color::Hex(0xdad3c4));
    AddSlab(set, {0, 0.05f, 0}, {kLength, 12}, Color::Hex(0x5c6478));
    for (float x = -160; x < 160; x += 10) AddSlab(set, {x, 0.1f, 0}, {4, 0.6f}, Color::Hex(0xfff3c4));
}

void AddFlyingBricks(Object& set, Vec3 center) {
    constexpr Color kColors[] = {Color::Hex(0x4f9cf0), Color::Hex(0xe5483c), Color::Hex(0xfff3dc),
                                 Color::Hex(0xffc928)};
    Random random;
    for (int i = 0; i < 160; ++i) {
        const Vec3 spread = random.OnUnitSphere() * random.Float(8, 26);
        // Taking the absolute height folds the lower half of the sphere upward, so no brick is
        // placed below the center: a spread of (3, -5, 2) becomes (3, 5, 2).
        Object& brick = set.AddChild("Brick", center + WithY(spread, std::abs(spread.y)));
        brick.SetLocalRotation(random.Rotation()).SetLocalScale(random.Float(0.5f, 1.7f));
        brick.Add<MeshRenderer>(UnitCube()).tint = random.Pick(kColors);
    }
}

}  // namespace

void AddVillage(Object& set) {
    AddStreet(set);
    AddPieces(set, "buildings", kHouses);
    AddPieces(set, "nature", kGreenery);
    AddPieces(set, "street", kStreetFurniture);
    AddFigure(set.AddChild("Citizen", {23, 0, 6}).SetLocalEulerAngles({0, 15, 0}), "townsfolk/citizen.vox");
    AddFigure(set.AddChild("Dog", {33, 0, 8}).SetLocalEulerAngles({0, -40, 0}), "townsfolk/dog.vox");
}

void AddWreckedVillage(Object& set) {
    AddVillage(set);
    // The names looked up here must match the tables, where each of them occurs just once. A model
    // that is placed several times, such as the lamp, could not be told apart by name.
    set.Find("shop_toys")->Move({0, 9, 0}).Rotate({-10, 12, 16});
    set.Find("townhouse")->Move({3, 1, 0}).Rotate({0, 0, -12});
    set.Find("hydrant")->Move({2, 14, 8}).Rotate({20, 0, -50});
    set.Find("Citizen")->Move({-12, 4, 4}).Rotate({25, 0, -30});
    set.Find("Citizen/Torso/ArmL")->Rotate({-160, 0, 0});
    set.Find("Citizen/Torso/ArmR")->Rotate({-140, 0, 0});
    AddFlyingBricks(set, {-1, 1, -12});
}

}  // namespace rubble::content
