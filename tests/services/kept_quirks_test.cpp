// Odd spellings, cut names and chatty log lines that look like slips but are relied upon.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "content/kit/breakable_body.h"
#include "content/kit/models.h"
#include "content/sandbox/tools/tools.h"
#include "engine/core/preferences.h"
#include "engine/physics/collider.h"
#include "engine/ui/joystick.h"
#include "modes/speed_cliff/docks.h"
#include "modes/speed_cliff/score.h"
#include "modes/tower_defence/progress.h"
#include "sandbox/creatures/body_parts.h"
#include "sandbox/player/control_fields.h"
#include "sandbox/saving/asset_library.h"
#include "sandbox/saving/player_assets.h"
#include "sandbox/services/preference_keys.h"
#include "sandbox/weapons/gravity_gun.h"
#include "saving/saving_test.h"
#include "support/merge_play.h"
#include "support/shooting_range.h"
#include "voxel/classic/voxel_object.h"
#include "voxel/dynamic/dynamic_voxel_obj.h"

namespace rubble {
namespace {

// The saver cuts seven characters, the length of "(Clone)", without looking at what they are. The
// four barrels cover a plain copy, a copy of a copy, a renamed object and a name that is too
// short.
TEST(KeptQuirks, ASavedObjectLosesTheLastSevenCharactersOfItsNameWhateverTheyAre) {
    PlayedSandbox play;
    Object& barrel = play.Place("Barrel", {40, 0, 40}, SpawnKind::Building);
    // The placed barrel already ends in "(Clone)" and copying adds another, so the cut leaves
    // "Barrel(Clone)".
    play.registry().Register(barrel.Copy(Vec3(50, 0, 40)), SpawnKind::Building);
    // Seven digits stand where the suffix would be, so "Barrel " remains, with its space.
    play.Place("Barrel", {60, 0, 40}, SpawnKind::Building).SetName("Barrel 1234567");
    // Six characters are fewer than the seven to be cut, so nothing would remain as a name.
    play.Place("Barrel", {70, 0, 40}, SpawnKind::Building).SetName("Barrel");
    play.Place("Pig", {-40, 0, 40}, SpawnKind::Ally);

    const MapRecord saved = Captured(play);
    std::vector<std::string> names;
    for (const MapRecord::Building& building : saved.buildings) names.push_back(building.building_name);
    // A copy of a copy keeps one suffix, a name without one loses its end all the same, and a name too short to
    // have come from a template is not saved.
    EXPECT_EQ(names, (std::vector<std::string>{"Barrel", "Barrel(Clone)", "Barrel "}));
    EXPECT_TRUE(play.Logged("\"Barrel\" is not saved"));
    ASSERT_EQ(saved.allies.size(), 1u);
    // Creatures go through the same cut, which takes "Pig(Clone)" back to "Pig".
    EXPECT_EQ(saved.allies[0].mob_name, "Pig");
}

// A stored value is found by its exact key, so respelling a constant would make existing players
// lose what they had under it. The expected strings are written out here rather than taken from
// the constants, so that a changed constant fails the test.
TEST(KeptQuirks, PreferenceKeysKeepTheSpellingThatPlayersFilesHold) {
    for (const auto& [key, stored] : std::initializer_list<std::pair<std::string_view, std::string_view>>{
             {keys::kMuted, "isSoundOn"},
             {keys::kNavigationCountdown, "isReBuildNavMesh"},
             {keys::kVehicleControls, "CurVehicleControllers"},
             {keys::kSpawnAndShootDone, "isPlayerAlreadySpawnedEnemyAndShooted"},
             {keys::kDownloadsOpened, "download_content_isnew"},
             {keys::kSaveWindowOpened, "ProgressSaverOpenCheck"},
             {keys::kUpgradeVideoShown, "isUpgradeTutorCompleted"},
             {keys::kBuyVideoShown, "isBuyAllyTutorCompleted"},
             {keys::kMenuOpenings, "menuOpenCounterForReviewManager"},
             {tower_defence::CrystalManager::kKey, "crystalls"},
             {speed_cliff::kArrowsShownKey, "ArrowsShowed"},
             {speed_cliff::kBestDistanceKey, "playerMaxScoreDownTheHill"},
         }) {
        EXPECT_EQ(key, stored);
    }
    // These keys are put together from a name and a fixed ending with no separator: "Pig" and
    // "MutantUnlock", "Jet" and "isAlreadyDownloaded".
    EXPECT_EQ(keys::HybridUnlocked("Pig"), "PigMutantUnlock");
    EXPECT_EQ(keys::Downloaded("Jet"), "JetisAlreadyDownloaded");

    // The sound key holds 1 when the sound is off.
    PlayedSandbox play;
    play.Tap("Settings");
    play.Tap("Sound");
    // The key is spelt out again, which ties the stored spelling to the value that the button
    // really writes.
    EXPECT_EQ(play.game().prefs().GetInt("isSoundOn"), 1);

    // The mini game keeps its money and its first gift under garbled keys.
    MergePlay merge;
    merge.Load(MergePlay::kScene);
    merge.Wait(0.3f);
    EXPECT_EQ(merge.game().prefs().GetInt("isFicceqq"), 1);
    // Only the presence of some money matters here, so the amount can be rebalanced without
    // touching this test.
    EXPECT_GT(merge.game().prefs().GetInt("cascqq"), 0);
}

// One case of the test below: `act` provokes the `lines` on a shooting range of its own, and
// `what` names the case in failure messages.
struct Trace {
    const char* what;
    std::vector<std::string_view> lines;
    std::function<void(ShootingRange&)> act;
};

TEST(KeptQuirks, ShotsProbesAndImportsWriteTheirTraceLines) {
    const Trace traces[] = {
        {"a rifle shot",
         {"Before nextTimeToShoot"},
         [](ShootingRange& play) {
             play.Choose("ak");
             play.Fire();
         }},
        {"a portal thrown",
         {"PAU"},
         [](ShootingRange& play) {
             play.Choose(content::tool_names::kPortalGun);
             play.AimAt({0, 0, 12});
             play.Fire();
         }},
        {"a bullet that meets only air",
         {"0 voxels detected!"},
         [](ShootingRange& play) {
             // A part of the house's collider that stands well in front of its walls.
             Object& house = play.AddClassicHouse({0, 0, 30}).object();
             Object& porch = play.game().Create("Porch", {0, 3, 20}).SetParent(house);
             // The box is sized in local units, so dividing by the world scale gives 6 by 6 by 1
             // in the world whatever the scale of the house. Centred at (0, 3, 20), it spans z
             // from 19.5 to 20.5 and lies across a shot aimed at (0, 3, 30).
             porch.Add<BoxCollider>(Vec3(6, 6, 1) / porch.worldScale());
             play.Frames(2);
             play.Choose("ak");
             play.AimAt({0, 3, 30});
             play.Fire();
             play.Wait(0.5f);
         }},
        {"a look field that is not the player's",
         {"NotPlayerRot"},
         [](ShootingRange& play) {
             // This field is created on its own, outside the player's controls, and pressing it is
             // what brings out the line.
             play.game().Create("Field").Add<LookAroundScript>().ChangeIsPressed(true);
             play.Frames(1);
         }},
        {"a stick let go",
         {"Joff"},
         [](ShootingRange& play) { play.game().Find<FloatingJoystick>()->FakeOnPointerUp(); }},
        {"a recoloured dynamic model",
         {"ChangeBlockColor"},
         [](ShootingRange& play) {
             play.AddDynamicHouse({0, 0, 30}).ChangeColor(Color::Hex(0xff8000));
         }},
        {"a skinned part that comes off",
         {"true"},
         [](ShootingRange& play) {
             Object& root = play.game().Create("Figure", {0, 0, 20});
             // The figure hangs on a child called "Model" while the breakable body sits on the
             // root, which receives the figure as its second argument.
             BodyHolder& body = content::AddBreakableBody(
                 root, content::AddFigure(root.AddChild("Model"), "creatures/bruiser.vox"), {});
             play.Frames(1);
             body.FallApart();
         }},
        {"an imported asset",
         {"1", "2"},
         [](ShootingRange& play) {
             Furnish(play, Barrels(1));
             PlayerAssetsScrollerView& assets = *play.game().Find<PlayerAssetsScrollerView>();
             // A failed ASSERT returns from this lambda only. The loop at the end of the test
             // still looks for the lines, so a broken setup shows up there as well.
             ASSERT_TRUE(assets.SaveAsset("pair", {}));
             // The asset is first staged as a file from the game's own data folder, then imported
             // under a second name, so no ready-made file is needed.
             const auto file = StageForExport(*assets.GetAssets().at(0), play.game().dataFolder());
             ASSERT_TRUE(file);
             EXPECT_TRUE(assets.ImportSingleAsset(*file, "copy"));
         }},
        {"an asset placed",
         {"Lasy Create"},
         [](ShootingRange& play) {
             Furnish(play, Barrels(1));
             ASSERT_TRUE(play.game().Find<PlayerAssetsScrollerView>()->SaveAsset("pair", {}));
             // The order matters: the assets tab has to be open before the asset can be chosen,
             // and the gravity gun is taken last, so that it is there to be found when its event
             // is raised.
             for (const char* control : {"Spawn", "AssetsTab", "Asset pair", "TakeGravityGun"}) play.Tap(control);
             // Raising the event directly stands in for aiming and firing, and places the asset at
             // a known spot.
             play.game().Find<GravityGun>()->OnDeferredCreation.Raise({0, 0, 50});
         }},
    };
    for (const Trace& trace : traces) {
        // Each trace gets a new game, so a line logged by an earlier case cannot satisfy a later
        // one.
        ShootingRange play;
        // A line that start-up had already written would make the check after the action pass by
        // itself, so its absence is required first.
        for (const std::string_view line : trace.lines) ASSERT_FALSE(play.LoggedLine(line)) << "before " << trace.what;
        trace.act(play);
        for (const std::string_view line : trace.lines)
            EXPECT_TRUE(play.LoggedLine(line)) << trace.what << ": " << line;
    }
}

}  // namespace
}  // namespace rubble
