#include <fmt/core.h>

#include <charconv>
#include <optional>

#include "engine/core/files.h"
#include "voxel/format/chunks.h"
#include "voxel/format/vox.h"

namespace rubble {
namespace {

using namespace vox;

constexpr std::size_t kLargestVoxFile = 256 << 20;
constexpr int kDeepestNode = 128;
constexpr int kFarthestTranslation = 1 << 20;
constexpr std::size_t kWordSize = 4;

template <class... Args>
[[noreturn]] void Reject(fmt::format_string<Args...> reason, Args&&... args) {
    throw VoxError(fmt::vformat(reason, fmt::make_format_args(args...)));
}

/// Reads values off the front of some bytes, and never beyond them.
class Cursor {
public:
    explicit Cursor(std::string_view bytes) : rest_(bytes) {}

    bool empty() const { return rest_.empty(); }

    std::string_view Bytes(std::size_t count) {
        if (count > rest_.size()) Reject("it is cut short: {} bytes are wanted where {} remain", count, rest_.size());
        const std::string_view bytes = rest_.substr(0, count);
        rest_.remove_prefix(count);
        return bytes;
    }
    glm::u8vec4 Word() {
        const std::string_view bytes = Bytes(kWordSize);
        return {bytes[0], bytes[1], bytes[2], bytes[3]};
    }
    int Int() {
        const glm::uvec4 bytes = Word();
        return static_cast<int>(bytes[0] | bytes[1] << 8 | bytes[2] << 16 | bytes[3] << 24);
    }
    std::size_t Length() { return static_cast<std::uint32_t>(Int()); }
    /// The length of a list whose items take a word or more each.
    std::size_t Count() {
        const std::size_t count = Length();
        if (count > rest_.size() / kWordSize) Reject("a chunk claims {} items in {} bytes", count, rest_.size());
        return count;
    }
    Attributes Dictionary() {
        Attributes attributes;
        for (std::size_t left = Count(); left > 0; --left) {
            const std::string_view key = Bytes(Length());
            attributes[key] = Bytes(Length());
        }
        return attributes;
    }

private:
    std::string_view rest_;
};

struct Chunk {
    std::string_view name;
    Cursor content;
    Cursor children;
};

Chunk ReadChunk(Cursor& in) {
    const std::string_view name = in.Bytes(kWordSize);
    const std::size_t contentLength = in.Length();
    const std::size_t childrenLength = in.Length();
    return {name, Cursor(in.Bytes(contentLength)), Cursor(in.Bytes(childrenLength))};
}

IVec3 ReadSize(Cursor in) {
    const IVec3 size{in.Int(), in.Int(), in.Int()};
    if (size != glm::clamp(size, 1, VoxModel::kLargestSide)) {
        Reject("a model is {}x{}x{}, but a side must be 1 to {}", size.x, size.y, size.z, VoxModel::kLargestSide);
    }
    return size;
}

VoxModel ReadModel(Cursor in, IVec3 size) {
    VoxModel model{size, std::vector<VoxVoxel>(in.Count())};
    for (VoxVoxel& voxel : model.voxels) {
        const glm::u8vec4 bytes = in.Word();
        voxel = {bytes[0], bytes[1], bytes[2], bytes[3]};
        if (glm::any(glm::greaterThanEqual(voxel.position(), size))) {
            Reject("the voxel at {},{},{} lies outside its model", voxel.x, voxel.y, voxel.z);
        }
    }
    std::erase_if(model.voxels, [](VoxVoxel voxel) { return voxel.colorIndex == 0; });
    return model;
}

void ReadPalette(Cursor in, VoxPalette& palette) {
    for (std::size_t index = 1; index < palette.size(); ++index) {
        const glm::u8vec4 bytes = in.Word();
        palette[index] = {bytes[0], bytes[1], bytes[2], bytes[3]};
    }
}

/// An attribute of three whole numbers, or zero if it is absent.
IVec3 VectorAttribute(const Attributes& attributes, std::string_view key) {
    const auto found = attributes.find(key);
    if (found == attributes.end()) return {};
    IVec3 vector;
    const char* next = found->second.data();
    const char* const end = next + found->second.size();
    for (int axis = 0; axis < 3; ++axis) {
        next = std::find_if(next, end, [](char letter) { return letter != ' '; });
        const auto [stop, error] = std::from_chars(next, end, vector[axis]);
        if (error != std::errc()) Reject("a node's position is not three numbers");
        next = std::find(stop, end, ' ');
    }
    if (vector != glm::clamp(vector, -kFarthestTranslation, kFarthestTranslation)) Reject("a node lies too far away");
    return vector;
}

/// Collects the nodes of the scene graph, then flattens them into parts.
class SceneGraph {
public:
    void Read(std::string_view kind, Cursor in) {
        const int id = in.Int();
        Node node{in.Dictionary()};
        if (kind == kTransformChunk) {
            node.children = {in.Int()};
            in.Bytes(2 * kWordSize);  // A reserved word and the layer.
            if (in.Count() > 0) node.translation = VectorAttribute(in.Dictionary(), kTranslationKey);
        } else if (kind == kGroupChunk) {
            node.children.resize(in.Count());
            for (int& child : node.children) child = in.Int();
        } else if (in.Count() > 0) {
            node.model = in.Length();
        }
        nodes_[id] = std::move(node);
    }

