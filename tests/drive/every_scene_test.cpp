#include <gtest/gtest.h>

#include <bit>
#include <cctype>
#include <map>

#include "engine/core/jobs.h"
#include "engine/physics/body.h"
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

/// A hash of the simulated state of every scene, in the order of the scenes' trees: where each active object is and how
/// it is turned, how fast each body moves, and how many voxels each model holds. Templates and whatever else is
/// inactive are left out, and so is the interface, so that a new entry of the catalogue or a new layout changes no run.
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
        const Vec3 position = object.position();
        const Quat rotation = object.rotation();
        Mix({position.x, position.y, position.z, rotation.x, rotation.y, rotation.z, rotation.w});
        if (const Ref<Body> body = object.Get<Body>()) {
            const Vec3 velocity = body->velocity(), spin = body->angularVelocity();
            Mix({velocity.x, velocity.y, velocity.z, spin.x, spin.y, spin.z});
        }
        if (const Ref<VoxelObject> model = object.Get<VoxelObject>()) Mix(model->data().GetVoxelCount());
        if (const Ref<VoxelObjBase> model = object.Get<VoxelObjBase>()) Mix(model->activeVoxelCount());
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
    {"Boot", "d2e3564cf66ebfed"},         {"Menu", "e8558afeb6fe8036"},          {"Big City", "42125651d76520a3"},
    {"Sandbox", "a01f74b808fcf994"},      {"Fossil Canyon", "0a588c4754ffd494"}, {"Tower Defence", "25ae0945271aa42b"},
    {"Party Island", "ef15996aa574cff2"}, {"Flag Forts", "1a589ce37b631fdd"},    {"Speed Cliff", "322475228b7f60a1"},
    {"Giant Arena", "b1415225cc5c50a3"},  {"Trap Fair", "bdcd996a65ae41a7"},     {"Merge & Fight", "224feb7883a4529a"},
    {"VoxelDemo", "e4dd919375d72f7f"},    {"TestBench", "60811954bb7d35a4"},     {"Clover Vale", "64dd1a43f5847ea1"},
    {"Amber Dunes", "986fb46afc2264f5"},  {"Frost Pass", "3066c4a33b53de69"},    {"GameplayScene", "60811954bb7d35a4"},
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

}  // namespace
}  // namespace rubble
