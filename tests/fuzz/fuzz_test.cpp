// Damaged and crafted data files, fed to the readers that the game uses. None may crash or hang, and none may take
// longer than in proportion to its length; a file that is refused is reported and changes nothing, and no file is lost.
// What a file describes stays within bounds once built too: a model that would show too many faces is refused, and
// things stacked at one spot play within a memory cap.
//
// The rounds come from a fixed seed, so a failure comes back on the next run. RUBBLEYARD_FUZZ_ROUNDS raises their
// number and RUBBLEYARD_FUZZ_SEED picks other ones (docs/performance.md).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/preferences.h"
#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "engine/platform/desktop.h"
#include "modes/tower_defence/progress.h"
#include "sandbox/saving/asset_library.h"
#include "sandbox/saving/map_record.h"
#include "sandbox/saving/map_saver.h"
#include "sandbox/saving/save_slots.h"
#include "support/growth.h"
#include "support/memory_cap.h"
#include "support/played_sandbox.h"
#include "support/sound_vox.h"
#include "support/test_game.h"
#include "voxel/format/build_bounds.h"
#include "voxel/format/vox.h"

namespace rubble {
namespace {

namespace fs = std::filesystem;

constexpr int kRounds = 150;
/// Barrels at one spot: more than a gigabyte, had each been paired with every other.
constexpr int kStackedBarrels = 1500;

int Rounds() {
    const char* rounds = std::getenv("RUBBLEYARD_FUZZ_ROUNDS");
    return rounds ? std::max(1, std::atoi(rounds)) : kRounds;
}

std::uint64_t Seed() {
    const char* seed = std::getenv("RUBBLEYARD_FUZZ_SEED");
    return seed ? std::strtoull(seed, nullptr, 10) : 1;
}

std::string Sample(std::string_view name) { return *ReadFile(fs::path(RUBBLEYARD_FUZZ_SAMPLES) / name); }

/// Writes the bytes as they are, as a crash, a disk or another program may have left them.
void Put(const fs::path& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), std::ssize(bytes));
}

std::string Repeated(std::string_view bytes, std::size_t times) {
    std::string all;
    all.reserve(bytes.size() * times);
    while (times-- > 0) all += bytes;
    return all;
}

/// What a file of one kind is made of, for damage that a reader cannot tell at a glance.
struct Alphabet {
    std::vector<std::string> pieces;
};

const Alphabet kJsonPieces{{"[",      "]",          "{",    "}",     "\"",   ",",
                            ":",      "\\",         "-",    "1e",    "0.",   "null",
                            "true",   "4294967296", "1e39", "\"\\u", "\xFF", std::string(1, '\0'),
                            "[1,2,3", "{\"x\":",    " "}};

std::string Int32(std::uint32_t value) {
    std::string bytes;
    for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(value >> shift);
    return bytes;
}

const Alphabet kVoxPieces{{Int32(0), Int32(1), Int32(0xFFFFFFFF), Int32(0x7FFFFFFF), Int32(256), Int32(2), "nTRN",
                           "nGRP", "nSHP", "SIZE", "XYZI", "RGBA", "_name", "_t", std::string(1, '\0')}};

/// The bytes with one to four wounds: bytes changed, pieces of the kind put in, spans cut out or copied elsewhere.
std::string Mangled(std::string bytes, const Alphabet& alphabet, Random& random) {
    for (int wounds = random.Int(1, 5); wounds > 0; --wounds) {
        const int size = static_cast<int>(bytes.size());
        const int at = random.Int(0, size + 1);
        const int span = random.Int(0, std::min(size - at, 64) + 1);
        switch (random.Int(0, 6)) {
            case 0: bytes.insert(at, random.Pick(alphabet.pieces)); break;
            case 1: bytes.replace(at, span, random.Pick(alphabet.pieces)); break;
            case 2: bytes.erase(at, span); break;
            case 3: bytes.insert(random.Int(0, size + 1), bytes.substr(at, span)); break;
            case 4:
                if (at < size) bytes[at] = static_cast<char>(random.Next());
                break;
            default: bytes.resize(at); break;
        }
    }
    return bytes;
}

std::string Noise(Random& random) {
    std::string bytes(random.Int(0, 2000), '\0');
    for (char& byte : bytes) byte = static_cast<char>(random.Next());
    return bytes;
}

