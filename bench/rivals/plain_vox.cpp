/*
 * Reads the bytes of a .vox file into models, a palette and placed instances. ReadPlainVox walks
 * the chunks in file order: a SIZE chunk adds a model, an XYZI chunk fills the latest one, and an
 * RGBA chunk replaces the default palette. Other chunks go to Scene, which keeps the graph's nodes
 * by their id. Only after the last chunk does Scene::Place walk from node 0 down to the shapes,
 * because a node may name children and models that come later in the file.
 */
#include "rivals/plain_vox.h"

#include <charconv>
#include <cstring>

#include "voxel/format/vox.h"

namespace rubble::rivals {
namespace {

constexpr std::size_t kHeader = 8;
constexpr std::size_t kChunkHeader = 12;
constexpr int kLargestSide = 256;
constexpr int kMostNodes = 1 << 16;
constexpr int kDeepestNode = 64;

// Copies the word, since chunk contents need not be aligned. The bytes are taken in the machine's
// own order, which suits the little-endian format on a little-endian machine. Four bytes must be
// there to read.
std::uint32_t ReadWord(const char* at) {
    std::uint32_t word;
    std::memcpy(&word, at, sizeof(word));
    return word;
}

/// Reads words and strings off the front of a chunk; past its end it gives zeros and empty strings.
class Reader {
public:
    explicit Reader(std::string_view bytes) : rest_(bytes) {}

    std::uint32_t Word() {
        // Dropping a tail of one to three bytes makes the later reads come out empty too, instead
        // of starting in the middle of a word.
        if (rest_.size() < 4) return rest_ = {}, 0;
        const std::uint32_t word = ReadWord(rest_.data());
        rest_.remove_prefix(4);
        return word;
    }
    std::string_view String() {
        // A length beyond the end is cut to what is left: a length of 10 with 3 bytes remaining
        // gives those 3.
        const std::size_t length = std::min<std::size_t>(Word(), rest_.size());
        const std::string_view text = rest_.substr(0, length);
        rest_.remove_prefix(length);
        return text;
    }
    /// Calls `take` with each key and value.
    template <class Take>
    void Dictionary(Take take) {
        // The count comes from the file and may be far too large, so the loop also stops when the
        // bytes run out.
        for (std::uint32_t left = Word(); left > 0 && !rest_.empty(); --left) {
            // The key is read in a statement of its own because the order in which call arguments
            // are evaluated is unspecified.
            const std::string_view key = String();
            take(key, String());
        }
    }

private:
    std::string_view rest_;
};

struct Transform {
    std::array<IVec3, 3> rows{IVec3(1, 0, 0), IVec3(0, 1, 0), IVec3(0, 0, 1)};
    IVec3 translation;

    /// This transform after `child`'s.
    Transform Then(const Transform& child) const {
        // The child's transform applies first, then this one. If this one moves by (10, 0, 0) and
        // has rows (0, -1, 0), (1, 0, 0), (0, 0, 1), a child's translation of (2, 0, 0) becomes
        // (10, 2, 0).
        Transform both;
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 3; ++column) {
                int sum = 0;
                for (int k = 0; k < 3; ++k) sum += rows[row][k] * child.rows[k][column];
                both.rows[row][column] = sum;
            }
            // glm::dot takes floating-point vectors only, hence the conversions.
            both.translation[row] = glm::dot(Vec3(rows[row]), Vec3(child.translation)) + translation[row];
        }
        return both;
    }
};

/// The packed rotation of a frame: which column holds the first and the second row's one, and the three signs.
std::array<IVec3, 3> RotationOf(int packed) {
    const int first = packed & 3;
    const int second = packed >> 2 & 3;
    // The three columns are 0, 1 and 2 in some order and add up to 3, so the third follows from
    // the others. For 17, binary 10001, first is 1, second 0 and third 2, and bit 4 makes the
    // first row negative: (0, -1, 0), (1, 0, 0), (0, 0, 1).
    const int third = 3 - first - second;
    std::array<IVec3, 3> rows{};
    const int columns[] = {first, second, third};
    for (int row = 0; row < 3; ++row) {
        // A column out of range gives no rotation. So does 0, which atoi returns for text that is
        // no number: its third column would be 3.
        if (columns[row] < 0 || columns[row] > 2) return Transform{}.rows;
        rows[row][columns[row]] = packed >> (4 + row) & 1 ? -1 : 1;
    }
    return rows;
}

