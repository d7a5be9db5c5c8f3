/*
 * Turns voxel files into meshes, colliders and trees of objects. A file is read once into the
 * resource cache; `Place` picks the grids that the options ask for and positions them, and both
 * the mesh and the collision shape are made from that result, so they line up. `AddModel` puts one
 * model on an object, while `AddFigure` makes an object for each part so that parts can move on
 * their own. The bounds functions at the end fit box colliders to what is already there.
 */
#include "content/kit/models.h"

#include <fmt/core.h>

#include "engine/game.h"
#include "engine/physics/collision_shape.h"
#include "engine/scene/resources.h"
#include "voxel/format/build_bounds.h"
#include "voxel/format/vox.h"
#include "voxel/jobs/cell_solids.h"
#include "voxel/jobs/quad_mesh.h"

namespace rubble::content {
namespace {

/// A file in the game's axes, with its parts always listed.
struct UprightFile {
    std::vector<VoxPart> parts;
    std::vector<CellGrid> grids;
    std::vector<Color> palette;
};

CellGrid GridOf(const VoxModel& model) {
    return CellGrid::Filled(model.size, std::span(model.voxels),
                            [](VoxVoxel voxel) { return CellOfColor(voxel.colorIndex); });
}

UprightFile ReadUpright(Game& game, std::string_view path) {
    UprightFile upright;
    try {
        const std::filesystem::path place = game.assetsFolder() / path;
        const VoxFile file = WithUpAxis(ReadVox(place), UpAxis::Y);
        std::vector<VoxPart> parts = PartsOf(file);
        // Both checks come before any grid is built. If one throws, `upright` is still empty.
        RequireGridsWithinBound(file, place.string());
        RequirePlacedGridsWithinBound(file, parts, place.string());
        upright.parts = std::move(parts);
        for (const VoxModel& model : file.models) upright.grids.push_back(GridOf(model));
        // The file's own alpha is dropped, so palette colours are opaque.
        for (const Color32 color : file.palette) upright.palette.push_back(Color::FromBytes(color).WithAlpha(1));
    } catch (const VoxError& error) {
        // A file that can't be read is reported and comes back empty, so callers have to cope with
        // having no parts.
        game.resources().ReportMissing(path, error.what());
    }
    return upright;
}

const UprightFile& FileAt(Game& game, std::string_view path) {
    return *game.resources().Cached<UprightFile>(path, [&] { return ReadUpright(game, path); });
}

struct PlacedGrid {
    // Refers into the cached file, which must outlive the placed grid.
    const CellGrid& grid;
    CellSpacing spacing;

