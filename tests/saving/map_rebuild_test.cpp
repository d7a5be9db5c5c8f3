/*
 * Puts objects on the map of a played sandbox, saves them, loads them back and compares the
 * outcome with what was saved. A record goes onto the map through `Furnish`, into a slot through
 * the saver, which keeps what it wrote in `item`, and comes back through `Captured`. Comparisons
 * are made on text: `Comparable` for records, `SceneDump` for the objects themselves. Objects that
 * a load erases stay in the registry until the frame ends, so a check within that frame first
 * calls `ForgetErased` with a copy of the registry taken before the load. The last test compares
 * with fixtures on the disk.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <set>

#include "content/sandbox/tools/tools.h"
#include "engine/core/files.h"
#include "engine/physics/body.h"
#include "sandbox/creatures/mob_basic_behavior.h"
#include "sandbox/props/props.h"
#include "sandbox/saving/asset_library.h"
#include "sandbox/saving/placed_kinds.h"
#include "sandbox/saving/save_window.h"
#include "sandbox/saving/saveable.h"
#include "sandbox/vehicles/vehicle_driving.h"
#include "sandbox/weapons/placement.h"
#include "sandbox/weapons/syringe.h"
#include "saving/saving_test.h"

namespace rubble {
namespace {

using content::Shelf;
using enum Portal::PortalType;

const Object& FirstOn(PlayedSandbox& play, Shelf shelf) { return play.sandbox().ShelfOf(shelf).child(0); }

// The name of the first object under the Vehicles shelf that carries a block manager. The result
// of the search is used unchecked, so the shelf must hold at least one such vehicle.
std::string BuildableVehicle(PlayedSandbox& play) {
    return play.sandbox()
        .ShelfOf(Shelf::Vehicles)
        .GetInChildren<VoxelCarBlocksBuildedManager>(Search::Everything)
        ->object()
        .name();
}

/// Places one of everything as the gravity gun would, and adds blocks, a built car and two pairs of portals.
void FillMap(PlayedSandbox& play) {
    int spots = 0;
    // The count goes up before the place is worked out, so the first spot is number 1, at x = 1 *
    // 36 - 170 = -134 and z = -170. Number 10 opens the next row, at x = -170 and z = 24 - 170 =
    // -146. The division is between whole numbers, which keeps z the same along a row.
    const auto nextSpot = [&] { return ++spots, Vec3(spots % 10 * 36 - 170, 0, spots / 10 * 24 - 170); };
    for (const Shelf shelf :
         {Shelf::Nextbots, Shelf::Enemies, Shelf::Allies, Shelf::Vehicles, Shelf::Buildings, Shelf::Props}) {
        for (const Ref<Object>& original : play.sandbox().ShelfOf(shelf).children()) {
            // A planted mine has no kind, and is listed with the buildings.
            const SpawnKind kind = shelf == Shelf::Buildings ? SpawnKind::Building : SpawnKindOf(*original);
            PlaceTemplate(*original, {.kind = kind, .point = nextSpot()}, play.registry());
        }
    }
    // Blocks, the built car and the portals need sizes, added blocks and portal types, so they go
    // through a record instead of `PlaceTemplate`.
    MapRecord built;
    for (const Ref<Object>& block : SaverOf(play).build_blocks) {
        built.build_blocks.push_back({block->name(), nextSpot() + kUp * 2.0f, {0, 90, 0}, Vec3(4)});
    }
    built.vehicles.push_back({BuildableVehicle(play), nextSpot() + kUp, {0, 30, 0}});
    // Two coloured blocks and one plain one, each of another size, so that a mixed-up flag, colour
    // or scale shows in the comparison below.
    built.vehicles[0].car_blocks_manager.added_blocks = {
        {true, SaverOf(play).multicolor_block_init->name(), 1, Color::Hex(0xff8000), {0, 2, 0}, {}, Vec3(1)},
        {true, SaverOf(play).multicolor_block_init->name(), 2.5f, Color::Hex(0x0080ff), {0, 4, 0}, {}, Vec3(2.5f)},
        {false, SaverOf(play).car_build_blocks.at(0)->name(), 1.7f, kClear, {0, 2, 3}, {}, Vec3(1.7f)}};
    // The order makes neighbours into pairs: portals 0 and 1, then 2 and 3. The round-trip test
    // relies on this when it looks up partners.
    for (const auto type : {Entry, Exit, Entry, Exit})
        built.portals.push_back({"Portal", nextSpot(), {}, Vec3(1.5f), type});
    Furnish(play, built);
    play.Frames(5);
    // The car with the blocks was added after those of the shelf, so it is the last vehicle.
    // Checking it here keeps a fault in the setup from passing as a fault of saving.
    EXPECT_EQ(Captured(play).vehicles.back().car_blocks_manager, built.vehicles[0].car_blocks_manager);
}

/// The text of a record, rounded past what the way through a rotation changes.
std::string Comparable(MapRecord record) {
    // Different angles can stand for one rotation, so the angles give way to the point where that
    // rotation takes a fixed vector. Its three components differ, so that turns about different
    // axes do not look alike. Adding 0.0f turns the -0 that rounding can leave into 0, since the
    // two are written differently.
    const auto settle = [](Vec3& angles) { angles = glm::round(Euler(angles) * Vec3(10, 20, 30)) + 0.0f; };
    for (auto* side : {&record.nextbots, &record.enemies, &record.allies}) {
        for (auto& creature : *side) settle(creature.mob_rot);
    }
    for (auto& vehicle : record.vehicles) settle(vehicle.veh_rot);
    for (auto& building : record.buildings) settle(building.building_rot);
    for (auto& block : record.build_blocks) settle(block.block_rot);
    // Positions are compared in steps of an eighth: 2.03 and 1.98 both become 16. They are not
    // scaled back, so the text serves for comparison only.
    for (Vec3* position : record.positions()) *position = glm::round(*position * 8.0f) + 0.0f;
    return *ToJson(record, JsonStyle::Indented);
}

/// Drops from the registry what was listed in `before`: erased objects last until the frame ends.
void ForgetErased(PlayedSandbox& play, const MobsController& before) {
    for (auto list :
         {&MobsController::nextbots, &MobsController::enemies, &MobsController::allies, &MobsController::vehicles,
          &MobsController::buildings, &MobsController::blocks, &MobsController::portals}) {
        // `before` has to be a copy made ahead of the load. Objects that the load made are not in
        // it, and so they stay listed.
        for (const Ref<Object>& erased : before.*list) std::erase(play.registry().*list, erased);
    }
}

// Saves one of everything, loads it twice and compares within the frame of the second load, before
// physics has moved anything. Later checks look only at what half a second of play leaves alone.
TEST(MapRebuild, AMapWithEverythingComesBackAsItWasSaved) {
    PlayedSandbox play;
    FillMap(play);
    JsonSaveLoadController& saver = SaverOf(play);
    // Placed objects bear their template's name with "(Clone)" after it, while the records hold
    // the bare name.
    for (const char* creature : {"Knight(Clone)", "Bruiser(Clone)", "Cinder(Clone)"}) {
        saver.syringe_for_virus_change->SetVirusToMob(*play.game().FindObject(creature));
    }
    // Gives one creature a size other than its template's, so that a size lost on the way would be
    // noticed.
    play.registry().nextbots.front()->SetLocalScale(2);
    play.Frames(1);
    ASSERT_TRUE(saver.SaveFileWithExactName("All"));
    EXPECT_EQ(SlotCards(play), std::vector<std::string>{"All"});
    MapRecord expected = *saver.item;
    // A load sets vehicles down 0.7 above where they were saved. Each load starts again from the
    // file, so the second one does not add another 0.7.
    for (auto& vehicle : expected.vehicles) vehicle.veh_pos.y += 0.7f;

    const std::string text = *ToJson(expected);
    for (const Object* shelf : play.sandbox().catalogue.childList()) {
        for (const Object* original : shelf->childList()) {
            // The quotes are part of the search, so that a name is not found inside a longer one.
            EXPECT_TRUE(text.find('"' + original->name() + '"') != text.npos) << original->name() << " was not saved";
        }
    }

    // This load replaces the map built by hand, and the one below replaces a map that was itself
    // loaded.
    ASSERT_TRUE(saver.LoadFileWithExactName("All"));
    play.Frames(1);
    // A copy, not a reference: the load changes the registry's own lists.
    const MobsController before = play.registry();
    ASSERT_TRUE(saver.LoadFileWithExactName("All"));
    ForgetErased(play, before);
    EXPECT_EQ(Comparable(Captured(play)), Comparable(expected));

    // From here on physics has run and things may have settled, so counts and links are compared
    // instead of positions.
    play.Wait(0.5f);
    const MapRecord later = Captured(play);
    // `positions` hands out pointers for writing and cannot be called on a const record, hence the
    // copy.
    EXPECT_EQ(MapRecord(later).positions().size(), expected.positions().size());
    EXPECT_EQ(later.vehicles.back().car_blocks_manager, expected.vehicles.back().car_blocks_manager);
    const MobsController::List& portals = play.registry().portals;
    // `i ^ 1` flips the lowest bit: 0 and 1 are partners, and so are 2 and 3. Each portal must
    // point at its own neighbour, not just at some portal of the other type.
    for (const int i : {0, 1, 2, 3})
        EXPECT_EQ(portals[i]->Get<Portal>()->_relatedPortal, portals[i ^ 1]->Get<Portal>());
    // A placed prop that still bore the template's mark would be taken for an original.
    for (const Ref<Object>& prop : play.registry().buildings)
        EXPECT_FALSE(prop->Has<PropTemplateScript>()) << prop->name();
    EXPECT_TRUE(saver._staticObjects.empty());
}

/// Blocks, barrels and enemies in a grid, by turns.
MapRecord Mixed(JsonSaveLoadController& saver, int count) {
    MapRecord record{._opened_scene_name = std::string(PlayedSandbox::kSceneName)};
    for (int i = 0; i < count; ++i) {
        // Twenty to a row, 9 apart: record 45 has column 5 and row 2, so it stands at x = 45 - 90
        // = -45 and z = 18 - 60 = -42.
        const Vec3 spot(i % 20 * 9 - 90, 0, i / 20 * 9 - 60);
        const std::string& block = saver.build_blocks.at(i % saver.build_blocks.size())->name();
        // Exactly one of the three conditions holds for each `i`, so the record has `count`
        // objects in all. For 310 these are 104 blocks, 103 barrels and 103 enemies.
        if (i % 3 == 0) record.build_blocks.push_back({block, spot + kUp * 2.0f, {0, 90, 0}, Vec3(4)});
        if (i % 3 == 1) record.buildings.push_back({"Barrel", spot, {0, 30, 0}});
        if (i % 3 == 2) record.enemies.push_back({saver.mobs_for_spawn_script->enemies.at(0)->name(), spot});
    }
    return record;
}

// A slot load has to finish within its call, however many objects it makes, unlike a placement
// that is spread over frames.
TEST(MapRebuild, ALargeSlotIsWholeInTheFrameOfItsLoadAndTwiceIsTheSame) {
    constexpr int kCount = 310;
    PlayedSandbox play;
    JsonSaveLoadController& saver = SaverOf(play);
    Furnish(play, Mixed(saver, kCount));
    play.Frames(2);
    play.Tap("Saves");
    play.Tap("SaveMap");
    SubmitName(play, "Large");
    const MapRecord saved = *saver.item;
    ASSERT_EQ(MapRecord(saved).positions().size(), static_cast<std::size_t>(kCount));
    // This barrel is not in the slot. It must be gone after the load, or the count would be 311.
    play.Place("Barrel", {-30, 0, -30}, SpawnKind::Prop);
    play.game().clock().timeScale = 0.5f;

    // The first load clears away the extra barrel, the second replaces objects that a load has
    // made. Both must end in the same map.
    for (const int load : {1, 2}) {
        SCOPED_TRACE(load);
        const MobsController before = play.registry();
        ASSERT_TRUE(saver.LoadFileWithExactName("Large"));
        // Within the call: every object made and let go, the old ones on their way out at the end of the frame.
        ForgetErased(play, before);
        EXPECT_EQ(Comparable(Captured(play)), Comparable(saved));
        EXPECT_TRUE(saver._staticObjects.empty());
        // Bodies are held still while a map is being rebuilt. One left kinematic would hang where
        // it was placed.
        for (const Ref<Object>& building : play.registry().buildings) EXPECT_FALSE(building->Get<Body>()->kinematic());
        EXPECT_FALSE(saver.hasUnsavedWork());
        play.Frames(1);
        // A frame has passed, so the erased objects must have left the registry without the help
        // of `ForgetErased`.
        EXPECT_EQ(MapRecord(Captured(play)).positions().size(), static_cast<std::size_t>(kCount));
    }
    // The clock is the player's: a load neither stops nor resets it.
    EXPECT_EQ(play.game().clock().timeScale, 0.5f);

    // The same through the window's button, whose tap plays one frame. The window is still open from the save.
    play.Tap("Slot Large");
    play.Tap("LoadSlot");
    EXPECT_EQ(MapRecord(Captured(play)).positions().size(), static_cast<std::size_t>(kCount));
    EXPECT_TRUE(saver._staticObjects.empty());
}

// A slot load meets a placement that is still running. The load must neither stop it nor leave its
// later bodies frozen.
TEST(MapRebuild, NothingStopsAPlacementThatASlotLoadMeets) {
    constexpr int kPlaced = 6;
    PlayedSandbox play;
    JsonSaveLoadController& saver = SaverOf(play);
    ASSERT_TRUE(Captured(play).buildings.empty());
    ASSERT_TRUE(saver.SaveFileWithExactName("Empty"));
    MapRecord asset = Barrels(kPlaced);
    // The block comes after the six barrels, so its presence at the end shows that the placement
    // reached its last record.
    asset.build_blocks.push_back({saver.build_blocks.at(0)->name(), {0, 2, 60}, {}, Vec3(4)});
    // `true` spreads the work over frames, and the point is added to each position in the record.
    const RoutineHandle placing = saver.SpawnAndSetUpObjs(std::make_shared<MapRecord>(asset), true, {0, 0, 20});
    play.Frames(2);
    // Without a placement still running and bodies still held, the load below would have nothing
    // to meet.
    ASSERT_TRUE(placing.running());
    ASSERT_FALSE(saver._staticObjects.empty());
    const std::size_t madeBefore = Captured(play).buildings.size();
    ASSERT_GT(madeBefore, 0u);

    // The load erases what the placement has made so far; the placement goes on with its next record.
    ASSERT_TRUE(saver.LoadFileWithExactName("Empty"));
    // The first rebuild to end lets go the bodies of both.
    EXPECT_TRUE(saver._staticObjects.empty());
    ASSERT_TRUE(play.WaitUntil([&] { return !placing.running(); }, 1));
    play.Frames(1);
    const MapRecord left = Captured(play);
    // Only barrels made after the load remain: had 2 been made before it, 4 would be left.
    EXPECT_EQ(left.buildings.size(), kPlaced - madeBefore);
    EXPECT_EQ(left.build_blocks.size(), 1u);
    EXPECT_LT(glm::distance(left.buildings.back().building_pos, asset.buildings.back().building_pos + Vec3(0, 0, 20)),
              0.1f);
    // The load emptied the list of held bodies halfway through, so those made afterwards have to
    // be let go by the placement itself.
    for (const Ref<Object>& barrel : play.registry().buildings) {
        if (barrel) {
            EXPECT_FALSE(barrel->Get<Body>()->kinematic());
        }
    }
    EXPECT_TRUE(saver._staticObjects.empty());
}

// Records point at templates by name alone, so a name used twice, even on different shelves, could
// bring back the wrong object.
TEST(MapRebuild, EveryTemplateHasANameOfItsOwnAndItsSaver) {
    PlayedSandbox play;
    std::set<std::string> names;
    for (const Object* shelf : play.sandbox().catalogue.childList()) {
        for (const Object* original : shelf->childList()) {
            EXPECT_TRUE(names.insert(original->name()).second) << original->name();
            // Buildings and portals are the only shelves whose templates carry no saver of their
            // own.
            EXPECT_EQ(original->Has<ISaveable>(), shelf->name() != "Buildings" && shelf->name() != "Portals");
        }
    }
}

// Makes pairs that differ in place, turn, size and blocks, then loads the state saved from the
// first of each pair into the second.
TEST(Savers, EachCarriesAnObjectsStateOverToAnother) {
    PlayedSandbox play;
    MapRecord two{.allies{{"Knight", {-20, 0, 20}, {0, 40, 0}, Vec3(2)}, {"Knight", {-40, 0, 40}}},
                  .vehicles{{"Chassis", {20, 2, 20}}, {"Chassis", {40, 2, 40}}},
                  .buildings{{"Dumpster", {0, 0, 20}}, {"Dumpster", {0, 0, 40}}}};
    const std::vector<Car_Block> blocks{{true, "ColorCarBlock", 2.5f, Color::Hex(0x0080ff), {0, 5, 0}, {}, Vec3(2.5f)},
                                        {false, "TntCarBlock", 1.7f, kClear, {0, 4, 3}, {}, Vec3(1.7f)}};
    two.vehicles[0].car_blocks_manager.added_blocks = blocks;
    // The second car starts with a lamp of its own. The comparison at the end is for equality, so
    // it fails if loading adds blocks without first removing this one.
    two.vehicles[1].car_blocks_manager.added_blocks = {{false, "LampCarBlock", 1, kClear, {0, 4, 0}, {}, Vec3(1)}};
    Furnish(play, two);
    play.Frames(3);
    MobsController& map = play.registry();
    map.allies[0]->Get<MobBasicBehavior>()->isVirused = true;

    // The braces copy the three lists, so destroying an object inside the loop does not disturb
    // what is being walked.
    for (const MobsController::List& pair : {map.allies, map.vehicles, map.buildings}) {
        pair[1]->Get<ISaveable>()->Load(*pair[0]->Get<ISaveable>()->Save());
        EXPECT_EQ(pair[1]->position(), pair[0]->position());
        EXPECT_EQ(pair[1]->localScale(), pair[0]->localScale());
        // With the source gone, whatever is captured below belongs to the second object, which is
        // then the only one of its kind on the map.
        pair[0]->DestroyNow();
    }
    play.Frames(5);
    const MapRecord left = Captured(play);
    EXPECT_TRUE(left.allies.at(0).is_virused);
    EXPECT_EQ(left.vehicles.at(0).car_blocks_manager.added_blocks, blocks);
}

// Covers objects that arise in play instead of being placed: a creature that appears once the
// Parasite and the Pig are active, and a single portal without a partner.
TEST(MapRebuild, ABredHybridAndAShotPortalAreKept) {
    PlayedSandbox play;
    play.Place("Parasite", {60, 0, 60}, SpawnKind::Enemy);
    play.Place("Pig", {62, 0, 60}, SpawnKind::Ally);
    play.registry().TurnOnSmthActive();
    ASSERT_TRUE(play.WaitUntil([&] { return static_cast<bool>(play.game().FindObject("Tuskmaw(Clone)")); }));
    play.Choose(content::tool_names::kPortalGun);
    play.AimAt({0, 0, 12});
    play.Fire();
    ASSERT_TRUE(SaverOf(play).SaveFileWithExactName("A"));
    ASSERT_TRUE(SaverOf(play).LoadFileWithExactName("A"));
    play.Frames(2);
    const MapRecord loaded = Captured(play);
    EXPECT_EQ(loaded.enemies.at(0).mob_name, "Tuskmaw");
    EXPECT_EQ(loaded.portals.size(), 1u);
}

// Each list mixes records that can be made with ones that cannot or that are odd, to show that a
// bad one does not take its neighbours with it.
TEST(MapRebuild, ABadRecordCostsOnlyItselfAndNothingStaysFrozen) {
    // Twin is on two shelves, with a body only on Props. Broken is listed as a portal but has no
    // `Portal` component. Spare is on no shelf, only in the reserve list.
    PlayedSandbox play({.furnish = [](content::Sandbox& map) {
        map.AddTemplate(Shelf::Props, "Twin").Add<Body>();
        map.AddTemplate(Shelf::Buildings, "Twin");
        map.AddTemplate(Shelf::Portals, "Broken").Add<Body>();
        map.Manager<MobsForSpawnScript>().reserve_list_of_objcs.emplace_back(map.scene.AddTemplate("Spare"));
    }});
    const MapRecord record{.nextbots{{"Spare"}, {.mob_name = "Spare", .mob_loc_size = Vec3(0)}},
                           .vehicles{{"Spare"}},
                           .buildings{{"Unknown"}, {"Barrel", {1e30f, 0, 0}}, {"Twin"}},
                           .portals{{"Broken"}, {.portal_name = "Portal", .portal_pos{0, 0, 50}, .portalType = Exit}}};
    Furnish(play, record);
    const MobsController& registry = play.registry();
    EXPECT_EQ(play.TakeErrors().size(), 1u);
    // Of the two Spares the one of size zero is not made.
    EXPECT_EQ(registry.nextbots.size(), 1u);
    // A vehicle is never made from the reserve list, so a load names it as lacking, though a nextbot of its name is
    // made.
    EXPECT_TRUE(registry.vehicles.empty());
    // Spare is asked for by three records but named once, and Twin and Broken are not named, as
    // both have templates.
    EXPECT_THAT(LackingTemplates(record, SaverOf(play)), testing::ElementsAre("Spare", "Unknown"));
    // Unknown has no template, which leaves the barrel and Twin. Twin has a body to ask about
    // below, so it came from Props and not from Buildings.
    ASSERT_EQ(registry.buildings.size(), 2u);
    EXPECT_FALSE(registry.buildings[1]->Get<Body>()->kinematic());
    // The broken portal keeps its place at index 0, and the Exit after it finds no partner and
    // stays unlinked.
    EXPECT_FALSE(registry.portals.at(1)->Get<Portal>()->_relatedPortal);
}

// The quick save adds to what stands on the map, where a slot replaces it. Two barrels keep their
// name, are saved and come back beside themselves, 2 + 2 = 4. The destroyed and the renamed one
// are in neither count.
TEST(MapRebuild, TheQuickSaveSkipsTheDeadAndAddsToTheMap) {
    PlayedSandbox play;
    Furnish(play, Barrels(4));
    play.registry().buildings[0]->DestroyNow();
    play.registry().buildings[1]->SetName("Odd");
    // Nothing has been quick-saved yet, so there is nothing to load.
    EXPECT_FALSE(SaverOf(play).LoadFile());
    ASSERT_TRUE(SaverOf(play).SaveFile());
    ASSERT_TRUE(SaverOf(play).LoadFile());
    EXPECT_EQ(Captured(play).buildings.size(), 4u);
}

// The load erases the very car that the player sits in. The driving component and the player must
// outlive it.
TEST(MapRebuild, LoadingWhileDrivingLeavesThePlayerOnFoot) {
    PlayedSandbox play;
    play.Place(FirstOn(play, Shelf::Vehicles).name(), {3, 2, 0}, SpawnKind::Vehicle);
    play.Wait(0.3f);
    const Ref<VehicleDriving> driver = play.player().Get<VehicleDriving>();
    driver->GetInCar();
    play.Frames(2);
    ASSERT_TRUE(driver->isInCar);
    ASSERT_TRUE(SaverOf(play).SaveFileWithExactName("A"));
    ASSERT_TRUE(SaverOf(play).LoadFileWithExactName("A"));
    play.Wait(0.3f);
    ASSERT_TRUE(driver);
    EXPECT_TRUE(play.player().active());
    EXPECT_EQ(Captured(play).vehicles.size(), 1u);
}

// Plays the real maps, whose own objects are there before any save. If a load made them a second
// time, the count would grow.
TEST(MapRebuild, TheMapsOwnObjectsDoNotMultiplyWithEachLoad) {
    PlayedGame play;
    for (const char* map : {"Big City", "Sandbox", "Fossil Canyon"}) {
        play.Load(map);
        play.Frames(3);
        EXPECT_FALSE(SaverOf(play).hasUnsavedWork()) << map;
        const std::size_t count = Captured(play).positions().size();
        ASSERT_TRUE(SaverOf(play).SaveFileWithExactName("A"));
        ASSERT_TRUE(SaverOf(play).LoadFileWithExactName("A"));
        play.Frames(3);
        EXPECT_EQ(Captured(play).positions().size(), count) << map;
        // The map's own vehicles, saved under names that no template has, are not taken for ones the game lacks.
        EXPECT_FALSE(play.Logged("has no template of")) << map;
    }
}

/// Files written by an earlier game: a map with one of everything, and a player asset made of the same.
const std::filesystem::path kFixtures = RUBBLEYARD_SAVING_FIXTURES;

/// What the rebuild made, object by object and list by list, rounded past the noise of a rotation's way through angles.
std::string SceneDump(PlayedSandbox& play) {
    const MobsController& registry = play.registry();
    std::string dump;
    const auto listed = [&](std::string_view list, const MobsController::List& objects) {
        for (const Ref<Object>& object : objects) {
            // An erased object can leave an empty reference in the list until it is cleared out.
            if (!object) continue;
            const Vec3 p = object->position(), s = object->localScale();
            const Quat r = object->rotation();
            dump += fmt::format(
                "{} {} at ({:.3f} {:.3f} {:.3f}) turned ({:.3f} {:.3f} {:.3f} {:.3f}) sized ({:.3f} "
                "{:.3f} {:.3f})",
                list, object->name(), p.x, p.y, p.z, r.w, r.x, r.y, r.z, s.x, s.y, s.z);
            if (const auto creature = object->Get<MobBasicBehavior>())
                dump += fmt::format(" virused {}", creature->isVirused);
            if (const auto portal = object->Get<Portal>()) {
                // The partner is written by name, as an address would differ from run to run.
                dump += fmt::format(" portal {} linked {}", static_cast<int>(portal->portalType),
                                    portal->_relatedPortal ? portal->_relatedPortal->object().name() : "nothing");
            }
            if (object->Has<PropTemplateScript>()) dump += " template";
            if (const auto car = object->Get<VoxelCarBlocksBuildedManager>()) {
                dump += " blocks " + *ToJson(car->ReturnCarBlocksManager());
            }
            dump += '\n';
        }
    };
    // The order of these calls is part of the fixtures: changing it changes every scene file.
    listed("nextbot", registry.nextbots);
    listed("enemy", registry.enemies);
    listed("ally", registry.allies);
    listed("vehicle", registry.vehicles);
    listed("building", registry.buildings);
    listed("block", registry.blocks);
    listed("portal", registry.portals);
    return dump;
}

/// Whether two texts are the same, and if not where they part.
testing::AssertionResult SameText(const std::string& actual, const std::string& expected) {
    if (actual == expected) return testing::AssertionSuccess();
    // `mismatch` stops at the end of the shorter text, so when one begins with the whole of the
    // other, the place is the shorter one's length.
    const auto parting = std::ranges::mismatch(actual, expected).in1 - actual.begin();
    // Up to 60 characters before the place and 60 from it on: for 100 the piece starts at 40, for
    // 10 at 0. The place lies within both texts, so `substr` has a valid start for each.
    const auto around = [&](const std::string& text) { return text.substr(std::max<long>(parting - 60, 0), 120); };
    return testing::AssertionFailure() << "they part at " << parting << ":\n  " << around(actual) << "\n  "
                                       << around(expected);
}

/// Compares `actual` with the fixture of that name, or writes it there when the fixtures are being made anew.
void ExpectFixture(std::string_view name, const std::string& actual) {
    const std::filesystem::path path = kFixtures / name;
    // Only the presence of the variable counts, so setting it to 0 also writes. The file is read
    // back and compared afterwards.
    if (std::getenv("RUBBLEYARD_WRITE_FIXTURES")) {
        ASSERT_TRUE(WriteFile(path, actual));
    }
    const Result<std::string> stored = ReadFile(path);
    ASSERT_TRUE(stored) << stored.reason();
    EXPECT_TRUE(SameText(actual, *stored)) << name;
}

std::string FixtureText(std::string_view name) {
    Result<std::string> text = ReadFile(kFixtures / name);
    EXPECT_TRUE(text) << text.reason();
    // An unreadable file gives an empty text, so that the caller carries on to its own check
    // instead of reading a missing value.
    return text ? *text : "";
}

// Follows a map and an asset through each stage, reading, writing again, building the scene and
// saving that scene, with a fixture for every stage, so that a difference shows where it first
// arose.
TEST(SavedFixtures, EveryKindLoadsToTheSameSceneAndSavesToTheSameBytes) {
    if (std::getenv("RUBBLEYARD_WRITE_FIXTURES")) {
        PlayedSandbox maker;
        FillMap(maker);
        for (const char* creature : {"Knight(Clone)", "Bruiser(Clone)", "Cinder(Clone)"}) {
            SaverOf(maker).syringe_for_virus_change->SetVirusToMob(*maker.game().FindObject(creature));
        }
        maker.registry().nextbots.front()->SetLocalScale(2);
        maker.Frames(1);
        ExpectFixture("map.json", *ToJson(Captured(maker)));
        // A fixed time instead of the clock's, so that writing the fixtures again gives the same
        // bytes.
        PlayerAssetSaveData asset{.assetName = "everything", .saveTime = "01.01.2026 12:00"};
        asset.item.SetUpVariables(Captured(maker), maker.game().log());
        ExpectFixture("asset.json", *ToJson(asset));
    }

    // The map, as a slot holds it.
    const std::string mapText = FixtureText("map.json");
    const Result<MapRecord> map = FromJson<MapRecord>(mapText);
    ASSERT_TRUE(map) << map.reason();
    // The numbers that stand for the registry and the player are not read.
    ExpectFixture("map_reread.json", *ToJson(*map));
    {
        PlayedSandbox play;
        Furnish(play, *map);
        // No frame is played between building and dumping, as physics would shift the numbers.
        ExpectFixture("map_scene.txt", SceneDump(play));
        ExpectFixture("map_resaved.json", *ToJson(Captured(play)));
    }

    // The asset, placed as the gravity gun places it, all at once.
    const std::string assetText = FixtureText("asset.json");
    const Result<PlayerAssetSaveData> asset = FromJson<PlayerAssetSaveData>(assetText);
    ASSERT_TRUE(asset && asset->item.item) << asset.reason();
    ExpectFixture("asset_reread.json", *ToJson(*asset));
    PlayedSandbox play;
    // `false` makes everything within the call, so the dump can follow at once.
    SaverOf(play).SpawnAndSetUpObjs(std::make_shared<MapRecord>(*asset->item.item), false, {0, 0, 50});
    ExpectFixture("asset_scene.txt", SceneDump(play));
    // Name and time are carried over, which leaves the scene as the only source of a difference.
    PlayerAssetSaveData again{.assetName = asset->assetName, .saveTime = asset->saveTime};
    again.item.SetUpVariables(Captured(play), play.game().log());
    ExpectFixture("asset_resaved.json", *ToJson(again));
}

}  // namespace
}  // namespace rubble
