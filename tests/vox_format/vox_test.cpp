/*
 * Tests the .vox reader and writer on files built byte by byte and on a figure that is written and
 * read back. The helpers build on each other: Ints makes raw numbers, Text and Attribute put
 * lengths and counts before strings, Chunk adds a header, and File wraps the chunks in MAIN. Since
 * they check nothing, a test can state false sizes, ids and counts. The last tests bound the
 * memory used and feed in cut or damaged bytes, where a VoxError is a proper answer.
 */
#include "voxel/format/vox.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "support/sound_vox.h"
#include "vox_format/allocations.h"

namespace rubble {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;
using testing::ThrowsMessage;

// Files are put together by hand here, so that the reader is not only tried against our own writer.

std::string Ints(std::initializer_list<int> values) {
    std::string bytes;
    for (const int value : values) {
        // Lowest byte first, as the format stores its numbers: 150 becomes 96 00 00 00 in hex.
        for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(value >> shift);
    }
    return bytes;
}

int Length(const std::string& bytes) { return static_cast<int>(bytes.size()); }
std::string Text(const std::string& text) { return Ints({Length(text)}) + text; }
// The leading 1 is the number of pairs, so this is a whole dictionary with one entry.
std::string Attribute(const std::string& key, const std::string& value) { return Ints({1}) + Text(key) + Text(value); }

// The header is 12 bytes: the four letters of the name, then the lengths of content and children,
// which a reader needs to skip a chunk it does not know.
std::string Chunk(const std::string& name, const std::string& content, const std::string& children = {}) {
    return name + Ints({Length(content), Length(children)}) + content + children;
}

std::string File(const std::string& chunks, int version = 150) {
    return "VOX " + Ints({version}) + Chunk("MAIN", "", chunks);
}

/// Each voxel is 0xCCZZYYXX.
std::string Model(IVec3 size, std::initializer_list<int> voxels) {
    return Chunk("SIZE", Ints({size.x, size.y, size.z})) +
           Chunk("XYZI", Ints({static_cast<int>(voxels.size())}) + Ints(voxels));
}

std::string Transform(int id, int child, const std::string& translation = "0 0 0") {
    // The 0 after the id is an empty dictionary, and the closing 1 announces a single frame, whose
    // dictionary is the attribute that follows.
    return Chunk("nTRN", Ints({id, 0, child, -1, 0, 1}) + Attribute("_t", translation));
}

std::string Shape(int id, int model) { return Chunk("nSHP", Ints({id, 0, 1, model, 0})); }

std::string Group(int id, std::initializer_list<int> children) {
    // The count comes from the list, but the ids are not checked, so a group can name a missing
    // node, the same node twice or one of its own holders.
    return Chunk("nGRP", Ints({id, 0, static_cast<int>(children.size())}) + Ints(children));
}

std::string Repeated(const std::string& bytes, int times) {
    std::string all;
    while (times-- > 0) all += bytes;
    return all;
}

std::string OneVoxel() { return Model({1, 1, 1}, {0x01000000}); }

VoxFile Figure() {
    // Chosen to reach the edges: a side of 256 with a voxel at 255, colour 255, negative corners,
    // half pivots, a chain of parents, and a part without a model.
    VoxFile file{.models = {{{3, 2, 5}, {{0, 0, 0, 1}, {2, 1, 4, 255}}}, {{256, 1, 2}, {{255, 0, 1, 7}}}},
                 .parts = {{.name = "Body", .model = 0, .corner = {-1, 4, -3}, .pivot = {0, 4, -1}},
                           {.name = "Arm", .parent = 0, .model = 1, .corner = {2, 5, 0}, .pivot = {-2.5f, 5.5f, 0}},
                           {.name = "Grip", .parent = 1, .pivot = {9, 5, 1}}},
                 .up = UpAxis::Y};
    file.palette[1] = {1, 2, 3, 4};
    file.palette[255] = {250, 251, 252, 253};
    return file;
}

TEST(Vox, WhatIsWrittenReadsBackWithEitherAxisUp) {
    for (const UpAxis up : {UpAxis::Y, UpAxis::Z}) {
        const VoxFile file = WithUpAxis(Figure(), up);
        const VoxFile read = ParseVox(EncodeVox(file), "figure.vox");
        EXPECT_EQ(read, file);
        // Turning the result back must give the first figure, so neither the file nor the turn may
        // lose anything.
        EXPECT_EQ(WithUpAxis(read, UpAxis::Y), Figure());
    }
}

TEST(Vox, StandingAModelUpTurnsItAsTheClassicEngineDoes) {
    // The voxel is x 1, y 0, z 3 with colour 1. Standing up, its height 3 becomes y, and its depth
    // is counted from the other side: 3 - 1 - 0 = 2. The size 2x3x4 becomes 2x4x3 in the same way.
    const VoxModel model = WithUpAxis(ParseVox(File(Model({2, 3, 4}, {0x01030001})), ""), UpAxis::Y).models[0];
    EXPECT_EQ(model.size, IVec3(2, 4, 3));
    EXPECT_EQ(model.voxels[0].position(), IVec3(1, 3, 2));
}

TEST(Vox, WithoutAPaletteTheDefaultOneIsUsed) {
    const VoxPalette palette = ParseVox(File(OneVoxel()), "").palette;
    // Picked where one run of colours ends and the next begins: 215 closes the colour cube, 216
    // opens the reds, 226 the greens, 246 the greys.
    const std::pair<int, Color32> expected[] = {
        {1, {255, 255, 255}}, {2, {255, 255, 204}}, {7, {255, 204, 255}}, {37, {204, 255, 255}},  {215, {0, 0, 51}},
        {216, {238, 0, 0}},   {226, {0, 238, 0}},   {245, {0, 0, 17}},    {246, {238, 238, 238}}, {255, {17, 17, 17}},
    };
    for (const auto& [index, color] : expected) EXPECT_EQ(palette[index], color) << index;
}

TEST(Vox, AColorIndexNamesTheEntryBeforeIt) {
    std::string colors = Ints({0x04030201});
    // Pads the chunk with zeros to its full 256 colours, as a shorter one is refused.
    colors.resize(256 * 4);
    const VoxFile file = ParseVox(File(OneVoxel() + Chunk("RGBA", colors)), "");
    // Index 1 takes the first stored colour, whose number 0x04030201 lies in the file as the bytes
    // 1, 2, 3, 4.
    EXPECT_EQ(file.ColorOf(file.models[0].voxels[0]), (Color32{1, 2, 3, 4}));
}

TEST(Vox, SeveralModelsAreReadAmongUnknownChunks) {
    // The unknown chunk carries a whole model as its child. It must be skipped along with its
    // parent, or three models would be read.
    const std::string models = OneVoxel() + Chunk("MATL", "odd", OneVoxel()) + Model({2, 3, 4}, {0x09030201});
    for (const std::string& bytes : {File(models, 200), File(Chunk("PACK", Ints({2})) + models)}) {
        EXPECT_THAT(ParseVox(bytes, "").models,
                    ElementsAre(VoxModel{{1, 1, 1}, {{0, 0, 0, 1}}}, VoxModel{{2, 3, 4}, {{1, 2, 3, 9}}}));
    }
}

TEST(Vox, AnEditorsSceneGraphPlacesModelsByTheirMiddles) {
    const std::string graph = Transform(0, 1) + Chunk("nGRP", Ints({1, 0, 2, 2, 4})) + Transform(2, 3, "0 0 2") +
                              Shape(3, 0) + Transform(4, 5, "-10 1 2") + Shape(5, 0);
    const VoxFile file = ParseVox(File(Model({6, 3, 4}, {}) + graph, 200), "");
    ASSERT_EQ(file.parts.size(), 2u);
    // A translation places the middle, and the corner lies half a size before it, rounded down:
    // half of 6x3x4 is (3, 1, 2), so (0, 0, 2) gives (-3, -1, 0).
    EXPECT_EQ(file.parts[0].corner, IVec3(-3, -1, 0));
    EXPECT_EQ(file.parts[1].corner, IVec3(-13, 0, 0));
}

TEST(Vox, AnInstanceIsOneMorePlacementOfTheSameNode) {
    // As an editor keeps copies: two transforms hold one group, which holds a shape that a third also holds.
    const std::string graph = Transform(0, 1) + Group(1, {2, 4, 7}) + Transform(2, 3, "0 0 2") + Group(3, {5}) +
                              Transform(4, 3, "20 0 0") + Transform(5, 6, "1 0 0") + Shape(6, 0) +
                              Transform(7, 6, "-10 1 2");
    const VoxFile file = ParseVox(File(Model({6, 3, 4}, {}) + graph, 200), "");
    std::vector<IVec3> corners;
    for (const VoxPart& part : file.parts) corners.push_back(part.corner);
    // Translations add up along each path. By way of nodes 2 and 5 they make (1, 0, 2), less the
    // half size (3, 1, 2) is (-2, -1, 0); by way of 4 and 5, (21, 0, 0) gives (18, -1, -2).
    EXPECT_THAT(corners, ElementsAre(IVec3(-2, -1, 0), IVec3(18, -1, -2), IVec3(-13, 0, 0)));
}

TEST(Vox, AVoxelOfColorZeroIsDroppedAndOneOutsideRefusedWhereverItLies) {
    // The voxels are read several at a time; a voxel of colour 0, or outside, may be anywhere among them.
    constexpr int kCount = 23;
    // Each side is shorter than the 23 voxels, so the coordinates wrap at different times and no
    // two voxels share a place. As 23 is odd, reading in even batches leaves a rest, which is
    // tested too.
    const IVec3 size{5, 6, 7};
    const auto voxelAt = [&](int index) {
        return VoxVoxel{static_cast<std::uint8_t>(index % size.x), static_cast<std::uint8_t>(index % size.y),
                        static_cast<std::uint8_t>(index % size.z), static_cast<std::uint8_t>(1 + index)};
    };
    for (int odd = 0; odd < kCount; ++odd) {
        VoxFile file{.models = {{size, {}}}};
        for (int index = 0; index < kCount; ++index) file.models[0].voxels.push_back(voxelAt(index));
        file.models[0].voxels[odd].colorIndex = 0;
        std::vector<VoxVoxel> kept = file.models[0].voxels;
        // The others must keep their order, since the lists are compared item by item.
        std::erase_if(kept, [](VoxVoxel voxel) { return voxel.colorIndex == 0; });
        EXPECT_EQ(ParseVox(EncodeVox(file), "dropped").models[0].voxels, kept) << "colour 0 at " << odd;

        for (int axis = 0; axis < 3; ++axis) {
            VoxVoxel& outside = file.models[0].voxels[odd];
            // Restores the voxel, colour included, so that just one axis is wrong. That axis then
            // gets the size itself, the first value outside.
            outside = voxelAt(odd);
            (axis == 0 ? outside.x : axis == 1 ? outside.y : outside.z) = static_cast<std::uint8_t>(size[axis]);
            const std::string where = fmt::format("{},{},{}", outside.x, outside.y, outside.z);
            EXPECT_THAT([&] { ParseVox(EncodeVox(file), "outside"); },
                        ThrowsMessage<VoxError>(HasSubstr("voxel at " + where + " lies outside")));
        }
    }
}

TEST(Vox, ALyingFileIsRefusedWithItsNameAndTheReason) {
    const std::string size = Chunk("SIZE", Ints({1, 1, 1}));
    std::string chain;
    // Each node holds the next and the last one holds a missing node, yet the depth has to be
    // refused before the end is reached.
    for (int id = 0; id < 10000; ++id) chain += Transform(id, id + 1);
    // Each level holds the next twice, so forty of them would place a trillion copies of the last.
    std::string doubling;
    // Node 2L holds group 2L+1, which names node 2L+2 twice. Level 39 ends at node 80, the shape
    // added in the case below, which would be reached 2^40 times.
    for (int level = 0; level < 40; ++level)
        doubling += Transform(2 * level, 2 * level + 1) + Group(2 * level + 1, {2 * level + 2, 2 * level + 2});
    // Each entry pairs the bytes with words that the message has to contain, so a file refused for
    // another reason fails the test.
    const std::pair<std::string, const char*> cases[] = {
        {"RIFF" + Ints({150}), "not a .vox file"},
        {File(OneVoxel(), 151), "version 151"},
        {"VOX " + Ints({150}) + OneVoxel(), "MAIN"},
        {File(""), "no model"},
        {File("SIZE" + Ints({-1, 0})), "cut short"},
        {File(Model({257, 1, 1}, {})), "257x1x1"},
        {File(Model({1, -1, 1}, {})), "1x-1x1"},
        {File(Model({2, 2, 2}, {0x01020000})), "outside"},
        {File(size + Chunk("XYZI", Ints({0x7FFFFFFF, 0}))), "claims 2147483647"},
        {File(OneVoxel() + size), "no voxels"},
        {File(Chunk("XYZI", Ints({0}))), "no size"},
        {File(Chunk("PACK", Ints({3})) + OneVoxel()), "promises 3"},
        {File(OneVoxel() + Chunk("RGBA", Ints({0}))), "cut short"},
        {File(OneVoxel() + Transform(0, 0)), "node 0 lies inside itself"},
        {File(OneVoxel() + Transform(0, 1) + Group(1, {2}) + Transform(2, 1)), "node 1 lies inside itself"},
        {File(OneVoxel() + Transform(0, 1)), "node 1 is missing"},
        {File(OneVoxel() + doubling + Shape(80, 0)), "places more than 65536"},
        {File(OneVoxel() + Chunk("nTRN", Ints({0}) + Attribute("_name", std::string(300, 'a')))), "300 bytes"},
        {File(OneVoxel() + Shape(0, 1)), "model 1"},
        {File(OneVoxel() + Transform(0, 1, "1 x") + Shape(1, 0)), "three numbers"},
        {File(OneVoxel() + Transform(0, 1, "2147483647 0 0") + Shape(1, 0)), "too far"},
        {File(OneVoxel() + chain), "too deep"},
    };
    for (const auto& entry : cases) {
        EXPECT_THAT([&] { ParseVox(entry.first, "bad.vox"); },
                    ThrowsMessage<VoxError>(AllOf(StartsWith("bad.vox: "), HasSubstr(entry.second))));
    }
    EXPECT_THAT([] { ReadVox("no/such.vox"); }, ThrowsMessage<VoxError>(HasSubstr("no/such.vox")));
}

TEST(Vox, HoldsNoMoreThanTheFileWhateverItCarries) {
    constexpr int kCount = 400'000;
    std::string keys = Ints({kCount});
    // A pair takes at most 14 bytes here, two lengths and up to six digits, while two std::string
    // objects take several times that. Keeping the unread pairs would break the bound.
    for (int key = 0; key < kCount; ++key) keys += Text(std::to_string(key)) + Text("");
    std::string groups;
    for (int id = 1; id <= kCount; ++id) groups += Group(id, {});
    // Attributes that nothing reads, nodes that nothing holds, and models without voxels.
    const std::string files[] = {
        File(OneVoxel() + Chunk("nTRN", Ints({0}) + keys + Ints({1, -1, 0, 1}) + keys) + Shape(1, 0)),
        File(OneVoxel() + Transform(0, 1) + Shape(1, 0) + groups),
        File(Repeated(Model({256, 256, 256}, {}), kCount / 8)),
    };
    for (const std::string& bytes : files) {
        // The input was allocated before the count starts, so only what the reader itself takes is
        // measured.
        const std::size_t held = PeakBytesDuring([&] {
            try {
                ParseVox(bytes, "");
            } catch (const VoxError&) {
                // Refusing is right too.
            }
        });
        // A list that grows may hold its old and its new room for a moment.
        EXPECT_LE(held, 2 * bytes.size()) << bytes.size();
    }
}

TEST(Vox, AFileCutShortAnywhereIsRefused) {
    const std::string bytes = EncodeVox(Figure());
    // Starts with the empty file and stops one byte short of the whole, which would be accepted.
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        EXPECT_THROW(ParseVox(bytes.substr(0, length), ""), VoxError) << length;
    }
}

