/*
 * Plays the game through its on-screen controls and checks the saves window against the data
 * folder, the log and the captured map. Tests build a map, save, load or import through the
 * fixture's helpers, then compare the cards, the files and what stands on the map. A question that
 * a tap brings up stays open until a test answers it, so the order of taps matters. Failures are
 * provoked by file steps that are refused, by a second game holding the data folder, and by a
 * process killed halfway through a delete.
 */
#include "sandbox/saving/save_window.h"

#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>

#include "engine/nav/nav_agent.h"
#include "engine/physics/body.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text.h"
#include "sandbox/creatures/mob_basic_behavior.h"
#include "sandbox/menus/scene_flow.h"
#include "sandbox/player/player_manager.h"
#include "sandbox/saving/map_saves.h"
#include "sandbox/saving/notice.h"
#include "sandbox/weapons/syringe.h"
#include "saving/saving_test.h"
#include "support/growth.h"

namespace rubble {
namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

// GoogleTest builds a new fixture for each test, so no slots or files carry over through the
// members. The accessors look their object up again at every call, because relaunching or changing
// scene can put another one in its place.
class SaveWindow : public testing::Test {
protected:
    SaverWindowManager& window() { return *play.game().Find<SaverWindowManager>(); }
    MapSaves& saves() { return MapSaves::Of(play.game()); }
    fs::path File(std::string_view name) { return play.game().dataFolder() / name; }
    // Counts every building of the captured map, whatever its template, so a test that adds other
    // buildings has them in this number too.
    std::size_t barrels() { return Captured(play).buildings.size(); }
    bool loadingPanel() { return window()._loading_panel->active(); }

    // Keeps the window's own order, newest first: saving A and then B gives B, A, and replacing A
    // afterwards moves it back to the front.
    Names Cards() {
        Names names;
        for (const Ref<Object>& card : window().cards) names.push_back(card->Get<SavedItemUICardManager>()->card_name);
        return names;
    }

    // Taps only when the panel is closed, so the other helpers can call it whatever state the last
    // step left.
    void Open() {
        if (!window()._progress_saver_panel->active()) play.Tap("Saves");
    }

    // Returns without checking the outcome. If the name is taken, the question about replacing it
    // is still up, and the caller has to answer it.
    void Save(std::string_view name) {
        Open();
        play.Tap("SaveMap");
        SubmitName(play, name);
    }

    // Answers Yes to the question about unsaved work, so whatever was not saved is given up. A
    // refused load also ends with the panel hidden, so returning from here does not mean the map
    // was loaded; callers check that themselves. The assertion leaves only this helper, not the
    // calling test.
    void Load(const std::string& name) {
        Open();
        play.Tap("Slot " + name);
        play.Tap("LoadSlot");
        if (play.CanReach("Yes")) play.Tap("Yes");
        ASSERT_TRUE(play.WaitUntil([&] { return !loadingPanel(); }, 4));
    }

    // The picked file is removed as soon as it has been tapped, before the caller can answer a
    // question about replacing a slot. An import confirmed later must therefore work from text
    // already read, not from the file.
    void Import(const std::string& file, std::string_view text) {
        ASSERT_TRUE(WriteFile(File("Downloads") / file, text));
        Open();
        play.Tap("ImportSlot");
        if (play.CanReach("Downloads")) play.Tap("Downloads");
        play.Tap(file);
        fs::remove(File("Downloads") / file);
    }

