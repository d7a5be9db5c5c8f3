/*
 * Turns a Piece into an object on the terrain. Put is the centre: it finds the ground height, lets
 * the maker build the model and reserves the room taken. Row, Stack and Scatter choose spots and
 * call Put, but only Scatter checks first that a spot is free. The maker is AddPiece for real
 * things or AddLikeness for plain models.
 */
#include "content/scenery/scenery.h"

#include <algorithm>
#include <string>

#include "content/kit/models.h"
#include "content/voxel/classic_models.h"
#include "content/voxel/dynamic_models.h"
#include "sandbox/world/tags.h"

namespace rubble::content {
namespace {

std::string PathOf(const Piece& piece) { return std::string(piece.model) + ".vox"; }

// A size given in the piece wins over the one implied by its folder.
float VoxelSizeOf(const Piece& piece) {
    const bool small = piece.model.starts_with("street/") || piece.model.starts_with("household/");
    return piece.voxelSize.value_or(small ? 0.25f : 0.5f);
}

MeshRenderer& AddPlainPiece(Object& object, const Piece& piece, Solid solid) {
    Object& model = object.AddChild("Model");
    MeshRenderer& renderer =
        AddModel(model, PathOf(piece), {.voxelSize = VoxelSizeOf(piece), .solid = solid, .centered = true});
    const Bounds bounds = OwnBounds(model);
    // Moves the middle of the model's underside onto the object's origin. With bounds from -2 to 3
    // in height and a centre at x 1, the model goes up 2 and back 1 along x. Empty bounds offer
    // nothing to align, so the model stays.
    if (!bounds.empty()) model.SetLocalPosition(-WithY(bounds.center(), bounds.min.y));
    return renderer;
}

}  // namespace

void AddPiece(Object& object, const Piece& piece) {
    const auto addClassic = [&](Classic kind) {
        AddStandingModel(object, kind, PathOf(piece), {.voxelSize = VoxelSizeOf(piece)});
    };
    switch (piece.make) {
        case Make::Classic: addClassic(Classic::Building); break;
        case Make::Toppling: addClassic(Classic::Toppling); break;
        // In chunks, because single cubes would stay by the hundred.
        case Make::Loose: addClassic(Classic::ChunkyProp); break;
        case Make::Balloon: addClassic(Classic::Balloon); break;
        case Make::Diggable:
            object.SetLayer(layers::kGround);
            addClassic(Classic::Ground);
            break;
        case Make::Dynamic:
            AddDynamicBuilding(object.SetTag(tags::kBuilding), PathOf(piece), {.voxelSize = VoxelSizeOf(piece)});
            break;
        case Make::Fixed: AddPlainPiece(object, piece, Solid::Exact); break;
        case Make::Decor: AddPlainPiece(object, piece, Solid::None).shadowCasting = ShadowCasting::Off; break;
    }
}

void AddLikeness(Object& object, const Piece& piece) { AddPlainPiece(object, piece, Solid::None); }

Object& Scenery::Put(const Piece& piece, Vec2 spot, float heading) {
    // Keeps what follows the last slash, so "nature/oak" gives "oak". Without a slash, rfind
    // returns npos, which wraps to 0 when 1 is added, and the whole path is kept.
    const std::string name(piece.model.substr(piece.model.rfind('/') + 1));
    Object& object = parent_.AddChild(name, terrain_.SurfaceAt(spot)).SetLocalEulerAngles({0, heading, 0});
    // A model that stands where the map put it stands on the ground: a creature that brushes past it wakes nothing.
    // What is loose, and the chips and pieces that a hit knocks off, are not under it and do.
    if (piece.make == Make::Classic || piece.make == Make::Toppling) object.SetTag(tags::kGround);
    maker_(object, piece);
    Reserve(RoomFor(piece, spot));
    return object;
}

void Scenery::Row(const Piece& piece, Vec2 from, Vec2 to, int count, float heading) {
    for (int index = 0; index < count; ++index) Put(piece, Lerp(from, to, InverseLerp(0, count - 1, index)), heading);
}

void Scenery::Stack(const Piece& piece, Vec2 spot, int rows) {
    constexpr float kGap = 0.2f;
    const Vec3 size = SizeOf(piece);
    for (int row = 0; row < rows; ++row) {
        for (int place = 0; place < rows - row; ++place) {
            // Centres each row over the spot. With 3 rows, the lowest has places at -1, 0 and 1
            // widths, the next at -0.5 and 0.5, and the top at 0, six pieces in all.
            const float aside = (place - (rows - row - 1) / 2.0f) * (size.x + kGap);
            Put(piece, spot + Vec2(aside, 0)).Move(kUp * (size.y * row));
        }
    }
}

void Scenery::Scatter(const std::vector<Piece>& choice, const Rect& region, int count) {
    constexpr int kTriesForEach = 30;
    // The limit on tries ends the search in a crowded region: 12 pieces get 360 tries in total,
    // and fewer may be placed.
    for (int tries = count * kTriesForEach; tries > 0 && count > 0; --tries) {
        const Piece& piece = random_.Pick(choice);
        const Vec2 spot = glm::round(region.At({random_.Value(), random_.Value()}));
        if (!IsFree(RoomFor(piece, spot))) continue;
        Put(piece, spot, kEast * random_.Int(0, 4));
        --count;
    }
}

Vec3 Scenery::SizeOf(const Piece& piece) const {
    // Measures the mesh of the model file and not the placed object, since a breakable one has no
    // mesh until it runs. A missing mesh counts as zero size.
    const SharedMesh mesh =
        ModelMesh(parent_.game(), PathOf(piece), {.voxelSize = VoxelSizeOf(piece), .centered = true});
    return mesh ? mesh->bounds().size() : Vec3();
}

Rect Scenery::RoomFor(const Piece& piece, Vec2 spot) const {
    const Vec3 size = SizeOf(piece);
    // A square on the longer side, so the room holds for each quarter turn that Scatter may
    // choose.
    return Rect::Around(spot, Vec2(std::max(size.x, size.z)));
}

bool Scenery::IsFree(const Rect& room) const {
    // A crown may overhang what the foot may not stand on.
    const Vec2 foot[] = {{0.25f, 0.25f}, {0.25f, 0.75f}, {0.75f, 0.25f}, {0.75f, 0.75f}, {0.5f, 0.5f}};
    const float height = terrain_.PlotAt(room.center()).height;
    const auto isSoil = [&](Vec2 part) {
        const Plot& plot = terrain_.PlotAt(room.At(part));
        // Put stands the piece at the height of the middle, so lower ground under the foot would
        // leave it hanging. Higher ground is accepted.
        return plot.cover == Cover::Soil && plot.height >= height;
    };
    return std::ranges::all_of(foot, isSoil) &&
           std::ranges::all_of(taken_, [&](const Rect& other) { return other.Intersection(room).empty(); });
}

}  // namespace rubble::content