/// Large files made to find work that grows faster than the length, a megabyte or so at scale 1: each is read in a time
/// that grows no faster than its length.
std::vector<std::string> CraftedJson(std::string_view sample, int scale) {
    const std::size_t kSize = static_cast<std::size_t>(scale) << 20;
    const std::string blanks(kSize, ' ');
    const std::string middle(sample.substr(0, sample.size() / 2));
    return {
        Repeated("[}", 25'000 * scale) + blanks + "]",
        middle + Repeated("[", 60) + Repeated("1,", kSize / 2) + "]" + std::string(sample.substr(middle.size())),
        middle + Repeated("\"\\\\", kSize / 3) + "\"",
        "{\"" + Repeated("a", kSize) + "\":1}",
        "[" + Repeated("{\"a\":[],\"b\":{}},", kSize / 16) + "{}]",
        std::string(sample) + blanks,
    };
}

std::vector<std::string> CraftedVox(std::string_view sample, int scale) {
    // A group that holds the next twice, after the sample's own chunks. Even the smaller file is deep enough to reach
    // the reader's bound on placements, so that the two do the same work but for their length.
    const int levels = 17 + 10 * scale;
    std::string doubling;
    for (int level = 0; level < levels; ++level) {
        const int transform = 1000 + 2 * level;
        std::string node = Int32(transform) + Int32(0) + Int32(transform + 1) + Int32(-1) + Int32(-1) + Int32(0);
        doubling += "nTRN" + Int32(node.size()) + Int32(0) + node;
        node = Int32(transform + 1) + Int32(0) + Int32(2) + Int32(transform + 2) + Int32(transform + 2);
        doubling += "nGRP" + Int32(node.size()) + Int32(0) + node;
    }
    std::string shape = Int32(1000 + 2 * levels) + Int32(0) + Int32(1) + Int32(0) + Int32(0);
    doubling += "nSHP" + Int32(shape.size()) + Int32(0) + shape;
    std::string root = Int32(0) + Int32(0) + Int32(1000) + Int32(-1) + Int32(-1) + Int32(0);
    doubling += "nTRN" + Int32(root.size()) + Int32(0) + root;
    std::string emptyGroups;
    for (int id = 5000; id < 5000 + 50'000 * scale; ++id)
        emptyGroups += "nGRP" + Int32(12) + Int32(0) + Int32(id) + Int32(0) + Int32(0);
    const auto withChunks = [&](const std::string& more) {
        std::string bytes(sample);
        const std::uint32_t children = static_cast<std::uint8_t>(bytes[16]) |
                                       static_cast<std::uint8_t>(bytes[17]) << 8 |
                                       static_cast<std::uint8_t>(bytes[18]) << 16 |
                                       static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes[19])) << 24;
        return bytes.replace(16, 4, Int32(children + more.size())) + more;
    };
    // A grid of the largest size, its first 64 layers a scale filled like a checkerboard: every voxel stands alone,
    // and the game would build a box and six faces for each. At scale 4 it is filled whole.
    VoxModel checkerboard{.size = IVec3(VoxModel::kLargestSide)};
    const int layers = std::min(VoxModel::kLargestSide, VoxModel::kLargestSide / 4 * scale);
    for (int z = 0; z < layers; ++z) {
        for (int y = 0; y < VoxModel::kLargestSide; ++y) {
            for (int x = (y + z) % 2; x < VoxModel::kLargestSide; x += 2) {
                checkerboard.voxels.push_back({static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y),
                                               static_cast<std::uint8_t>(z), static_cast<std::uint8_t>(1 + y % 200)});
            }
        }
    }
    return {withChunks(doubling), withChunks(emptyGroups), EncodeVox({.models = {std::move(checkerboard)}})};
}

/// A map of many things at one spot, whose reading must stay linear too.
std::string StackedMap(std::string_view name, int count) {
    MapRecord record;
    record._opened_scene_name = "Sandbox";
    record.buildings.assign(count, {.building_name = std::string(name), .building_pos = {0, 0.1f, 10}});
    return *ToJson(record);
}

/// One kind of data file, its sample, and how the game reads it.
struct Kind {
    std::string name;
    std::string file;
    std::string sample;
    const Alphabet& alphabet;
    /// Crafted files at a scale: those of scale 4 are four times as large as those of scale 1.
    std::function<std::vector<std::string>(int scale)> crafted;
    /// Reads the file in `folder` as the game does and checks what came of it; `bytes` are what the file held.
    std::function<void(const fs::path& folder, const std::string& bytes)> read;
};

/// Where a file that a reader refused was put, or nothing.
std::optional<fs::path> DamagedCopy(const fs::path& path) {
    const fs::path aside = path.string() + ".damaged";
    if (fs::exists(aside)) return aside;
    return std::nullopt;
}

