#include <fmt/core.h>

#include <charconv>
#include <cstring>
#include <limits>
#include <optional>
#include <unordered_map>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/core/files.h"
#include "voxel/format/chunks.h"
#include "voxel/format/vox.h"

namespace rubble {
namespace {

using namespace vox;

constexpr std::size_t kLargestVoxFile = 256 << 20;
/// Far more than an editor makes; each costs a model's record whatever its voxels.
constexpr std::size_t kMostModels = 1 << 16;
constexpr int kDeepestNode = 128;
/// Visits of scene nodes. An instance is one more visit of the same node, so without this bound a few nodes that
/// each hold a node twice would make a file of a kilobyte place billions of parts.
constexpr int kMostPlacements = 1 << 16;
constexpr std::size_t kLongestName = 256;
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
    std::string_view rest() const { return rest_; }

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
    /// Calls `take` with each key and value, which lie in the file's bytes. Nothing is kept of those it ignores.
    template <class Take>
    void Dictionary(Take take) {
        for (std::size_t left = Count(); left > 0; --left) {
            const std::string_view key = Bytes(Length());
            take(key, Bytes(Length()));
        }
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
    const std::size_t count = in.Count();
    const std::string_view payload = in.Bytes(count * kWordSize);
    static_assert(sizeof(VoxVoxel) == kWordSize, "a voxel is read as it lies in the file");
    // One pass copies the voxels, checks them and drops those of colour 0, so that a file of a million voxels is read
    // at about the speed of its memory.
    VoxModel model{size, std::vector<VoxVoxel>(count)};
    VoxVoxel* const kept = model.voxels.data();
    const auto [endX, endY, endZ] = std::array{size.x, size.y, size.z};
    std::size_t keptCount = 0;
    bool outside = false;
    const auto take = [&](std::size_t index) {
        VoxVoxel voxel;
        std::memcpy(&voxel, payload.data() + index * kWordSize, kWordSize);
        outside |= voxel.x >= endX || voxel.y >= endY || voxel.z >= endZ;
        kept[keptCount] = voxel;
        keptCount += voxel.colorIndex != 0;
    };
    std::size_t index = 0;
#if defined(__SSE2__)
    // Four voxels at a time while they are, as nearly all are, inside and of a colour. SSE2 is on every x86-64
    // processor. A byte is at most the last place on its axis if it is its own maximum with that place.
    constexpr std::size_t kVoxelsInBlock = 4;
    constexpr int kAllBytes = 0xffff;
    constexpr int kColorBytes = 0x8888;
    const auto lastOf = [](int end) { return static_cast<char>(end - 1); };
    const __m128i last =
        _mm_setr_epi8(lastOf(endX), lastOf(endY), lastOf(endZ), -1, lastOf(endX), lastOf(endY), lastOf(endZ), -1,
                      lastOf(endX), lastOf(endY), lastOf(endZ), -1, lastOf(endX), lastOf(endY), lastOf(endZ), -1);
    for (; index + kVoxelsInBlock <= count; index += kVoxelsInBlock) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(payload.data() + index * kWordSize));
        const int inside = _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_max_epu8(block, last), last));
        const int empty = _mm_movemask_epi8(_mm_cmpeq_epi8(block, _mm_setzero_si128())) & kColorBytes;
        if (inside == kAllBytes && empty == 0) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(kept + keptCount), block);
            keptCount += kVoxelsInBlock;
        } else {
            for (std::size_t one = index; one < index + kVoxelsInBlock; ++one) take(one);
        }
    }
#endif
    for (; index < count; ++index) take(index);
    if (outside) {
        for (std::size_t index = 0; index < count; ++index) {
            const auto* const bytes = reinterpret_cast<const std::uint8_t*>(payload.data() + index * kWordSize);
            if (bytes[0] >= endX || bytes[1] >= endY || bytes[2] >= endZ) {
                Reject("the voxel at {},{},{} lies outside its model", bytes[0], bytes[1], bytes[2]);
            }
        }
    }
    model.voxels.resize(keptCount);
    return model;
}

void ReadPalette(Cursor in, VoxPalette& palette) {
    for (std::size_t index = 1; index < palette.size(); ++index) {
        const glm::u8vec4 bytes = in.Word();
        palette[index] = {bytes[0], bytes[1], bytes[2], bytes[3]};
    }
}

/// An attribute of three whole numbers.
IVec3 VectorAttribute(std::string_view text) {
    IVec3 vector;
    const char* next = text.data();
    const char* const end = next + text.size();
    for (int axis = 0; axis < 3; ++axis) {
        next = std::find_if(next, end, [](char letter) { return letter != ' '; });
        const auto [stop, error] = std::from_chars(next, end, vector[axis]);
        if (error != std::errc()) Reject("a node's position is not three numbers");
        next = std::find(stop, end, ' ');
    }
    if (vector != glm::clamp(vector, -kFarthestTranslation, kFarthestTranslation)) Reject("a node lies too far away");
    return vector;
}

/// Notes where the nodes of the scene graph lie, then flattens them into parts. A node is read only when the graph
/// reaches it, and then only for what a part needs, so what the reader holds grows with the graph that is used and
/// not with what a file may carry beside it: unknown attributes, or nodes that nothing holds.
class SceneGraph {
public:
    /// `bytes` are the whole file's, in which every chunk given to `Note` lies.
    explicit SceneGraph(std::string_view bytes) : bytes_(bytes) {}

    void Note(std::string_view chunk, Cursor content) {
        const auto offset = static_cast<std::uint32_t>(chunk.data() - bytes_.data());
        places_.push_back({content.Int(), offset});
    }