    void FlattenInto(VoxFile& file) {
        constexpr int kRoot = 0;
        if (!nodes_.contains(kRoot)) return;
        if (nodes_[kRoot].attributes.contains(kYUpKey)) file.up = UpAxis::Y;
        Visit(kRoot, {}, file);
    }

private:
    struct Node {
        Attributes attributes;
        std::vector<int> children;
        IVec3 translation;
        std::optional<std::size_t> model;
    };
    struct Place {
        IVec3 position;
        int part = VoxPart::kNone;
        int depth = 0;
    };

    void Visit(int id, Place place, VoxFile& file) {
        // A node is taken out as it is visited, so a loop ends as a missing node.
        const auto taken = nodes_.extract(id);
        if (!taken) Reject("scene node {} is missing or used twice", id);
        if (++place.depth > kDeepestNode) Reject("the scene graph is too deep");
        const Node& node = taken.mapped();

        place.position += node.translation;
        if (const auto name = node.attributes.find(kNameKey); name != node.attributes.end()) {
            const Vec3 halfCells = VectorAttribute(node.attributes, kHalfCellsKey);
            AddPart(name->second, Vec3(place.position) + halfCells / 2.0f, place, file);
        }
        if (node.model) AddModel(*node.model, place, file);
        for (const int child : node.children) Visit(child, place, file);
    }

    static void AddPart(std::string name, Vec3 pivot, Place& place, VoxFile& file) {
        file.parts.push_back({.name = std::move(name), .parent = place.part, .pivot = pivot});
        place.part = static_cast<int>(file.parts.size()) - 1;
    }

    static void AddModel(std::size_t model, Place place, VoxFile& file) {
        if (model >= file.models.size()) Reject("a scene node shows model {}, which is missing", model);
        if (place.part == VoxPart::kNone || file.parts[place.part].model != VoxPart::kNone) {
            AddPart(fmt::format("Model {}", model), place.position, place, file);
        }
        VoxPart& part = file.parts[place.part];
        part.model = static_cast<int>(model);
        part.corner = place.position - AnchorOf(file.models[model].size);
    }

    std::map<int, Node> nodes_;
};

/// The chunks inside MAIN.
Cursor OpenMain(Cursor in) {
    if (in.Bytes(kWordSize) != kSignature) Reject("it is not a .vox file");
    const int version = in.Int();
    if (version != kFirstVersion && version != kSecondVersion) Reject("version {} is not supported", version);
    const Chunk main = ReadChunk(in);
    if (main.name != kMainChunk) Reject("the {} chunk is missing", kMainChunk);
    return main.children;
}

VoxFile ReadChunks(Cursor in) {
    VoxFile file;
    SceneGraph graph;
    std::optional<IVec3> pendingSize;
    std::optional<std::size_t> promisedModels;
    while (!in.empty()) {
        auto [name, content, children] = ReadChunk(in);
        if (name == kModelCountChunk) {
            promisedModels = content.Length();
        } else if (name == kSizeChunk) {
            if (std::exchange(pendingSize, ReadSize(content))) Reject("a model has a size but no voxels");
        } else if (name == kVoxelsChunk) {
            if (!pendingSize) Reject("a model has voxels but no size");
            file.models.push_back(ReadModel(content, *std::exchange(pendingSize, std::nullopt)));
        } else if (name == kPaletteChunk) {
            ReadPalette(content, file.palette);
        } else if (name == kTransformChunk || name == kGroupChunk || name == kShapeChunk) {
            graph.Read(name, content);
        }
    }
    if (pendingSize) Reject("a model has a size but no voxels");
    if (file.models.empty()) Reject("it holds no model");
    if (promisedModels && *promisedModels != file.models.size()) {
        Reject("it promises {} models and holds {}", *promisedModels, file.models.size());
    }
    graph.FlattenInto(file);
    return file;
}

}  // namespace

VoxFile ParseVox(std::string_view bytes, std::string_view name) {
    try {
        return ReadChunks(OpenMain(Cursor(bytes)));
    } catch (const VoxError& reason) {
        Reject("{}: {}", name, reason.what());
    }
}

VoxFile ReadVox(const std::filesystem::path& path) {
    const Result<std::string> bytes = ReadFile(path, kLargestVoxFile);
    if (!bytes) throw VoxError(bytes.reason());
    return ParseVox(*bytes, path.string());
}

}  // namespace rubble