IVec3 TranslationOf(std::string_view text) {
    IVec3 vector;
    const char* next = text.data();
    const char* const end = next + text.size();
    for (int axis = 0; axis < 3 && next < end; ++axis) {
        while (next < end && *next == ' ') ++next;
        // from_chars does not skip blanks, hence the loop before it. On text that is no number it
        // stays where it is, so the axes after that find nothing either.
        next = std::from_chars(next, end, vector[axis]).ptr;
    }
    return vector;
}

enum class NodeKind : std::uint8_t { None, Transform, Group, Shape };

struct Node {
    // Ids may leave gaps in the list; a slot that no chunk has filled keeps this kind, and Visit
    // passes over it.
    NodeKind kind = NodeKind::None;
    std::string name;
    Transform transform;
    /// A transform's child, a group's members or a shape's models.
    std::vector<int> children;
};

class Scene {
public:
    explicit Scene(PlainScene& scene) : scene_(scene) {}

    void Read(std::string_view id, std::string_view content) {
        Reader in(content);
        if (id == "nTRN") {
            Node& node = NodeAt(in.Word(), NodeKind::Transform);
            in.Dictionary([&](std::string_view key, std::string_view value) {
                if (key == "_name") node.name = value;
            });
            // An id too large for an int turns negative here, and Visit rejects it.
            node.children = {static_cast<int>(in.Word())};
            in.Word();  // Reserved.
            in.Word();  // The layer.
            // Only the first frame is read; any further ones are ignored.
            if (in.Word() > 0) {
                in.Dictionary([&](std::string_view key, std::string_view value) {
                    if (key == "_t") node.transform.translation = TranslationOf(value);
                    // atoi needs a terminated string, which a view into the file is not.
                    if (key == "_r") node.transform.rows = RotationOf(std::atoi(std::string(value).c_str()));
                });
            }
        } else if (id == "nGRP" || id == "nSHP") {
            const bool group = id == "nGRP";
            Node& node = NodeAt(in.Word(), group ? NodeKind::Group : NodeKind::Shape);
            in.Dictionary([](std::string_view, std::string_view) {});
            // Past the end of the content Word() goes on giving zeros, so the cap is what limits
            // this loop when the count is huge.
            for (std::uint32_t left = std::min<std::uint32_t>(in.Word(), kMostNodes); left > 0; --left) {
                node.children.push_back(static_cast<int>(in.Word()));
                // Each model of a shape is followed by its own dictionary, which must be read to
                // get to the next model.
                if (!group) in.Dictionary([](std::string_view, std::string_view) {});
            }
        }
    }

    void Place() {
        // Without a scene graph each model is placed once, unmoved and unnamed.
        if (nodes_.empty()) {
            for (int model = 0; model < std::ssize(scene_.models); ++model)
                scene_.instances.push_back({.model = model});
            return;
        }
        Visit(0, {}, {}, 0);
    }

private:
    // Gives the node of that id, emptied, so a repeated id replaces the earlier node. The
    // reference holds only until the next call, which may resize the list. Ids from 65536 up share
    // one throwaway node, so that a single large id cannot make the list huge.
    Node& NodeAt(std::uint32_t id, NodeKind kind) {
        static Node ignored;
        if (id >= kMostNodes) return ignored = {};
        if (id >= nodes_.size()) nodes_.resize(id + 1);
        nodes_[id] = {.kind = kind};
        return nodes_[id];
    }

    // Transform and name are passed by value, so what one child adds does not reach its siblings.
    // The name is a view into a node, which holds because no node is added during the walk.
    void Visit(int id, Transform transform, std::string_view name, int depth) {
        // Child ids come straight from the file and may name no node. The depth limit bounds the
        // recursion where nodes contain one another.
        if (id < 0 || id >= std::ssize(nodes_) || depth > kDeepestNode) return;
        const Node& node = nodes_[id];
        switch (node.kind) {
            case NodeKind::Transform:
                transform = transform.Then(node.transform);
                // An instance takes the name of the nearest named transform above it.
                if (!node.name.empty()) name = node.name;
                break;
            case NodeKind::Shape:
                for (const int model : node.children) {
                    if (model >= 0 && model < std::ssize(scene_.models)) {
                        scene_.instances.push_back({std::string(name), model, transform.translation, transform.rows});
                    }
                }
                return;
            case NodeKind::Group: break;
            case NodeKind::None: return;
        }
        for (const int child : node.children) Visit(child, transform, name, depth + 1);
    }