    void FlattenInto(VoxFile& file) {
        constexpr int kRoot = 0;
        // A later node of the same id takes the place of an earlier one, as the offset orders them.
        std::ranges::sort(places_);
        if (!Find(kRoot)) return;
        if (NodeOf(kRoot).yUp) file.up = UpAxis::Y;
        Visit(kRoot, {}, file);
    }

private:
    struct Place {
        int id = 0;
        std::uint32_t offset = 0;

        auto operator<=>(const Place&) const = default;
    };
    struct Node {
        std::optional<std::string_view> name;
        IVec3 translation;
        IVec3 halfCells;
        /// Their ids, a word each.
        std::string_view children;
        std::optional<std::size_t> model;
        bool yUp = false;
        /// Whether it is being visited, so that a node inside itself is told from one that is placed twice.
        bool open = false;
    };
    struct Placing {
        IVec3 position;
        int part = VoxPart::kNone;
        int depth = 0;
    };

    const Place* Find(int id) const {
        const auto after = std::ranges::upper_bound(places_, Place{id, std::numeric_limits<std::uint32_t>::max()});
        return after == places_.begin() || std::prev(after)->id != id ? nullptr : &*std::prev(after);
    }

    Node& NodeOf(int id) {
        if (const auto read = nodes_.find(id); read != nodes_.end()) return read->second;
        const Place* place = Find(id);
        if (!place) Reject("scene node {} is missing", id);
        Cursor in(bytes_.substr(place->offset));
        return nodes_[id] = ReadNode(ReadChunk(in));
    }

    static Node ReadNode(Chunk chunk) {
        Cursor& in = chunk.content;
        Node node;
        in.Int();
        in.Dictionary([&](std::string_view key, std::string_view value) {
            if (key == kNameKey) node.name = value;
            if (key == kHalfCellsKey) node.halfCells = VectorAttribute(value);
            if (key == kYUpKey) node.yUp = true;
        });
        if (node.name && node.name->size() > kLongestName) Reject("a node's name is {} bytes long", node.name->size());
        if (chunk.name == kTransformChunk) {
            node.children = in.Bytes(kWordSize);
            in.Bytes(2 * kWordSize);  // A reserved word and the layer.
            // Only the first frame places a part.
            if (in.Count() > 0) {
                in.Dictionary([&](std::string_view key, std::string_view value) {
                    if (key == kTranslationKey) node.translation = VectorAttribute(value);
                });
            }
        } else if (chunk.name == kGroupChunk) {
            node.children = in.Bytes(in.Count() * kWordSize);
        } else if (in.Count() > 0) {
            node.model = in.Length();
        }
        return node;
    }

    void Visit(int id, Placing placing, VoxFile& file) {
        if (++visits_ > kMostPlacements) Reject("the scene graph places more than {} nodes", kMostPlacements);
        if (++placing.depth > kDeepestNode) Reject("the scene graph is too deep");
        // Nodes are not moved by later insertions into the map, so this stays valid while the children are read.
        Node& node = NodeOf(id);
        if (std::exchange(node.open, true)) Reject("scene node {} lies inside itself", id);

        placing.position += node.translation;
        if (node.name) {
            AddPart(std::string(*node.name), Vec3(placing.position) + Vec3(node.halfCells) / 2.0f, placing, file);
        }
        if (node.model) AddModel(*node.model, placing, file);
        for (Cursor children(node.children); !children.empty();) Visit(children.Int(), placing, file);
        node.open = false;
    }

    static void AddPart(std::string name, Vec3 pivot, Placing& placing, VoxFile& file) {
        file.parts.push_back({.name = std::move(name), .parent = placing.part, .pivot = pivot});
        placing.part = static_cast<int>(file.parts.size()) - 1;
    }

    static void AddModel(std::size_t model, Placing placing, VoxFile& file) {
        if (model >= file.models.size()) Reject("a scene node shows model {}, which is missing", model);
        if (placing.part == VoxPart::kNone || file.parts[placing.part].model != VoxPart::kNone) {
            AddPart(fmt::format("Model {}", model), placing.position, placing, file);
        }
        VoxPart& part = file.parts[placing.part];
        part.model = static_cast<int>(model);
        part.corner = placing.position - AnchorOf(file.models[model].size);
    }

    std::string_view bytes_;
    std::vector<Place> places_;
    std::unordered_map<int, Node> nodes_;
    int visits_ = 0;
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

VoxFile ReadChunks(std::string_view bytes) {
    if (bytes.size() > kLargestVoxFile) Reject("it is larger than {} bytes", kLargestVoxFile);
    Cursor in = OpenMain(Cursor(bytes));
    VoxFile file;
    SceneGraph graph(bytes);
    std::optional<IVec3> pendingSize;
    std::optional<std::size_t> promisedModels;
    while (!in.empty()) {
        const std::string_view chunk = in.rest();
        auto [name, content, children] = ReadChunk(in);
        if (name == kModelCountChunk) {
            promisedModels = content.Length();
        } else if (name == kSizeChunk) {
            if (std::exchange(pendingSize, ReadSize(content))) Reject("a model has a size but no voxels");
        } else if (name == kVoxelsChunk) {
            if (!pendingSize) Reject("a model has voxels but no size");
            if (file.models.size() == kMostModels) Reject("it holds more than {} models", kMostModels);
            file.models.push_back(ReadModel(content, *std::exchange(pendingSize, std::nullopt)));
        } else if (name == kPaletteChunk) {
            ReadPalette(content, file.palette);
        } else if (name == kTransformChunk || name == kGroupChunk || name == kShapeChunk) {
            graph.Note(chunk, content);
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
        return ReadChunks(bytes);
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