TEST(Vox, ADamagedFileIsRefusedOrSound) {
    constexpr int kRounds = 20000;
    constexpr int kExtremes[] = {0, 1, -1, 256, 0x7FFFFFFF, -0x7FFFFFFF};
    const std::string whole = EncodeVox(Figure());
    // The 12 is the chunk's header, so no wound starts beyond the first colour byte. Damage among
    // the colours would merely give other colours.
    const int beforeColors = static_cast<int>(whole.find("RGBA")) + 12;
    Random random;
    int accepted = 0;
    for (int round = 0; round < kRounds; ++round) {
        std::string bytes = whole;
        for (int wounds = random.Int(1, 4); wounds > 0; --wounds) {
            // Half the wounds are whole numbers at the limits of a range, which random single
            // bytes would seldom form.
            const std::string wound =
                random.Chance(0.5f) ? Ints({random.Pick(kExtremes)}) : std::string(1, random.Next());
            // Replaces as many bytes as it writes, so the file keeps its length and the damage
            // lies in the values.
            bytes.replace(random.Int(0, beforeColors), wound.size(), wound);
        }
        try {
            // What gets through must hold together even after being stood up, which works on the
            // sizes and positions that were read.
            ExpectSound(WithUpAxis(ParseVox(bytes, ""), UpAxis::Y));
            ++accepted;
        } catch (const VoxError&) {
            // Refusing is right too.
        }
    }
    // If each round were refused, ExpectSound would never have run and the test would prove
    // little.
    EXPECT_GT(accepted, 0);
}

}  // namespace
}  // namespace rubble