    PlainScene& scene_;
    std::vector<Node> nodes_;
};

}  // namespace

PlainScene ReadPlainVox(std::string_view bytes) {
    PlainScene scene;
    if (bytes.size() < kHeader || bytes.substr(0, 4) != "VOX ") return scene;
    for (std::size_t index = 0; index < scene.palette.size(); ++index) {
        const Color32 color = DefaultVoxPalette()[index];
        // Red goes lowest: red 255, green 128, blue 0 and alpha 255 give 0xFF0080FF. Alpha is
        // widened first because 255 << 24 does not fit in an int.
        scene.palette[index] = color.r | color.g << 8 | color.b << 16 | std::uint32_t{color.a} << 24;
    }
    Scene graph(scene);
    // MAIN's children follow its header, so every chunk can be read in one flat pass.
    for (std::size_t at = kHeader; at + kChunkHeader <= bytes.size();) {
        const std::string_view id = bytes.substr(at, 4);
        // The header is the id, the content's length and the children's length; the last is not
        // needed in a flat pass.
        const std::size_t length = ReadWord(bytes.data() + at + 4);
        const char* const content = bytes.data() + at + kChunkHeader;
        at += kChunkHeader;
        if (id == "MAIN") continue;
        // Comparing with what is left avoids a sum that could overflow. A chunk that is cut short
        // ends the pass, and what was read before it is still placed.
        if (length > bytes.size() - at) break;
        at += length;
        if (id == "SIZE" && length >= 12) {
            const IVec3 size(ReadWord(content), ReadWord(content + 4), ReadWord(content + 8));
            // Stopping here, rather than skipping the chunk, keeps the voxels that follow from
            // landing in the previous model. Sizes too large for an int have turned negative and
            // fail the first test.
            if (glm::any(glm::lessThan(size, IVec3(1))) || glm::any(glm::greaterThan(size, IVec3(kLargestSide)))) {
                break;
            }
            PlainModel& model = scene.models.emplace_back();
            model.size = size;
            // calloc's zeros already mean "no voxel", so only the listed voxels need writing.
            model.cells.reset(static_cast<std::uint8_t*>(std::calloc(size.x * size.y * size.z, 1)));
        } else if (id == "XYZI" && length >= 4 && !scene.models.empty()) {
            PlainModel& model = scene.models.back();
            // The count is held to the voxels that fit: a chunk of 20 bytes has room for (20 - 4)
            // / 4 = 4, whatever it claims.
            const std::size_t count = std::min<std::size_t>(ReadWord(content), (length - 4) / 4);
            const auto* voxel = reinterpret_cast<const std::uint8_t*>(content + 4);
            const IVec3 size = model.size;
            for (std::size_t i = 0; i < count; ++i, voxel += 4) {
                // Coordinates are unsigned bytes, so only the upper bounds need a test.
                if (voxel[0] >= size.x || voxel[1] >= size.y || voxel[2] >= size.z) continue;
                // In a model of 4 by 5 by 6 cells, voxel (1, 2, 3) goes to 1 + 4 * (2 + 5 * 3) =
                // 69. If a cell is listed twice, the later voxel wins.
                model.cells[voxel[0] + size.x * (voxel[1] + size.y * voxel[2])] = voxel[3];
            }
        } else if (id == "RGBA" && length >= 4 * scene.palette.size()) {
            // Entry i of the chunk is colour i + 1; the last is colour 0, which no voxel shows.
            for (std::size_t index = 0; index < scene.palette.size(); ++index) {
                scene.palette[(index + 1) % scene.palette.size()] = ReadWord(content + 4 * index);
            }
        } else {
            // Read ignores ids it does not know, so unrelated chunks end here without effect.
            graph.Read(id, std::string_view(content, length));
        }
    }
    graph.Place();
    return scene;
}

}  // namespace rubble::rivals