    PlayedSandbox play;
};

TEST_F(SaveWindow, ASlotIsReplacedOnlyAfterYes) {
    Open();
    // There is no slot yet, so there is nothing to load.
    EXPECT_FALSE(play.CanReach("LoadSlot"));
    Furnish(play, Barrels(1));
    Save("A");
    Save("B");
    EXPECT_EQ(Cards(), (Names{"B", "A"}));

    // The map now holds 1 + 2 = 3 barrels while slot A still holds 1, so the count after loading
    // tells which of the two was kept.
    Furnish(play, Barrels(2));
    Save("A");
    play.Tap("No");
    play.Tap("SlotForm/Frame/Close");
    // Called directly after the refusal: the answer No must have left nothing pending, or this
    // would write three barrels into A.
    window().ReplaceSavingData();
    // The second load starts from a map that already matches the slot. If loading added to the map
    // instead of replacing it, the count would go above 1.
    for (int load = 0; load < 2; ++load) Load("A");
    EXPECT_EQ(barrels(), 1u);

    // The load put the map back to one barrel, so the confirmed replacement stores three.
    Furnish(play, Barrels(2));
    Save("A");
    play.Tap("Yes");
    EXPECT_EQ(Cards(), (Names{"A", "B"}));
    Load("A");
    EXPECT_EQ(barrels(), 3u);

    // No slot is tapped first: A is both the slot last loaded and the first card, so the deletion
    // falls on it.
    Open();
    play.Tap("DeleteSlot");
    play.Tap("Yes");
    EXPECT_EQ(Cards(), Names{"B"});
    EXPECT_FALSE(fs::exists(File("A.json")));
    // The choice has to be cleared with the slot, or it would go on naming one that is gone.
    EXPECT_EQ(window().name_of_choosed_save, "");
}

TEST_F(SaveWindow, NoSingleTapLosesUnsavedWork) {
    // Reports whether the control asked first. A question is answered with No, so the game stays
    // as it was; without one, the control has already acted by the time this returns.
    const auto asks = [&](const char* control) {
        play.Tap(control);
        const bool asked = play.CanReach("No");
        if (asked) play.Tap("No");
        play.Wait(0.3f);
        return asked;
    };
    Furnish(play, {.vehicles{{"Chassis", {20, 3, 20}}}});
    EXPECT_TRUE(asks("Restart"));
    EXPECT_TRUE(asks("Home"));
    Save("A");
    EXPECT_FALSE(SaverOf(play).hasUnsavedWork());

    // Attached after the save, so this block is the only unsaved work from here on.
    const Car_Block plate{false, "PlateCarBlock", 1.7f, kClear, {0, 3, 0}, {}, Vec3(1.7f)};
    play.game().Find<VoxelCarBlocksBuildedManager>()->AttachBlock(plate, SaverOf(play).car_build_blocks, nullptr);
    // Neither an import nor a save that failed has kept the block.
    Import("Other.json", *ToJson(Barrels(1)));
    {
        // Returning false refuses each file step for as long as this object lives, so the scope
        // ends the trouble before the next taps.
        const FileInterference fullDisk([](FileStep, const fs::path&) { return false; });
        Save("B");
    }
    // The failed save leaves its form open, and it has to be closed to reach the slots.
    play.Tap("SlotForm/Frame/Close");
    EXPECT_TRUE(asks("LoadSlot"));
    // Death brings up another way to lose the work, which has to ask as well. Continuing
    // afterwards must still find the block on the vehicle.
    play.playerManager()._health = 0;
    play.Wait(1.5f);
    EXPECT_TRUE(asks("GiveUp"));
    play.Tap("Continue");
    play.Wait(1);
    EXPECT_EQ(Captured(play).vehicles.at(0).car_blocks_manager.added_blocks.size(), 1u);

    Load("A");
    // Nothing is unsaved right after a load, so this restart happens at once. That is why no
    // vehicle is left, although slot A contains the chassis.
    EXPECT_FALSE(asks("Restart"));
    EXPECT_TRUE(Captured(play).vehicles.empty());
}

TEST_F(SaveWindow, AllKindsOfWorkReturnAfterQuittingAndLoadingFromTheMenu) {
    using enum Portal::PortalType;
    MapRecord work{.enemies{{"Tuskmaw", {60, 0, 60}}},
                   .allies{{"Knight", {-60, 0, 60}}},
                   .vehicles{{"Chassis", {20, 2.4f, 20}, {0, 90, 0}}},
                   .buildings{{"StreetLamp", {-20, 9, 20}}}};
    const std::vector<Car_Block> blocks{
        {true, "ColorCarBlock", 1.7f, Color::Hex(0xff8000), {0.85f, 3.125f, 0}, {}, Vec3(1.7f)},
        {true, "ColorCarBlock", 2.35f, Color::Hex(0x0080ff), {0.85f, 5.15f, 0}, {}, Vec3(2.35f)}};
    work.vehicles[0].car_blocks_manager.added_blocks = blocks;
    // Entries and exits alternate, so the pairs are 0 with 1 and 2 with 3.
    for (const int i : {0, 1, 2, 3})
        work.portals.push_back({"Portal", {20 * i, 0, -40}, {}, Vec3(1), i % 2 ? Exit : Entry});
    Furnish(play, work);
    // Turns the only ally, the knight, into an enemy. The loaded map is therefore expected to have
    // two enemies and no allies.
    SaverOf(play).syringe_for_virus_change->SetVirusToMob(*play.registry().allies.at(0));
    // Lets the vehicle settle on the ground before its height is taken as the reference.
    play.Wait(2);
    const float parkedAt = play.registry().vehicles.at(0)->position().y;
    Save("All");

    play.Relaunch();
    play.Wait(1);
    Open();
    play.Tap("LoadSlot");
    // The map's saver has to exist and the waiting load has to be served before the registry holds
    // the loaded objects.
    ASSERT_TRUE(play.WaitUntil([&] { return play.game().Find<JsonSaveLoadController>() && !saves().load_new_saver; }));
    const MobsController& map = play.registry();
    const Object& car = *map.vehicles.at(0);
    // A loaded vehicle starts 0.7 above the height it was saved at and drops back, which the later
    // check at the parked height confirms.
    EXPECT_NEAR(car.position().y, parkedAt + 0.7f, 0.05f);
    // Brackets the moment the loading panel goes: still up after 0.4, gone by 0.4 + 0.15 = 0.55.
    play.Wait(0.4f);
    EXPECT_TRUE(loadingPanel());
    play.Wait(0.15f);
    EXPECT_FALSE(loadingPanel());
    play.Wait(2);

    EXPECT_NEAR(car.position().y, parkedAt, 0.05f);
    const MapRecord loaded = Captured(play);
    EXPECT_EQ(loaded.vehicles[0].car_blocks_manager.added_blocks, blocks);
    ASSERT_EQ(loaded.enemies.size(), 2u);
    EXPECT_EQ(loaded.enemies[0].mob_name, "Tuskmaw");
    EXPECT_TRUE(loaded.enemies[1].is_virused && map.enemies[1]->Get<MobBasicBehavior>()->isItEnemy);
    EXPECT_TRUE(loaded.allies.empty());
    // The lamp was saved in mid-air at height 9. It must come back kinematic, or it would fall
    // during the wait.
    const Body& lamp = *map.buildings.at(0)->GetInChildren<Body>();
    EXPECT_TRUE(lamp.kinematic());
    EXPECT_NEAR(lamp.object().position().y, 9, 0.5f);
    for (const int i : {0, 1, 2, 3}) {
        // Flipping the lowest bit gives the partner: 0 and 1 swap, and so do 2 and 3.
        EXPECT_EQ(map.portals.at(i)->Get<Portal>()->_relatedPortal, map.portals.at(i ^ 1)->Get<Portal>());
    }
}

TEST_F(SaveWindow, AFailedSaveIsShownAsOneAndLeavesNothingBehind) {
    // The map file is written, and then the list cannot be.
    const auto listFails = [](FileStep, const fs::path& path) { return path.filename() != "savers.json"; };
    {
        const FileInterference fullDisk(listFails);
        Save("A");
    }
    EXPECT_TRUE(Cards().empty());
    EXPECT_FALSE(play.Logged("saved"));
    EXPECT_NE(play.Dump().find("Could not save"), std::string::npos);
    // The map file was already written when the list failed, so the save has to take it away
    // again.
    EXPECT_FALSE(fs::exists(File("A.json")));
    // File steps work again here, so a map file left behind would have its chance to return as a
    // slot.
    play.Relaunch();
    play.Load(PlayedSandbox::kSceneName);
    EXPECT_TRUE(Cards().empty()) << "nothing is offered again";
}

TEST_F(SaveWindow, ANameBecomesAFileAsItIsUnlessItWouldLeadElsewhere) {
    // A null refusal means the name is accepted; otherwise it holds words the notice must contain.
    const struct {
        std::string name;
        const char* refusal;
    } cases[] = {
        {"tab\tbell\a", nullptr},          {"café", nullptr},         {"a/b", "the name has a slash"},
        {"..\\b", "the name has a slash"}, {"savers", "is reserved"},
    };
    for (const auto& [name, refusal] : cases) {
        SCOPED_TRACE(name);
        Save(name);
        // Exactly one, so that a name listed twice fails as well.
        const bool listed = std::ranges::count(Cards(), name) == 1;
        EXPECT_EQ(listed, refusal == nullptr);
        if (!refusal) {
            EXPECT_TRUE(fs::exists(File(name + ".json")));
            Load(name);
            EXPECT_FALSE(play.Logged("Could not load"));
        } else {
            const std::string shown = play.Dump();
            // The search for the reason starts at the notice, so the same words elsewhere on the
            // screen do not count. If the notice is missing, the start is npos and the second
            // search fails too.
            const std::size_t notice = shown.find("Could not save: the name");
            EXPECT_NE(shown.find(refusal, notice), std::string::npos);
        }
        // A refused name leaves the form open, which would be in the way of the next case.
        if (play.CanReach("SlotForm/Frame/Close")) play.Tap("SlotForm/Frame/Close");
    }
}

TEST_F(SaveWindow, AnImportedFileWhoseNameIsNotUtf8IsListedUnderTheNameItIsStoredBy) {
    Import("caf\xe9.json", *ToJson(Barrels(2)));
    // What the list can keep of the name, with the byte that is not UTF-8 replaced.
    const std::string shown = "caf\uFFFD";
    EXPECT_EQ(Cards(), Names{shown});
    // The file has to carry the same replaced name as the card, or the slot would point at a file
    // that does not exist.
    EXPECT_TRUE(fs::exists(File(shown + ".json")));
    EXPECT_FALSE(fs::exists(File("caf\xe9.json")));
    Load(shown);
    EXPECT_EQ(barrels(), 2u);

    // One copied in by hand cannot be listed as it is named, and is not offered as a slot that has no file.
    ASSERT_TRUE(WriteFile(File("na\xefve.json"), *ToJson(Barrels(1))));
    play.Relaunch();
    play.Load(PlayedSandbox::kSceneName);
    EXPECT_EQ(Cards(), Names{shown});
    EXPECT_TRUE(play.Logged("cannot be offered as a slot"));
}

TEST_F(SaveWindow, ALoadTellsWhichTemplatesOfTheMapTheGameLacks) {
    Import("Plain.json", *ToJson(Barrels(1)));
    Load("Plain");
    EXPECT_FALSE(play.Logged("has no template of"));

    MapRecord map = Barrels(2);
    map.buildings.push_back({"Unicorn", {50, 0, 50}});
    // A second Unicorn, because the log is expected to name each lacking template once, in
    // alphabetical order.
    map.buildings.push_back({"Unicorn", {60, 0, 50}});
    map.enemies.push_back({.mob_name = "Gryphon"});
    Import("Odd.json", *ToJson(map));
    Load("Odd");
    EXPECT_EQ(barrels(), 2u);
    EXPECT_TRUE(play.Logged("which is left out and not saved again: Gryphon, Unicorn"));
}

TEST_F(SaveWindow, AnotherGameMidSaveHoldsUpNoFrameAndTheChangeIsMadeOnceItIsDone) {
    const auto seconds = SecondsTaken;
    const auto openAndLoad = [&] {
        return seconds([&] { play.Load(PlayedSandbox::kSceneName); }) + seconds([&] { Open(); });
    };
    // The ordinary times are measured before the other game takes hold, so the limits below scale
    // with the machine.
    Save("Old");
    const double ordinaryLoad = openAndLoad();
    const double ordinarySave = seconds([&] { Save("Other"); });

    StoppedGame other(play.game().dataFolder());
    // The limit is three times the ordinary time plus 0.3 seconds: an ordinary 0.1 allows 0.6.
    // Waiting for the other game to finish would go far past it.
    EXPECT_LT(openAndLoad(), 3 * ordinaryLoad + 0.3) << "ordinary " << ordinaryLoad;
    EXPECT_EQ(Cards(), (Names{"Other", "Old"}));
    EXPECT_LT(seconds([&] { Save("A"); }), 3 * ordinarySave + 0.3) << "ordinary " << ordinarySave;
    EXPECT_NE(play.Dump().find("Waiting for it"), std::string::npos);
    play.Wait(1);
    EXPECT_EQ(Cards(), (Names{"Other", "Old"})) << "nothing is saved while the other game writes";
    other.LetGo();
    ASSERT_TRUE(play.WaitUntil([&] { return Cards().size() == 3; }, kBusySeconds));
    EXPECT_EQ(Cards(), (Names{"A", "Other", "Old"}));
    // The dump escapes quotation marks, so the text searched for contains the backslashes.
    EXPECT_NE(play.Dump().find("Saved \\\"A\\\""), std::string::npos);

    // One that never finishes makes the change fail in the end, with the reason.
    StoppedGame stuck(play.game().dataFolder());
    Open();
    play.Tap("Slot Old");
    play.Tap("DeleteSlot");
    play.Tap("Yes");
    // One second longer than the game is willing to wait, so the deletion has given up by now. The
    // slot has to remain listed.
    play.Wait(kBusySeconds + 1);
    EXPECT_NE(play.Dump().find("Could not delete: another game is writing"), std::string::npos);
    EXPECT_EQ(Cards(), (Names{"A", "Other", "Old"}));
}

/// Where the dying game of the test below deletes a slot.
constexpr const char* kDyingGamesFolder = "RUBBLEYARD_DYING_GAMES_FOLDER";

// Run only as the other game of the test below, in a process of its own: a fork of a running game could inherit a lock
// that one of its threads held, and hang.
TEST(DyingGame, DISABLED_DeletesSlotAAndDiesAsItIsAboutToWriteTheList) {
    // The DISABLED_ prefix keeps this out of an ordinary run, where the variable is not set and
    // the assertion below would fail.
    const char* folder = std::getenv(kDyingGamesFolder);
    ASSERT_NE(folder, nullptr);
    Log log{[](Severity, std::string_view) {}};
    SaveSlots slots;
    slots.Open(folder, "savers", log);
    const FileInterference kill([](FileStep step, const fs::path& path) {
        // SIGKILL cannot be caught, so no destructor or handler gets to tidy up. It strikes when
        // the list is about to be created, after the map file has been deleted.
        if (step == FileStep::Create && path.filename() == "savers.json") raise(SIGKILL);
        return true;
    });
    std::ignore = slots.Delete("A");
}

TEST_F(SaveWindow, AGameKilledBetweenDeletingAMapAndItsEntryListsASlotThatSaysItCannotBeRead) {
    Furnish(play, Barrels(1));
    Save("A");
    Save("B");
    const fs::path folder = play.game().dataFolder();
    // Another game deletes the slot, and dies as it is about to write the list.
    std::string program = "/proc/self/exe";
    std::string filter = "--gtest_filter=DyingGame.DISABLED_DeletesSlotAAndDiesAsItIsAboutToWriteTheList";
    std::string disabled = "--gtest_also_run_disabled_tests";
    char* const arguments[] = {program.data(), filter.data(), disabled.data(), nullptr};
    std::vector<std::string> variables{fmt::format("{}={}", kDyingGamesFolder, folder.string())};
    for (char** variable = environ; *variable; ++variable) variables.emplace_back(*variable);
    // The pointers are collected only once the vector of strings has stopped growing. Growing it
    // could move the strings and leave the pointers dangling.
    std::vector<char*> environment;
    for (std::string& variable : variables) environment.push_back(variable.data());
    environment.push_back(nullptr);
    pid_t other = 0;
    ASSERT_EQ(posix_spawn(&other, program.c_str(), nullptr, nullptr, arguments, environment.data()), 0);
    int status = 0;
    ASSERT_EQ(waitpid(other, &status, 0), other);
    // Death by exactly this signal shows that the child reached the list write, and did not end
    // early on a failed assertion.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    EXPECT_FALSE(fs::exists(File("A.json")));

    Open();
    EXPECT_EQ(Cards(), (Names{"B", "A"}));
    play.Tap("Slot A");
    play.Tap("LoadSlot");
    EXPECT_NE(play.Dump().find("Could not load: cannot read A.json"), std::string::npos);
    EXPECT_EQ(barrels(), 1u) << "the map is left as it was";
    // A slot without a map file must still be deletable, or its card could not be got rid of.
    play.Tap("DeleteSlot");
    play.Tap("Yes");
    EXPECT_EQ(Cards(), Names{"B"});
    Load("B");
    EXPECT_EQ(barrels(), 1u);
}

TEST_F(SaveWindow, ASlotLoadsFromTheMenuAndFromAnotherMapHoweverLongTheGameHasRun) {
    Furnish(play, Barrels(2));
    Save("Flat");
    Import("Field.json", *ToJson(Barrels(3, "Sandbox")));
    play.Relaunch();
    // Time passes in the menu first, because loading must not depend on how long the game has been
    // running.
    play.Wait(11);
    for (int visit = 0; visit < 2; ++visit) {
        Open();
        // In the menu there is no map to save, only slots to load.
        EXPECT_FALSE(play.CanReach("SaveMap"));
        Load("Flat");
        EXPECT_EQ(barrels(), 2u);
        if (visit == 0) {
            Load("Field");
            EXPECT_EQ(play.game().scenes().active().name(), "Sandbox");
            EXPECT_EQ(barrels(), 3u);
        }
        play.game().Find<SceneSwitcher>()->BackToMenu();
        play.Wait(1);
        // Each return to the menu must end with a single window, neither doubled by the scene's
        // own nor lost.
        EXPECT_EQ(play.game().FindAll<SaverWindowManager>(Search::Everything).size(), 1u);
    }
    play.Load("Menu");
    play.Frames(1);
    EXPECT_EQ(play.game().FindAll<SaverWindowManager>(Search::Everything).size(), 1u);
}

TEST_F(SaveWindow, ASlotOfAnotherMapOpensThatMapOnceAndIsHandedToItsSaverOnce) {
    Furnish(play, Barrels(1));
    Save("Here");
    Import("Field.json", *ToJson(Barrels(3, "Sandbox")));
    std::vector<std::string> opened;
    int served = 0;
    Object& probe = play.game().Create("Probe");
    // The probe has to outlive the scene changes, since both subscriptions below are tied to it.
    probe.KeepAcrossScenes();
    play.game().scenes().onLoaded.Add(probe, [&opened](Object&, const std::string& scene) { opened.push_back(scene); });
    // A failure counts 100 and a success 1, so a total of 1 or 2 can only come from that many
    // successes.
    saves().onWaitingLoadServed.Add(probe, [&served](Object&, const Status& status) { served += status ? 1 : 100; });

    Load("Field");
    // Leaves time for a second opening or a second hand-over to show up in the counts.
    play.Wait(2.5f);
    EXPECT_EQ(opened, Names{"Sandbox"});
    EXPECT_EQ(served, 1);
    EXPECT_EQ(barrels(), 3u);
    // The window heard of the new map's saver, and loads and saves through it.
    EXPECT_EQ(window().json_saver_loader, play.game().Find<JsonSaveLoadController>());
    EXPECT_EQ(window().json_saver_loader->saver_window_manager, play.game().Find<SaverWindowManager>());
    Load("Here");
    EXPECT_EQ(opened, (Names{"Sandbox", std::string(PlayedSandbox::kSceneName)}));
    EXPECT_EQ(served, 2);
    EXPECT_EQ(barrels(), 1u);
    EXPECT_EQ(Cards(), (Names{"Field", "Here"}));
}

TEST_F(SaveWindow, CreaturesLoadedWithAMapOfDiggableGroundStayOnTopOfIt) {
    Import("Dig.json",
           *ToJson(MapRecord{._opened_scene_name = "Fossil Canyon", .allies{{"Knight", {-21, 0.1f, -86}}}}));
    Load("Dig");
    play.Wait(2);
    const Object& knight = *play.game().FindObject("Knight(Clone)");
    EXPECT_NEAR(knight.position().y, 0, 0.5f);
    EXPECT_TRUE(knight.Get<NavAgent>()->isOnMesh());
    EXPECT_FALSE(play.game().Find<MobsController>()->isSmthActive);
}

TEST_F(SaveWindow, ASlotThatCannotBeLoadedLeavesTheGamePlayable) {
    Furnish(play, Barrels(1));
    Import("Lost.json", *ToJson(Barrels(2, "../Atlantis")));
    Save("Cut");
    // Overwritten after the save, so the card is there but its file breaks off in the middle.
    ASSERT_TRUE(WriteFile(File("Cut.json"), "{\"nextbots\":["));
    for (const std::string slot : {"Lost", "Cut"}) {
        Load(slot);
        EXPECT_TRUE(play.Logged(slot + ".json"));
        EXPECT_TRUE(play.CanReach("LoadSlot"));
        EXPECT_EQ(barrels(), 1u);
    }
    // A scene of the game that is no map to rebuild is refused before the game goes there.
    ASSERT_TRUE(saves().Store("Demo", *ToJson(Barrels(2, "VoxelDemo"))));
    play.Relaunch();
    play.Load(PlayedSandbox::kSceneName);
    Load("Demo");
    // No load may be left waiting, or a later scene could be handed it.
    EXPECT_FALSE(saves().load_new_saver);
    EXPECT_TRUE(play.Logged("not a map that takes saves"));
    EXPECT_EQ(play.game().scenes().active().name(), PlayedSandbox::kSceneName);
}

TEST_F(SaveWindow, ASlotOfAMapWithoutSavesIsRefusedAndThePlayerStaysWhereTheyWere) {
    for (const char* scene : {"Clover Vale", "Amber Dunes", "Frost Pass", "MainGamePlay"}) {
        Import("Away.json", *ToJson(Barrels(2, scene)));
        EXPECT_EQ(window().notice->label->text(),
                  fmt::format("Could not import: \"{}\" is not a map that takes saves", scene));
        EXPECT_FALSE(fs::exists(File("Away.json")));
    }
    EXPECT_TRUE(Cards().empty());

    // One that came another way, as from an older game.
    ASSERT_TRUE(saves().Store("Vale", *ToJson(Barrels(2, "Clover Vale"))));
    Furnish(play, Barrels(1));
    play.Relaunch();
    play.Wait(1);
    // The menu comes first because the relaunch ends there; the sandbox is then opened for the
    // second round.
    for (const std::string_view scene : {kMenuSceneName, PlayedSandbox::kSceneName}) {
        if (scene != kMenuSceneName) play.Load(scene);
        Load("Vale");
        play.Wait(2.5f);
        EXPECT_EQ(play.game().scenes().active().name(), scene);
        EXPECT_FALSE(saves().load_new_saver);
        EXPECT_THAT(window().notice->label->text(),
                    testing::HasSubstr("\"Clover Vale\" is not a map that takes saves"));
        EXPECT_TRUE(play.CanReach("LoadSlot"));
    }
    // With the panel closed, the controls of the map must answer again.
    window().OpenCloseProgressSaverPanel(false);
    EXPECT_TRUE(play.CanReach("Saves"));
    EXPECT_TRUE(play.CanReach("Fire"));
}

TEST_F(SaveWindow, TheImportListLeavesOutTheGamesOwnFilesAndNamesFilesWithinTheDataFolder) {
    Save("Mine");
    // These files all hold a genuine map, so only their names or places can be the reason to leave
    // them out.
    for (const char* own : {"PlayerAssets.json", "cardsList.json", "JSON.json", "Mine.json.damaged", "Mine.json.77.tmp",
                            "Staging/x.json"}) {
        ASSERT_TRUE(WriteFile(File(own), *ReadFile(File("Mine.json"))));
    }
    ASSERT_TRUE(WriteFile(File("Bad.json"), "{\"nextbots\":"));
    Open();
    play.Tap("ImportSlot");
    EXPECT_TRUE(play.CanReach("Mine.json"));
    for (const char* own : {"savers.json", "PlayerAssets.json", "cardsList.json", "JSON.json", "Staging"}) {
        EXPECT_FALSE(play.CanReach(own)) << own;
    }
    // The broken file is offered in the list and refused once picked, as its content is checked
    // only then.
    play.Tap("Bad.json");
    const std::string& shown = window().notice->label->text();
    EXPECT_TRUE(shown.starts_with("Could not import: Bad.json is not a saved map")) << shown;
    // The notice names the file without the path of the data folder.
    EXPECT_EQ(shown.find(play.game().dataFolder().string()), std::string::npos) << shown;
}

TEST_F(SaveWindow, AnImportIsCheckedFirstAndCopiedUnchanged) {
    // Indented, unlike the second text, so a copy that was parsed and written out again would not
    // match byte for byte.
    const std::string first = *ToJson(Barrels(1), JsonStyle::Indented);
    const std::string second = *ToJson(Barrels(2));
    Save("Typed");
    Import("My.Map.json", first);
    const std::string list = *ReadFile(File("savers.json"));

    // Stored under its own name, this import would overwrite the list of slots.
    Import("savers.json", first);
    // The last one is well-formed JSON, but 1e99 is beyond the largest float, about 3.4e38.
    for (const char* junk : {"", "junk", "{}", R"({"_opened_scene_name":"Flat","player_pos":{"x":1e99}})"}) {
        Import("My.Map.json", junk);
    }
    Import("My.Map.json", second);
    play.Tap("No");
    EXPECT_EQ(*ReadFile(File("savers.json")), list);
    EXPECT_EQ(*ReadFile(File("My.Map.json")), first);

    Import("My.Map.json", second);
    play.Tap("Yes");
    EXPECT_EQ(*ReadFile(File("My.Map.json")), second);
    EXPECT_EQ(Cards(), (Names{"My.Map", "Typed"}));

    play.Tap("ImportSlot");
    play.Tap("Cancel");
    EXPECT_TRUE(play.Logged("Operation cancelled"));
}

TEST(ImportedNames, AreThePickedFilesLessTheExtensionAfterTheDottedFoldersAndWithoutTheBuildsName) {
    // A dotted folder leaves part of itself in the name: /a/b.c/d.json gives bd, the b from the
    // folder and the d from the file. A file without an extension gives an empty name.
    const std::pair<const char*, const char*> cases[] = {
        {"/Download/MyMap.json", "MyMap"}, {"/Download/My.Map.json", "My.Map"},
        {"/a/b.c/d.json", "bd"},           {"/x.y.z/.hidden.json", "x.y.hidden"},
        {"/Download/plain", ""},           {"/data/org.rubbleyard.Rubbleyard.files/Map.json", "Map"},
        {"/Download/Город.json", "Город"},
    };
    for (const auto& [path, name] : cases) EXPECT_EQ(ImportExportSaverJsonFile::GetFileName(path), name) << path;
}

TEST_F(SaveWindow, AnExportAsksBeforeOverwritingAndReportsTruly) {
    Save("A");
    ASSERT_TRUE(WriteFile(File("Exports/A.json"), "precious"));
    play.Tap("ExportSlot");
    play.Tap("ExportHere");
    play.Tap("No");
    EXPECT_EQ(*ReadFile(File("Exports/A.json")), "precious");
    {
        // Yes is tapped while file steps are refused, so the overwrite is confirmed and then
        // fails.
        const FileInterference fullDisk([](FileStep, const fs::path&) { return false; });
        play.Tap("ExportHere");
        play.Tap("Yes");
    }
    EXPECT_TRUE(play.Logged("File exported: False"));
    // Checked before the retry below, which does log a success.
    EXPECT_FALSE(play.Logged("File exported: True"));

    for (const char* control : {"ExportSlot", "ExportHere", "Yes"}) play.Tap(control);
    EXPECT_TRUE(play.Logged("File exported: True"));
    EXPECT_EQ(*ReadFile(File("Exports/A.json")), *ReadFile(File("A.json")));
}

}  // namespace
}  // namespace rubble
