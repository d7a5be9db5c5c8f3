/*
 * Encodes a file in memory as nested chunks: the models, then the scene graph if there are parts,
 * then the palette, all as children of one main chunk. Each chunk's content is built in an encoder
 * of its own, because its length is written ahead of it. Scene nodes refer to each other by ids
 * computed from part indices, so a group can name nodes that are written after it.
 */
#include <fmt/core.h>

#include "voxel/format/chunks.h"
#include "voxel/format/vox.h"

namespace rubble {
namespace {

using namespace vox;

/// Appends values to some bytes.
struct Encoder {
    std::string bytes;

    Encoder& Bytes(std::string_view more) {
        bytes += more;
        return *this;
    }
    Encoder& Word(glm::u8vec4 word) {
        for (int index = 0; index < word.length(); ++index) bytes += static_cast<char>(word[index]);
        return *this;
    }
    // Lowest byte first, each shift cut to its low eight bits: 300 becomes 44, 1, 0, 0, and -1
    // becomes four bytes of 255.
    Encoder& Int(std::int64_t value) { return Word({value, value >> 8, value >> 16, value >> 24}); }
    Encoder& Text(std::string_view text) { return Int(text.size()).Bytes(text); }
    Encoder& Dictionary(const Attributes& attributes = {}) {
        Int(attributes.size());
        for (const auto& [key, value] : attributes) Text(key).Text(value);
        return *this;
    }
    Encoder& Chunk(std::string_view name, const Encoder& content, const Encoder& children = {}) {
        return Bytes(name)
            .Int(content.bytes.size())
            .Int(children.bytes.size())
            .Bytes(content.bytes)
            .Bytes(children.bytes);
    }
};

void WriteModel(const VoxModel& model, Encoder& out) {
    Encoder voxels;
    voxels.Int(model.voxels.size());
    for (const VoxVoxel voxel : model.voxels) voxels.Word({voxel.x, voxel.y, voxel.z, voxel.colorIndex});
    out.Chunk(kSizeChunk, Encoder().Int(model.size.x).Int(model.size.y).Int(model.size.z));
    out.Chunk(kVoxelsChunk, voxels);
}

void WritePalette(const VoxPalette& palette, Encoder& out) {
    Encoder colors;
    for (std::size_t entry = 0; entry < palette.size(); ++entry) {
        // The written list starts at colour index 1: entry 0 holds index 1, entry 254 holds 255,
        // and entry 255 wraps round to index 0.
        const Color32 color = palette[(entry + 1) % palette.size()];
        colors.Word({color.r, color.g, color.b, color.a});
    }
    out.Chunk(kPaletteChunk, colors);
}

std::string VectorText(IVec3 vector) { return fmt::format("{} {} {}", vector.x, vector.y, vector.z); }

/// Writes parts as scene nodes. Every transform is followed by its child, so a transform's id names the pair.
class SceneGraphWriter {
public:
    SceneGraphWriter(const VoxFile& file, Encoder& out) : file_(file), out_(out) {}

    void Write() {
        Attributes root;
        if (file_.up == UpAxis::Y) root.emplace(kYUpKey, "1");
        WriteTransform(kRootId, root, {});
        WriteGroup(kRootId + 1, VoxPart::kNone, {});
        for (int index = 0; index < std::ssize(file_.parts); ++index) WritePart(index);
    }

private:
    static constexpr int kRootId = 0;

    // Four ids for each part, after the root's two: part 3 has transform 14, group 15, model
    // transform 16 and shape 17. A part without a model leaves its last two unused.
    static int PartId(int part) { return 2 + 4 * part; }
    static int ModelId(int part) { return PartId(part) + 2; }

    IVec3 OriginOf(int part) const { return part == VoxPart::kNone ? Vec3() : glm::floor(file_.parts[part].pivot); }

    void WritePart(int index) {
        const VoxPart& part = file_.parts[index];
        const IVec3 origin = OriginOf(index);
        // Translations are whole cells, so what flooring took off the pivot is kept here: 2.5
        // gives origin 2 and one half cell. Finer fractions go to the nearest half.
        const IVec3 halfCells = glm::round((part.pivot - Vec3(origin)) * 2.0f);
        // The translation is relative to the parent: origin 7 under a parent at 5 gives 2.
        WriteTransform(PartId(index), {{kNameKey, part.name}, {kHalfCellsKey, VectorText(halfCells)}},
                       origin - OriginOf(part.parent));
        if (part.model == VoxPart::kNone) return WriteGroup(PartId(index) + 1, index, {});

        WriteGroup(PartId(index) + 1, index, {ModelId(index)});
        // The corner counts from the file's origin, so the part's own origin, which the transforms
        // above already add up to, is taken off.
        WriteTransform(ModelId(index), {}, part.corner + AnchorOf(file_.models[part.model].size) - origin);
        out_.Chunk(kShapeChunk, Encoder().Int(ModelId(index) + 1).Dictionary().Int(1).Int(part.model).Dictionary());
    }

    void WriteTransform(int id, const Attributes& attributes, IVec3 translation) {
        constexpr int kReserved = -1, kNoLayer = -1, kFrameCount = 1;
        Encoder node;
        node.Int(id).Dictionary(attributes).Int(id + 1).Int(kReserved).Int(kNoLayer).Int(kFrameCount);
        out_.Chunk(kTransformChunk, node.Dictionary({{kTranslationKey, VectorText(translation)}}));
    }

    /// A group of `members` and the children of `part`.
    void WriteGroup(int id, int part, std::vector<int> members) {
        for (int index = 0; index < std::ssize(file_.parts); ++index) {
            // Each group scans all parts, so the time grows with the square of their number.
            if (file_.parts[index].parent == part) members.push_back(PartId(index));
        }
        Encoder node;
        node.Int(id).Dictionary().Int(members.size());
        for (const int member : members) node.Int(member);
        out_.Chunk(kGroupChunk, node);
    }

    const VoxFile& file_;
    Encoder& out_;
};

}  // namespace

std::string EncodeVox(const VoxFile& file) {
    Encoder chunks;
    // Shapes name a model by its index, so the models must be written in list order.
    for (const VoxModel& model : file.models) WriteModel(model, chunks);
    if (!file.parts.empty()) SceneGraphWriter(file, chunks).Write();
    WritePalette(file.palette, chunks);
    return Encoder().Bytes(kSignature).Int(kFirstVersion).Chunk(kMainChunk, {}, chunks).bytes;
}

}  // namespace rubble
