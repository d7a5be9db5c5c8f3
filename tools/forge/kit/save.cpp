/*
 * Turns models and figures into voxel files, and a model into a text list of fragments. A
 * FileBuilder takes the parts in order, numbers their paints as they first turn up, and encodes
 * the result for the up axis asked for. Faults are thrown as exceptions that begin with the file's
 * path. The breakable and dynamic savers first check that the model hangs together, before they
 * write anything.
 */
#include "forge/kit/save.h"

#include <fmt/core.h>

#include <map>
#include <stdexcept>

#include "voxel/format/vox.h"

namespace rubble::forge {
namespace {

/// Gathers parts into a y-up file, giving each new paint the next colour index.
class FileBuilder {
public:
    explicit FileBuilder(std::string_view path) : path_(path) { file_.up = UpAxis::Y; }

    void Add(VoxPart part, const Model& model) {
        const Region bounds = model.bounds();
        if (bounds.size() != glm::min(bounds.size(), VoxModel::kLargestSide)) Fail("is too large");
        // Parents are given by index, so a part may only name one added earlier; the first part
        // cannot name index 0, which is itself.
        if (part.parent >= std::ssize(file_.parts)) Fail("has a part that comes before its parent");
        VoxModel grid{bounds.size()};
        model.ForEach([&](IVec3 cell, Paint paint) {
            const glm::u8vec3 position = cell - bounds.min;
            grid.voxels.push_back({position.x, position.y, position.z, IndexOf(paint)});
        });
        // A part without filled cells gets no model but is still listed below, because the indices
        // must match those of Figure::IndexOf.
        if (!grid.voxels.empty()) {
            part.model = static_cast<int>(file_.models.size());
            part.corner = bounds.min;
            file_.models.push_back(std::move(grid));
        }
        file_.parts.push_back(std::move(part));
    }

    VoxFile Finished(UpAxis up) const {
        if (file_.models.empty()) Fail("is empty");
        // Works from the stored y-up file without changing it, so one builder can be encoded for
        // both axes.
        return WithUpAxis(file_, up);
    }
    std::string Encode(UpAxis up) const { return EncodeVox(Finished(up)); }

private:
    std::uint8_t IndexOf(Paint paint) {
        // The list starts with kAir, which keeps index 0 for empty cells; the first solid paint
        // gets 1.
        const std::size_t index = std::ranges::find(paints_, paint) - paints_.begin();
        if (index == paints_.size()) {
            if (index == file_.palette.size()) Fail("has too many colours");
            paints_.push_back(paint);
            file_.palette[index] = paint.color();
        }
        return static_cast<std::uint8_t>(index);
    }

    [[noreturn]] void Fail(std::string_view fault) const {
        throw std::invalid_argument(fmt::format("{} {}", path_, fault));
    }

