/*
 * Works the player's asset library as a player does, by tapping the controls of the spawn menu and
 * the assets panel, and reads the outcome from the library's view, the registry and the data
 * folder. The fixture's sandbox holds the whole state, and its helpers look the view and the panel
 * up anew on each call, so they still hold after a relaunch or a change of scene. `Save` and the
 * taps on entries need `OpenPanel` first, since the controls belong to that panel.
 */
#include "sandbox/saving/player_assets.h"

#include "content/sandbox/vehicles/vehicles.h"
#include "engine/physics/body.h"
#include "engine/ui/button.h"
#include "sandbox/saving/distributed_loader.h"
#include "sandbox/saving/notice.h"
#include "sandbox/weapons/gravity_gun.h"
#include "saving/saving_test.h"

namespace rubble {
namespace {

namespace fs = std::filesystem;

class PlayerAssets : public testing::Test {
protected:
    PlayerAssetsScrollerView& view() { return *play.game().Find<PlayerAssetsScrollerView>(); }
    AssetsSavePanel& panel() { return *play.game().Find<AssetsSavePanel>(); }
    fs::path File(std::string_view name) { return play.game().dataFolder() / name; }
    // How many barrels an asset has tells apart assets of one name, as the tests give each version
    // another number.
    std::size_t BarrelsIn(int asset) { return view().GetAssets().at(asset)->item.item->buildings.size(); }

    void Taps(std::initializer_list<const char*> controls) {
        for (const char* control : controls) play.Tap(control);
    }
    void OpenPanel() { Taps({"Spawn", "AssetsTab", "ManageAssets"}); }

    // Ends once the name is submitted. If the name is taken, a question is then open, and the
    // caller has to answer it with Yes or No.
    void Save(std::string_view name) {
        play.Tap("NewAsset");
        SubmitName(play, name);
    }