/// A record file is either taken as it is, or reported, kept aside whole and then read as none.
void ExpectTakenOrSetAside(const fs::path& path, const std::string& bytes, const std::string& logged,
                           bool readNothing) {
    if (const std::optional<fs::path> aside = DamagedCopy(path)) {
        EXPECT_EQ(*ReadFile(*aside), bytes) << "the damaged file is not kept whole";
        EXPECT_NE(logged.find(path.string()), logged.npos) << "a refused file is not reported";
        EXPECT_TRUE(readNothing) << "a refused file is half read";
        EXPECT_FALSE(fs::exists(path));
    } else {
        EXPECT_EQ(*ReadFile(path), bytes) << "reading changed the file";
    }
}

/// Collects what a reader logs.
struct Logged {
    std::string text;
    Log log{[this](Severity, std::string_view line) { text.append(line) += '\n'; }};
};

void ReadSlotList(const fs::path& folder, const std::string& bytes) {
    Logged logged;
    SaveSlots slots;
    slots.Open(folder, std::string(kSlotListName), logged.log);
    std::set<std::string> names;
    for (const SaverItem& entry : slots.entries()) {
        EXPECT_TRUE(slots.PathOf(entry.saving_name)) << entry.saving_name;
        EXPECT_TRUE(names.insert(entry.saving_name).second) << entry.saving_name;
    }
    ExpectTakenOrSetAside(folder / "savers.json", bytes, logged.text, slots.entries().empty());
}

void ReadMap(const fs::path& folder, const std::string& bytes) {
    const fs::path path = folder / "Farm.json";
    const Result<MapFile> map = ReadMapFile(path);
    if (map) {
        EXPECT_FALSE(map->record._opened_scene_name.empty());
        EXPECT_EQ(map->text, bytes);
        // What was read can be saved again.
        EXPECT_TRUE(ToJson(map->record)) << ToJson(map->record).reason();
    } else {
        EXPECT_NE(map.reason().find(path.string()), std::string::npos) << map.reason();
    }
    EXPECT_EQ(*ReadFile(path), bytes);
}

void ReadAssets(const fs::path& folder, const std::string& bytes) {
    const fs::path path = folder / "PlayerAssets.json";
    Logged logged;
    AssetLibrary library;
    library.Open(path, logged.log, {1280, 720});
    for (const PlayerAsset& asset : library.assets()) std::ignore = asset->GetIcon();
    ExpectTakenOrSetAside(path, bytes, logged.text, library.assets().empty());
    // The same text as an asset that the player imports.
    Put(path, bytes);
    const Result<PlayerAssetSaveData> imported = ReadAssetFile(path, {1280, 720});
    EXPECT_TRUE(imported || imported.reason().find(path.string()) != std::string::npos) << imported.reason();
}

/// In a game of its own, whose log shows what this read reported.
void ReadDeck(const fs::path&, const std::string& bytes) {
    TestGame game;
    const fs::path path = game.dataFolder() / tower_defence::SaverCurrentCardsToJson::kFileName;
    Put(path, bytes);
    const std::optional deck = game.Create("Deck").Add<tower_defence::SaverCurrentCardsToJson>().LoadData();
    if (deck) {
        for (const tower_defence::HeroCard& card : deck->itemList) {
            EXPECT_GE(card._hero_type, tower_defence::Heroes::None);
            EXPECT_LE(card._hero_type, tower_defence::Heroes::Hero7);
        }
    }
    const bool reported = game.Logged(path.string() + " is damaged");
    ExpectTakenOrSetAside(path, bytes, reported ? path.string() : "", !deck);
}

/// The key that the crafted preferences give a value of the wrong type.
constexpr std::string_view kWronglyTyped = "wrongly";

/// The sample with a value of the wrong type put first in one of its tables.
std::vector<std::string> WronglyTypedPreferences(const std::string& sample) {
    std::vector<std::string> files;
    for (const std::string_view table : {"\"ints\": {", "\"floats\": {", "\"strings\": {"}) {
        for (const std::string_view value : {"1.5", "\"text\"", "[1]", "{}", "true", "99999999999", "-1e38"}) {
            std::string file = sample;
            const std::size_t at = file.find(table) + table.size();
            files.push_back(file.insert(at, fmt::format("\"{}\": {},", kWronglyTyped, value)));
        }
    }
    return files;
}