    std::string path_;
    VoxFile file_;
    std::vector<Paint> paints_{kAir};
};

FileBuilder FileOf(std::string_view path, const Model& model) {
    FileBuilder file(path);
    file.Add({.name = "Model"}, model);
    return file;
}

/// Erases the piece that `start` belongs to. Cells hold together by their faces only.
void ErasePiece(Model& model, IVec3 start) {
    for (std::vector<IVec3> open{start}; !open.empty();) {
        const IVec3 cell = open.back();
        open.pop_back();
        // A cell can be waiting more than once, from several neighbours. Erasing it on the first
        // visit makes the later ones stop here, and cells outside the grid read as air, so the
        // search ends.
        if (!model[cell].solid()) continue;
        model.Dot(cell, kAir);
        for (const IVec3& step : {IVec3(1, 0, 0), IVec3(0, 1, 0), IVec3(0, 0, 1)})
            open.insert(open.end(), {cell + step, cell - step});
    }
}

void RequireOnePiece(std::string_view path, Model model) {
    std::vector<std::string> pieces;
    // Works on its own copy, which it empties piece by piece: each filled cell the walk still
    // finds begins a new piece. Cells (0, 0, 0) and (1, 1, 0) share only an edge and count as two.
    // An empty model passes here and is refused by FileBuilder::Finished.
    model.ForEach([&](IVec3 cell, Paint) {
        pieces.push_back(fmt::format(" ({}, {}, {})", cell.x, cell.y, cell.z));
        ErasePiece(model, cell);
    });
    if (pieces.size() <= 1) return;
    std::string message = fmt::format("{} is in {} pieces, which begin at", path, pieces.size());
    for (const std::string& piece : pieces) message += piece;
    throw std::invalid_argument(message);
}

/// Space is cut into cubes with a seed somewhere in each; this is the cube whose seed is nearest to `cell`.
IVec3 NearestSeed(IVec3 cell, int spacing) {
    const IVec3 home = cell / spacing;
    IVec3 nearest;
    float least = kInfinity;
    // Looks at the cell's own cube and its neighbours, leaving out negative ones. With a spacing
    // of 8, cell 20 is in cube 2 and tries 1 to 3 on that axis, while cell 3 tries 0 and 1.
    Region{glm::max(home - 1, 0), home + 2}.ForEach([&](IVec3 cube) {
        const Vec3 seed = (Vec3(cube) + Vec3(Hash(cube), Hash(-cube), Hash(~cube))) * static_cast<float>(spacing);
        if (const float distance = Distance(seed, cell); distance < least) {
            least = distance;
            nearest = cube;
        }
    });
    return nearest;
}

}  // namespace

void Save(Output& out, std::string path, const Model& model) { out.Write(path, FileOf(path, model).Encode(UpAxis::Z)); }

void Save(Output& out, std::string path, const Figure& figure) {
    FileBuilder file(path);
    for (const auto& [name, parent, pivot, model] : figure.parts()) {
        file.Add({.name = name, .parent = parent.empty() ? VoxPart::kNone : figure.IndexOf(parent), .pivot = pivot},
                 model);
    }
    // The builder holds its own copy of the path, so moving this one cannot spoil its messages.
    out.Write(std::move(path), file.Encode(UpAxis::Z));
}

void SaveBreakable(Output& out, const std::string& path, const Model& model) {
    RequireOnePiece(path, model);
    const FileBuilder file = FileOf(path, model);
    out.Write(path, file.Encode(UpAxis::Z));
    out.Write("dynamic/" + path, file.Encode(UpAxis::Y));
}

void SaveDynamic(Output& out, std::string path, const Model& model) {
    RequireOnePiece(path, model);
    // The path is not moved here, because the other argument reads it too and the order of the two
    // is not fixed.
    out.Write(path, FileOf(path, model).Encode(UpAxis::Y));
}

void SaveFragmentList(Output& out, std::string path, const Model& model, int chunkSize) {
    const VoxModel grid = FileOf(path, model).Finished(UpAxis::Z).models.front();
    // Numbers cells along x, then y, then z: in a grid 4 wide and 3 deep, cell (1, 2, 1) is 1 + 4
    // * (2 + 3 * 1) = 21.
    const auto indexOf = [&](IVec3 cell) { return cell.x + grid.size.x * (cell.y + grid.size.y * cell.z); };
    std::map<int, std::string> chunks;
    for (const VoxVoxel voxel : grid.voxels) {
        std::string& chunk = chunks[indexOf(NearestSeed(voxel.position(), chunkSize))];
        chunk += fmt::format("{}{}", chunk.empty() ? "" : ",", indexOf(voxel.position()));
    }
    std::string list;
    // The map goes through its keys in order, so the same model gives the same text. Each chunk
    // ends in a semicolon, as in "0,1,4;2,3;".
    for (const auto& [seed, chunk] : chunks) list += chunk + ';';
    out.Write(std::move(path), std::move(list));
}

}  // namespace rubble::forge