    Bounds BoundsOf(const CellBox& box) const {
        const Bounds bounds = box.ToBounds(spacing.edge);
        return {bounds.min + spacing.origin, bounds.max + spacing.origin};
    }
};

/// The grids that `options` asks for, where it wants them.
std::vector<PlacedGrid> Place(const UprightFile& file, const ModelOptions& options) {
    std::vector<PlacedGrid> grids;
    Bounds whole;
    for (const VoxPart& part : file.parts) {
        if (part.model == VoxPart::kNone || (!options.part.empty() && part.name != options.part)) continue;
        // A part asked for by name is placed relative to its pivot, so it can hang on an object
        // that stands there. Otherwise parts keep their places in the file.
        const Vec3 corner = Vec3(part.corner) - (options.part.empty() ? Vec3() : part.pivot);
        // The half voxel moves the origin to the middle of the corner cell: corner 2 at size 0.1
        // gives 0.25, within a cell from 0.2 to 0.3.
        grids.push_back({file.grids[part.model], {options.voxelSize, (corner + 0.5f) * options.voxelSize}});
        whole.Add(grids.back().BoundsOf(grids.back().grid.box()));
    }
    if (options.centered) {
        // Has to wait until `whole` covers all the chosen grids, so that they shift together.
        for (PlacedGrid& placed : grids) placed.spacing.origin -= whole.center();
    }
    return grids;
}

std::string CacheKey(std::string_view path, const ModelOptions& options) {
    // Holds the options that `Place` reads. One that it comes to read later must be added here, or
    // different models would share a cache entry. Material and solidity change neither mesh nor
    // shape.
    return fmt::format("{}|{}|{}|{}", path, options.part, options.voxelSize, options.centered);
}

SharedMesh MakeMesh(Game& game, std::string_view path, const ModelOptions& options) {
    const UprightFile& file = FileAt(game, path);
    const std::vector<PlacedGrid> grids = Place(file, options);
    if (grids.empty()) {
        // Logged only if the file has parts, so a failed read isn't reported a second time.
        if (!file.parts.empty()) game.log().Error("{} has no part \"{}\" to show", path, options.part);
        return nullptr;
    }
    const auto meshOf = [&](const PlacedGrid& placed) { return MeshOfGrid(placed.grid, file.palette, placed.spacing); };
    MeshData merged = meshOf(grids.front())->data();
    for (const PlacedGrid& placed : std::span(grids).subspan(1)) merged.Append(meshOf(placed)->data());
    return Mesh::Make(std::move(merged));
}

CollisionShape::Shared ModelShape(Game& game, std::string_view path, const ModelOptions& options) {
    return game.resources().Cached<CollisionShape>(CacheKey(path, options), [&] {
        std::vector<Bounds> boxes;
        for (const PlacedGrid& placed : Place(FileAt(game, path), options)) {
            for (const CellBox& box : MergedBoxes(placed.grid)) boxes.push_back(placed.BoundsOf(box));
        }
        return CollisionShape::FromBoxes(std::move(boxes));
    });
}

}  // namespace

SharedMesh ModelMesh(Game& game, std::string_view path, const ModelOptions& options) {
    return game.resources().Cached<Mesh>(CacheKey(path, options), [&] { return MakeMesh(game, path, options); });
}

MeshRenderer& AddModel(Object& object, std::string_view path, const ModelOptions& options) {
    MeshRenderer& renderer = object.Add<MeshRenderer>(ModelMesh(object.game(), path, options), options.material);
    // Without a mesh there is nothing to fit a collider to, but the renderer stays.
    if (!renderer.mesh || options.solid == Solid::None) return renderer;
    if (options.solid == Solid::Box) {
        // Reads the bounds from the renderer added above, so it must come after it.
        AddFittedBox(object);
    } else {
        object.Add<MeshCollider>(ModelShape(object.game(), path, options), options.solid == Solid::Hull);
    }
    return renderer;
}

Object& AddFigure(Object& root, std::string_view path, const ModelOptions& options) {
    const std::vector<VoxPart>& parts = FileAt(root.game(), path).parts;
    std::vector<Object*> objects;
    // Parents must come before their children in the list, as they are looked up by index. Parts
    // without a model get an object too, which keeps the indices in step.
    for (const VoxPart& part : parts) {
        const bool nested = part.parent != VoxPart::kNone;
        Object& parent = nested ? *objects[part.parent] : root;
        // Pivots are in the file's space, so a child takes the difference: pivots 14 and 10 at
        // voxel size 0.1 put it 0.4 from its parent.
        const Vec3 offset = nested ? part.pivot - parts[part.parent].pivot : part.pivot;
        Object& object = *objects.emplace_back(&parent.AddChild(part.name, offset * options.voxelSize));
        if (part.model == VoxPart::kNone) continue;
        AddModel(
            object, path,
            {.voxelSize = options.voxelSize, .solid = options.solid, .part = part.name, .material = options.material});
    }
    return root;
}

Bounds OwnBounds(const Object& object) {
    const Ref<MeshRenderer> renderer = object.Get<MeshRenderer>();
    return renderer && renderer->mesh ? renderer->mesh->bounds() : Bounds{};
}

Bounds TreeBounds(const Object& object) {
    // Brings each renderer's bounds into this object's own space, so its place and turn in the
    // world don't affect the result.
    const Mat4 toLocal = glm::inverse(object.matrix());
    Bounds bounds;
    for (const Ref<MeshRenderer>& renderer : object.GetAllInChildren<MeshRenderer>(Search::Everything)) {
        const Bounds own = OwnBounds(renderer->object());
        if (!own.empty()) bounds.Add(own.Transformed(toLocal * renderer->object().matrix()));
    }
    return bounds;
}

BoxCollider& AddFittedBox(Object& object, float margin) {
    Bounds bounds = OwnBounds(object);
    if (bounds.empty()) bounds = TreeBounds(object);
    // With no mesh at all, a single point stands in, and the box is just twice the margin on each
    // side.
    if (bounds.empty()) bounds.Add(Vec3());
    return object.Add<BoxCollider>(bounds.size() + 2 * margin, bounds.center());
}

}  // namespace rubble::content
