/*
 * Builds a town of plain meshes on fixed rows, with random variety in house height, wall colour
 * and the placing of trees and debris. Houses and trees are put together from boxes that stand on
 * their base point, and each finished mesh goes to a renderer.
 */
#include "support/toy_town.h"

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"

namespace rubble {
namespace {

constexpr std::array kWalls{0xe8604cu, 0xf6d06au, 0x7cc4e8u, 0xf4efe4u, 0xe89ab4u};

void AddBlock(MeshData& mesh, Vec3 base, Vec3 size, std::uint32_t color) {
    // `base` is the middle of the underside, so the box is centred half its height above it.
    mesh.AddBox(Bounds::Around(base + kUp * size.y / 2.0f, size), Color::Hex(color).ToBytes());
}

SharedMesh House(Random& random) {
    MeshData mesh{.voxelSize = 0.5f};
    const int floors = random.Int(2, 6);
    AddBlock(mesh, {}, {18, floors * 7, 18}, random.Pick(kWalls));
    // The roof keeps its width of 20 while its depth shrinks 20, 16, 12, 8, 4, which makes a ridge
    // along x.
    for (int step = 0; step < 5; ++step) AddBlock(mesh, {0, floors * 7 + step, 0}, {20, 1, 20 - 4 * step}, 0xa8483c);
    for (int floor = 0; floor < floors; ++floor) {
        for (const int along : {-5, 0, 5}) {
            for (const Vec2& place : {Vec2(along, 8), Vec2(along, -8), Vec2(8, along), Vec2(-8, along)}) {
                // Centred at 8 and 3 deep, a pane reaches 9.5 and so stands 0.5 out of the wall at
                // 9. Its ledges reach 10.
                AddBlock(mesh, {place.x, floor * 7 + 2.5f, place.y}, {3, 3, 3}, 0x3f6fa8);
                AddBlock(mesh, {place.x, floor * 7 + 2, place.y}, {4, 0.5f, 4}, 0xffffff);
                AddBlock(mesh, {place.x, floor * 7 + 5.5f, place.y}, {4, 0.5f, 4}, 0xffffff);
            }
        }
    }
    return Mesh::Make(std::move(mesh));
}

SharedMesh Tree() {
    MeshData mesh{.voxelSize = 0.5f};
    AddBlock(mesh, {}, {1, 6, 1}, 0x8a5a36);
    // The tiers are 7, 5 and 3 wide; the lowest starts at 5, so it hides the top of the trunk at
    // 6.
    for (int tier = 0; tier < 3; ++tier)
        AddBlock(mesh, {0, 5 + 2 * tier, 0}, {7 - 2 * tier, 2, 7 - 2 * tier}, 0x48a848);
    return Mesh::Make(std::move(mesh));
}

}  // namespace

Object& BuildToyTown(Game& game, int debris) {
    Random random;
    game.Create("Ground", {0, -2, 0}).Add<MeshRenderer>(BoxMesh({350, 4, 350}, Color::Hex(0x7cc850), 1.0f));
    game.Create("Road").Add<MeshRenderer>(BoxMesh({22, 0.2f, 350}, Color::Hex(0x8c909c), 1.0f));
    for (int row = 0; row < 10; ++row) {
        for (const int x : {-130, -85, -35, 35, 85, 130}) {
            game.Create("House", {x, 0, row * 34 - 153}).Add<MeshRenderer>(House(random));
        }
    }
    // All trees share this one mesh, while each house gets its own.
    const SharedMesh tree = Tree();
    for (int i = 0; i < 150; ++i) {
        // These columns lie between those of the houses: 60, for one, is midway between 35 and 85.
        const float x = random.Pick(std::array{-108.0f, -60.0f, -17.0f, 17.0f, 60.0f, 108.0f});
        game.Create("Tree", {x, 0, random.Float(-170, 170)}).Add<MeshRenderer>(tree);
    }
    for (int i = 0; i < debris; ++i) {
        const Vec2 place = random.InsideUnitCircle() * 20.0f;
        Object& piece = game.Create("Piece", {place.x, 0.3f, place.y - 115}).SetRotation(random.Rotation());
        piece.Add<MeshRenderer>(BoxMesh({0.5f, 0.5f, 1}, Color::Hex(random.Pick(kWalls)), 0.5f));
    }
    Object& camera = game.Create("Camera", {-3, 5, -150}).SetEulerAngles({0, 12, 0});
    camera.Add<Camera>();
    return camera;
}

}  // namespace rubble