void ReadPreferences(const fs::path& folder, const std::string& bytes) {
    const fs::path path = folder / Preferences::kFileName;
    Logged logged;
    bool empty = false;
    {
        const Preferences preferences(folder, logged.log);
        empty = !preferences.Has("isTutorialCompleted") && !preferences.Has("CurWeaponName") &&
                !preferences.Has("isReBuildNavMesh");
        if (bytes.find(fmt::format("\"{}\"", kWronglyTyped)) != bytes.npos && !DamagedCopy(path)) {
            // A value that its table cannot hold costs nothing else.
            EXPECT_TRUE(preferences.Has("isTutorialCompleted") && preferences.Has("CurWeaponName") &&
                        preferences.Has("isReBuildNavMesh"));
        }
    }
    ExpectTakenOrSetAside(path, bytes, logged.text, empty);
}

void ReadModel(const fs::path& folder, const std::string&) {
    const fs::path path = folder / "model.vox";
    try {
        const VoxFile file = WithUpAxis(ReadVox(path), UpAxis::Y);
        ExpectSound(file);
        EXPECT_FALSE(PartsOf(file).empty());
        // What the game checks before it builds anything of a model.
        RequireGridsWithinBound(file, path.string());
        RequirePlacedGridsWithinBound(file, PartsOf(file), path.string());
    } catch (const VoxError& error) {
        EXPECT_TRUE(std::string_view(error.what()).starts_with(path.string())) << error.what();
    }
}

class Fuzz : public testing::TestWithParam<std::string> {
protected:
    /// Fills the data folder as a player would, through the game's own writers, and returns the kinds.
    std::vector<Kind> Kinds() {
        const fs::path folder = game.dataFolder();
        Logged logged;
        AssetLibrary library;
        library.Open(folder / "PlayerAssets.json", logged.log, {1280, 720});
        PlayerAssetSaveData asset{.assetName = "Yard", .saveTime = "12/29/26 12:09:25"};
        asset.item.item = *FromJson<MapRecord>(Sample("Farm.json"));
        asset.SetIcon(Image({6, 4}, {200, 40, 9, 255}));
        EXPECT_TRUE(library.Add(asset));

        auto& deck = game.Create("Deck").Add<tower_defence::SaverCurrentCardsToJson>();
        deck.LoadData();
        deck.SaveData({{{tower_defence::Heroes::Hero2, true}, {tower_defence::Heroes::Hero5, false}, {}}});

        const std::string assets = *ReadFile(folder / "PlayerAssets.json");
        const std::string cards = *ReadFile(deck.filePath());
        return {
            {"SlotList", "savers.json", Sample("savers.json"), kJsonPieces,
             [](int scale) { return CraftedJson(Sample("savers.json"), scale); }, ReadSlotList},
            {"Map", "Farm.json", Sample("Farm.json"), kJsonPieces,
             [](int scale) {
                 std::vector<std::string> crafted = CraftedJson(Sample("Farm.json"), scale);
                 crafted.push_back(StackedMap("Barrel", kStackedBarrels * scale));
                 return crafted;
             },
             ReadMap},
            {"Assets", "PlayerAssets.json", assets, kJsonPieces,
             [assets](int scale) { return CraftedJson(assets, scale); }, ReadAssets},
            {"Deck", "cardsList.json", cards, kJsonPieces, [cards](int scale) { return CraftedJson(cards, scale); },
             ReadDeck},
            {"Preferences", "preferences.cfg", Sample("preferences.cfg"), kJsonPieces, CraftedPreferences,
             ReadPreferences},
            {"HenModel", "model.vox", *ReadFile(DefaultAssetsFolder() / "creatures/hen.vox"), kVoxPieces,
             [hen = *ReadFile(DefaultAssetsFolder() / "creatures/hen.vox")](int scale) {
                 return CraftedVox(hen, scale);
             },
             ReadModel},
            {"RifleModel", "model.vox", *ReadFile(DefaultAssetsFolder() / "weapons/rifle.vox"), kVoxPieces,
             [](int) { return std::vector<std::string>(); }, ReadModel},
        };
    }

    static std::vector<std::string> CraftedPreferences(int scale) {
        std::vector<std::string> files = CraftedJson(Sample("preferences.cfg"), scale);
        std::ranges::move(WronglyTypedPreferences(Sample("preferences.cfg")), std::back_inserter(files));
        return files;
    }

    /// Empties the data folder, puts `bytes` in the kind's file and reads it.
    void Feed(const Kind& kind, const std::string& bytes, std::string_view what) {
        const fs::path folder = game.dataFolder();
        for (const fs::directory_entry& entry : fs::directory_iterator(folder)) fs::remove_all(entry.path());
        Put(folder / kind.file, bytes);
        SCOPED_TRACE(fmt::format("{}, {} bytes: {}", what, bytes.size(), testing::PrintToString(bytes.substr(0, 300))));
        kind.read(folder, bytes);
        for (const std::string& error : game.TakeErrors()) ADD_FAILURE() << error;
    }