    // A real nextbot would step down to the ground at once.
    PlayedSandbox play{{.furnish = [](content::Sandbox& map) { map.AddTemplate(content::Shelf::Nextbots, "Wisp"); }}};
};

// `false` means not yet: the change waits for the other game to let go of the folder and is then
// made without being asked for again. This holds for a save and for a deletion.
TEST_F(PlayerAssets, AChangeThatAnotherGameHoldsUpIsMadeOnceItIsDone) {
    StoppedGame other(play.game().dataFolder());
    EXPECT_FALSE(view().SaveAsset("held", {})) << "not yet";
    EXPECT_NE(play.Dump().find("Waiting for it"), std::string::npos);
    play.Wait(1);
    // A second of waiting must not make the change early, while the other game still holds the
    // folder.
    EXPECT_TRUE(view().GetAssets().empty());
    other.LetGo();
    ASSERT_TRUE(play.WaitUntil([&] { return view().GetAssets().size() == 1; }, kBusySeconds));

    StoppedGame again(play.game().dataFolder());
    EXPECT_FALSE(view().DeleteSave(view().GetAssets().at(0)));
    again.LetGo();
    ASSERT_TRUE(play.WaitUntil([&] { return view().GetAssets().empty(); }, kBusySeconds));
    EXPECT_FALSE(play.Logged("Could not"));
}

TEST_F(PlayerAssets, AnAssetIsPlacedAroundTheAimARecordAFrame) {
    Furnish(play, {.nextbots{{"Wisp", {10, 2, 0}}}, .buildings{{"Barrel", {20, 0, 10}}}});
    // A vehicle of the map's own is not part of an asset. Were it counted, it would pull the
    // middle below away from the two placed objects.
    content::AddMapVehicle(play.sandbox(), "Taxi", {-80, 0, 80});
    ASSERT_TRUE(view().SaveAsset("pair", {}));
    const MapRecord& saved = *view().GetAssets().at(0)->item.item;
    // Positions are kept relative to the middle of the objects, here x = 15 and z = 5, so 10
    // becomes -5 and 20 becomes 5. Height is kept as it is, hence y = 2.
    EXPECT_EQ(saved.nextbots.at(0).mob_pos, Vec3(-5, 2, -5));
    EXPECT_EQ(saved.buildings.at(0).building_pos, Vec3(5, 0, 5));

    // The new launch has to read the asset from the disk. The registry is fetched only afterwards,
    // as it belongs to the scene loaded now.
    play.Relaunch();
    play.Load(PlayedSandbox::kSceneName);
    Taps({"Spawn", "AssetsTab", "Asset pair", "TakeGravityGun"});
    const MobsController& registry = play.registry();
    play.game().Find<GravityGun>()->OnDeferredCreation.Raise({0, 0, 50});
    // The first record is made within the call, the aim added to it: -5 + 50 = 45. The barrel has
    // to wait for a later frame.
    EXPECT_EQ(registry.nextbots.at(0)->position(), Vec3(-5, 2, 45));
    EXPECT_TRUE(registry.buildings.empty());
    ASSERT_TRUE(play.WaitUntil([&] { return !registry.buildings.empty(); }, 0.05f));
    EXPECT_EQ(registry.buildings[0]->position(), Vec3(5, 0, 55));
    // A body is held still until the whole placement is done, so that early objects do not fall or
    // get pushed while the rest are made. One frame after the last record it is let go.
    EXPECT_TRUE(registry.buildings[0]->Get<Body>()->kinematic());
    play.Frames(1);
    EXPECT_FALSE(registry.buildings[0]->Get<Body>()->kinematic());

    for (const float x : {-15, 15}) {
        play.AimAt({x, 0, 15});
        play.Fire();
        play.Wait(0.5f);
    }
    // One barrel from the raised event and one from each of the two shots.
    EXPECT_EQ(registry.buildings.size(), 3u);
}

// Twenty records at one a frame are far from done when the scene changes. The twenty frames
// afterwards would be enough for the rest to appear if the placement went on.
TEST_F(PlayerAssets, APlacementEndsWithItsScene) {
    play.game().Find<DistributedLoader>()->LoadAsset({Barrels(20)}, {});
    play.Load(PlayedSandbox::kSceneName);
    play.Frames(20);
    EXPECT_TRUE(play.registry().buildings.empty());
}

TEST_F(PlayerAssets, NamesAreFilteredAndReplacingNeedsConsent) {
    OpenPanel();
    Save("my töwer-1");
    // The space, the ö and the hyphen are dropped, not replaced.
    EXPECT_EQ(view().GetAssets().at(0)->assetName, "mytwer1");
    // A name that the filter empties saves nothing, and the form closes as after a save, saying why.
    for (const char* foreign : {"", "Город", "..", "*"}) {
        play.Tap("NewAsset");
        SubmitName(play, foreign);
        EXPECT_FALSE(panel()._savePanel->active()) << foreign;
        EXPECT_EQ(view().GetAssets().size(), 1u) << foreign;
        EXPECT_NE(play.Dump().find("Could not save: the name needs Latin letters or digits"), std::string::npos);
    }
    Save("other");
    EXPECT_FALSE(panel()._savePanel->active());

    Furnish(play, Barrels(2));
    Save("mytwer1");
    // No keeps the old asset and leaves the form open with its name, so Confirm asks the same
    // question again.
    play.Tap("No");
    EXPECT_EQ(BarrelsIn(0), 0u);
    Taps({"Confirm", "Yes"});
    ASSERT_EQ(view().GetAssets().size(), 2u);
    // The replaced asset moves to the end of the list, which puts "other" at index 0.
    EXPECT_EQ(BarrelsIn(1), 2u);
}

TEST_F(PlayerAssets, AnIconIsTakenAtTheScreensSize) {
    Furnish(play, Barrels(1));
    OpenPanel();
    Save("one");
    EXPECT_EQ(view().GetAssets().at(0)->GetIcon().value().size(), play.game().screenSize());
}

TEST_F(PlayerAssets, ExportSparesTheSlotOfItsNameAndTwinsAreToldApart) {
    ASSERT_TRUE(SaverOf(play).SaveFileWithExactName("tower"));
    Furnish(play, Barrels(1));
    OpenPanel();
    Save("tower");
    // The export starts in the Exports folder. Up leads to the data folder, where the slot's
    // tower.json lies, so exporting there is refused, and the last tap goes back into Exports.
    Taps({"Entry tower", "ExportAsset", "Up", "ExportHere", "Exports"});
    EXPECT_FALSE(play.Logged("экспортирован"));
    play.Tap("ExportHere");
    EXPECT_TRUE(play.Logged("Файл экспортирован: True"));
    EXPECT_TRUE(ReadMapFile(File("tower.json")));

    // A second barrel joins the first, so the asset in the library has 2 while the exported file
    // still has 1. That is how the twins are told apart at the end.
    Furnish(play, Barrels(1));
    Save("tower");
    play.Tap("Yes");
    Taps({"ImportAsset", "tower.json"});
    // This one is the slot, which is no asset.
    Taps({"ImportAsset", "Up", "tower.json"});
    ASSERT_EQ(view().GetAssets().size(), 2u);

    panel()._assetsViews.at(1)->_button->onClick.Raise();
    EXPECT_EQ(view().GetSelectedAsset(), view().GetAssets()[1]);
    Taps({"DeleteAsset", "Yes"});
    ASSERT_EQ(view().GetAssets().size(), 1u);
    // The two barrels show that the imported twin was deleted and not its namesake.
    EXPECT_EQ(BarrelsIn(0), 2u);
}

TEST_F(PlayerAssets, AnExportLeavesNoCopyBehind) {
    ASSERT_TRUE(WriteFile(File("Staging/left by an older game.json"), "{}"));
    OpenPanel();
    Save("tower");
    // Finishing and cancelling must both clear the staging folder, along with whatever was lying
    // in it from before.
    for (const char* ending : {"ExportHere", "Cancel"}) {
        Taps({"Entry tower", "ExportAsset"});
        EXPECT_TRUE(fs::exists(ProcessFolder(File("Staging")) / "tower.json"));
        play.Tap(ending);
        EXPECT_FALSE(fs::exists(File("Staging"))) << ending;
    }
    EXPECT_TRUE(ReadAssetFile(File("Exports/tower.json"), play.game().screenSize()));
}

}  // namespace
}  // namespace rubble
