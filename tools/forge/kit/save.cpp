#include "forge/kit/save.h"

#include <fmt/core.h>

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
        if (part.parent >= std::ssize(file_.parts)) Fail("has a part that comes before its parent");
        VoxModel grid{bounds.size()};
        model.ForEach([&](IVec3 cell, Paint paint) {
            const glm::u8vec3 position = cell - bounds.min;
            grid.voxels.push_back({position.x, position.y, position.z, IndexOf(paint)});
        });
        if (!grid.voxels.empty()) {
            part.model = static_cast<int>(file_.models.size());
            part.corner = bounds.min;
            file_.models.push_back(std::move(grid));
        }
        file_.parts.push_back(std::move(part));
    }

    std::string Encode(UpAxis up) const {
        if (file_.models.empty()) Fail("is empty");
        return EncodeVox(WithUpAxis(file_, up));
    }

private:
    std::uint8_t IndexOf(Paint paint) {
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
        if (!model[cell].solid()) continue;
        model.Dot(cell, kAir);
        for (const IVec3& step : {IVec3(1, 0, 0), IVec3(0, 1, 0), IVec3(0, 0, 1)})
            open.insert(open.end(), {cell + step, cell - step});
    }
}

void RequireOnePiece(std::string_view path, Model model) {
    std::vector<std::string> pieces;
    model.ForEach([&](IVec3 cell, Paint) {
        pieces.push_back(fmt::format(" ({}, {}, {})", cell.x, cell.y, cell.z));
        ErasePiece(model, cell);
    });
    if (pieces.size() <= 1) return;
    std::string message = fmt::format("{} is in {} pieces, which begin at", path, pieces.size());
    for (const std::string& piece : pieces) message += piece;
    throw std::invalid_argument(message);
}

}  // namespace

void Save(Output& out, std::string path, const Model& model) { out.Write(path, FileOf(path, model).Encode(UpAxis::Z)); }

void Save(Output& out, std::string path, const Figure& figure) {
    FileBuilder file(path);
    for (const auto& [name, parent, pivot, model] : figure.parts()) {
        file.Add({.name = name, .parent = parent.empty() ? VoxPart::kNone : figure.IndexOf(parent), .pivot = pivot},
                 model);
    }
    out.Write(std::move(path), file.Encode(UpAxis::Z));
}

void SaveBreakable(Output& out, const std::string& path, const Model& model) {
    RequireOnePiece(path, model);
    const FileBuilder file = FileOf(path, model);
    out.Write(path, file.Encode(UpAxis::Z));
    out.Write("dynamic/" + path, file.Encode(UpAxis::Y));
}

}  // namespace rubble::forge