    TestGame game;
};

TEST_P(Fuzz, ReadsEveryDamagedOrCraftedFileSafely) {
    for (const Kind& kind : Kinds()) {
        if (kind.name != GetParam()) continue;
        Random random(Seed());
        Feed(kind, kind.sample, "the sample");
        ASSERT_FALSE(DamagedCopy(game.dataFolder() / kind.file)) << "the sample itself is refused";
        const std::vector<std::string> small = kind.crafted(1), large = kind.crafted(4);
        for (std::size_t index = 0; index < small.size() && !HasFailure(); ++index) {
            const std::string what = "crafted file " + std::to_string(index);
            EXPECT_TRUE(GrowsLinearly([&](int scale) { Feed(kind, (scale == 1 ? small : large)[index], what); }))
                << what;
        }
        for (int round = 0, rounds = Rounds(); round < rounds && !HasFailure(); ++round) {
            const std::string bytes = round % 10 == 9 ? Noise(random) : Mangled(kind.sample, kind.alphabet, random);
            Feed(kind, bytes, "round " + std::to_string(round));
        }
    }
}

// A map of 1000 barrels at one spot took a gigabyte, and one of 5000 more than twenty before it was killed.
TEST(FuzzShapes, AMapOfThingsStackedAtOneSpotPlaysWithinMemory) {
    constexpr std::size_t kCap = std::size_t{1} << 30;
    constexpr int kSeconds = 1;
    EXPECT_TRUE(RunsWithinMemory(kCap, [] {
        PlayedSandbox play;
        const fs::path path = play.game().dataFolder() / "Stacked.json";
        Put(path, StackedMap("Barrel", kStackedBarrels));
        const Result<MapFile> map = ReadMapFile(path);
        ASSERT_TRUE(map) << map.reason();
        play.game().Find<JsonSaveLoadController>()->SpawnAndSetUpObjs(std::make_shared<MapRecord>(map->record), false,
                                                                      {});
        play.Wait(kSeconds);
        EXPECT_GE(play.game().physics().bodyCount(), kStackedBarrels);
        for (const std::string& error : play.TakeErrors()) ADD_FAILURE() << error;
    }));
}

/// Files of any size that a player leaves in the data folder are looked at by their head alone: finding the maps among
/// them takes time and memory for the heads, whatever the files' sizes, and only what could be a slot is offered.
TEST(FuzzShapes, LargeStrayFilesCostTheirHeadsAlone) {
    constexpr int kFiles = 8;
    constexpr std::size_t kLarge = 200 << 20;
    const std::string map = Sample("Farm.json");
    Random random(Seed());
    for (int round = 0, rounds = std::max(1, Rounds() / 30); round < rounds; ++round) {
        std::vector<std::string> heads;
        for (int file = 0; file < kFiles; ++file) {
            heads.push_back(file % 2 ? Mangled(map, kJsonPieces, random) : Noise(random));
        }
        // The same heads, in files of their own size and in files that go on far beyond them.
        const auto open = [&](bool large) {
            const TestGame game;
            const fs::path folder = game.dataFolder();
            for (int file = 0; file < kFiles; ++file) {
                const fs::path path = folder / fmt::format("stray{}.json", file);
                Put(path, heads[file]);
                // Some are larger than any map could be; the others hold nothing after the head.
                if (large) fs::resize_file(path, file % 3 ? kLarge : fs::file_size(path) + (1 << 20));
            }
            Logged logged;
            SaveSlots slots;
            const double seconds = SecondsTaken([&] { slots.Open(folder, std::string(kSlotListName), logged.log); });
            for (const SaverItem& entry : slots.entries()) {
                EXPECT_TRUE(slots.PathOf(entry.saving_name)) << entry.saving_name;
                EXPECT_LE(fs::file_size(folder / (entry.saving_name + ".json")), kLarge / 2) << entry.saving_name;
            }
            return seconds;
        };
        const double small = open(false);
        const double large = open(true);
        EXPECT_LT(large, kLinearAtFourTimes * small + 0.05) << "round " << round << ", heads alone " << small;
    }
}

INSTANTIATE_TEST_SUITE_P(Files, Fuzz,
                         testing::Values("SlotList", "Map", "Assets", "Deck", "Preferences", "HenModel", "RifleModel"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace rubble
