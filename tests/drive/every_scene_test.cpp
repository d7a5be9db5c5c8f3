#include <gmock/gmock.h>

#include <bit>
#include <cctype>
#include <map>

#include "engine/core/jobs.h"
#include "engine/physics/body.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene.h"
#include "engine/scene/scenes.h"
#include "engine/ui/widget.h"
#include "support/played_game.h"
#include "voxel/classic/voxel_object.h"
#include "voxel/dynamic/voxel_obj_base.h"

namespace rubble {
namespace {

std::vector<std::string> SceneNames() {
    TestGame game;
    content::Install(game);
    return game.scenes().names();
}

std::string TestName(const testing::TestParamInfo<std::string>& scene) {
    std::string name = scene.param;
    std::erase_if(name, [](unsigned char c) { return !std::isalnum(c); });
    return name;
}

/// A hash of the simulated state of every scene, in the order of the scenes' trees: where each active object that does
/// something is and how it is turned, how fast each body moves, and how many voxels each model holds. Templates,
/// whatever else is inactive, the interface and the empty anchors that wait to hold a weapon are left out, so that a
/// new entry of the catalogue or a new layout changes no run.
class RunPrint {
public:
    explicit RunPrint(Game& game) {
        for (const Scene* scene : game.scenes().all()) {
            for (const Object* root : scene->rootList()) Add(*root);
        }
    }
    std::string text() const { return fmt::format("{:016x}", hash_); }

private:
    void Add(const Object& object) {
        if (!object.active() || object.Has<Widget>()) return;
        const Ref<Body> body = object.Get<Body>();
        const Ref<VoxelObject> classic = object.Get<VoxelObject>();
        const Ref<VoxelObjBase> dynamic = object.Get<VoxelObjBase>();
        if (!object.componentList().empty()) {
            const Vec3 position = object.position();
            const Quat rotation = object.rotation();
            Mix({position.x, position.y, position.z, rotation.x, rotation.y, rotation.z, rotation.w});
        }
        if (body) {
            const Vec3 velocity = body->velocity(), spin = body->angularVelocity();
            Mix({velocity.x, velocity.y, velocity.z, spin.x, spin.y, spin.z});
        }
        if (classic) Mix(classic->data().GetVoxelCount());
        if (dynamic) Mix(dynamic->activeVoxelCount());
        for (const Ref<Object>& child : object.children()) Add(*child);
    }

    void Mix(std::initializer_list<float> values) {
        for (const float value : values) Mix(std::bit_cast<std::uint32_t>(value));
    }
    void Mix(std::uint32_t value) { hash_ = (hash_ ^ value) * 1099511628211u; }
    void Mix(int value) { Mix(static_cast<std::uint32_t>(value)); }

    std::uint64_t hash_ = 14695981039346656037u;
};

/// What each scene's run gives today. A change that alters a run on purpose pins the new value here.
const std::map<std::string, std::string, std::less<>> kPinnedRuns = {
    {"Boot", "417d1b82e8d69679"},         {"Menu", "e3ee389235609ece"},          {"Big City", "9591314369cadc5a"},
    {"Sandbox", "f35ab3ab9cb416bc"},      {"Fossil Canyon", "3d84dceda132c589"}, {"Tower Defence", "418bc419394cc7f3"},
    {"Party Island", "9d1a0d75adf2feb8"}, {"Flag Forts", "06a318f639d2a05b"},    {"Speed Cliff", "20df9b18b8281fac"},
    {"Giant Arena", "e7a980e3a332bf68"},  {"Trap Fair", "0d84c039aa26eed0"},     {"Merge & Fight", "afc5e9af5484a687"},
    {"VoxelDemo", "99e2dd71cd6eaa9d"},    {"TestBench", "548ed608d8354f54"},     {"Clover Vale", "7d42cbfafffd0ccf"},
    {"Amber Dunes", "c9ebf2c44856fe74"},  {"Frost Pass", "944f57d3da88d660"},    {"GameplayScene", "548ed608d8354f54"},
    {"MainGamePlay", "b9556fe18e00a50f"},
};

class EveryScene : public testing::TestWithParam<std::string> {
protected:
    static std::string DumpAfterMonkey() {
        PlayedGame play;
        play.Load(GetParam());
        play.PlayMonkey(3);
        return play.Dump();
    }
};

TEST_P(EveryScene, BearsTheMonkeyAndPlaysTheSameTwice) {
    // Not EXPECT_EQ, which would print both dumps whole.
    EXPECT_TRUE(DumpAfterMonkey() == DumpAfterMonkey()) << "Run it twice with drive and compare the dumps.";
}

TEST_P(EveryScene, PlaysAsItIsPinned) {
    const auto pinned = kPinnedRuns.find(GetParam());
    for (const int workers : {0, 1, 4}) {
        const WorkerLimit limit(workers);
        PlayedGame play;
        play.Load(GetParam());
        play.PlayMonkey(3);
        const std::string run = RunPrint(play.game()).text();
        EXPECT_EQ(pinned == kPinnedRuns.end() ? "none" : pinned->second, run)
            << "With " << workers << " workers. Some change plays this scene otherwise. If that is meant, pin {\""
            << GetParam() << "\", \"" << run << "\"}.";
    }
}

INSTANTIATE_TEST_SUITE_P(, EveryScene, testing::ValuesIn(SceneNames()), TestName);

// A model or a sound that some scene or template asks for and the game lacks is only a warning to a game, which goes on
// without it, so that it fails this test alone and not every test that opens a map.
TEST(Catalogue, EveryModelAndSoundThatAnySceneUsesShipsWithTheGame) {
    PlayedGame play;
    for (const std::string& scene : SceneNames()) {
        play.Load(scene);
        play.Wait(1);
    }
    EXPECT_THAT(play.game().resources().missing(), testing::IsEmpty());
}

}  // namespace
}  // namespace rubble
