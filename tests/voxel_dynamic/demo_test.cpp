/*
 * Plays the demo scene through touches, keys and taps, then reads the model's state to see what
 * they did. The fixture loads the scene and lets it run briefly before each test. The tests then
 * hold a touch on the model or type into its path field, and compare voxel counts, removal
 * requests or the loaded path.
 */
#include <gtest/gtest.h>

#include "engine/platform/input.h"
#include "engine/ui/dropdown.h"
#include "support/played_game.h"
#include "voxel/dynamic/data_providers.h"
#include "voxel/dynamic/demo_controls.h"
#include "voxel/dynamic/dynamic_voxel_obj.h"

namespace rubble {
namespace {

class VoxelDemo : public testing::Test {
protected:
    VoxelDemo() {
        play.Load("VoxelDemo");
        play.Wait(0.3f);
    }

    DynamicVoxelObj& model() { return *play.game().FindObject("Model")->Get<DynamicVoxelObj>(); }
    int lost() { return model().startVoxelCount - model().activeVoxelCount(); }

    void HoldOnModel(float seconds) {
        play.game().input().BeginTouch(0, {640, 300});
        play.Wait(seconds);
        play.game().input().EndTouch(0);
        play.Wait(0.2f);
    }

    PlayedGame play;
};

TEST_F(VoxelDemo, HoldingDrillsOnAndOnButWithShiftOnlyOnce) {
    int requests = 0;
    model().onVoxelsRemoved.Add(model(), [&](DynamicVoxelObj&) { ++requests; });
    play.KeyDown(Key::Shift);
    HoldOnModel(0.5f);
    EXPECT_EQ(requests, 1);
    play.KeyUp(Key::Shift);
    HoldOnModel(0.5f);
    // The count still includes the one request made under Shift, so this asks for at least three
    // more from a hold of the same length.
    EXPECT_GT(requests, 3);
}

TEST_F(VoxelDemo, EveryItemBreaksTheModelAndMendingClearsThemAway) {
    for (const char* item : {"Ball", "Bomb", "Dynamite"}) {
        play.Tap(item);
        HoldOnModel(0.1f);
        // The item must not have gone off yet, 0.3 seconds after the touch began (0.1 held, 0.2
        // waited).
        EXPECT_EQ(lost(), 0) << item;
        EXPECT_TRUE(play.WaitUntil([&] { return lost() > 0; }, 2)) << item;
        play.Tap("Mend");
        play.Wait(0.2f);
        EXPECT_EQ(lost(), 0);
        EXPECT_FALSE(play.game().Find<DestroyFragmentAfterTime>());
    }
}

TEST_F(VoxelDemo, LoadsListedAndTypedModelsButNothingOutsideTheAssets) {
    const auto path = [&] { return model().Get<VoxFileDataProvider>()->modelPath; };
    const auto type = [&](std::string_view text) {
        play.Tap("Model Path");
        // The 64 backspaces clear the path already in the field, so that the new text does not
        // join on to it.
        play.Type(std::string(64, '\b').append(text));
        play.Tap("Load");
    };
    play.game().Find<UIControl>()->voxInput->SetValue(1);
    EXPECT_EQ(path(), "demo/windmill");
    type("../assets/demo/castle");
    EXPECT_EQ(path(), "demo/windmill");
    type("dynamic/buildings/barn");
    EXPECT_EQ(path(), "dynamic/buildings/barn");
    EXPECT_TRUE(model().isValidObject());
}

}  // namespace
}  // namespace rubble
