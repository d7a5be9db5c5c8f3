// Bots building houses and vehicles.
#include <gtest/gtest.h>

#include "bot_yard.h"
#include "engine/core/json.h"
#include "modes/simulated_multiplayer/bot_health.h"
#include "modes/simulated_multiplayer/house_building.h"
#include "modes/simulated_multiplayer/vehicle_building.h"

namespace rubble::simulated_multiplayer {
namespace {

// Cutting the list down to its first building leaves the bot no choice, so the block counts and
// times below hold on each run.
buildingAutoBuildScript& BeginCottage(BotYard& play, SteveBotController& bot) {
    bot.steve_bot_building_manager->buildings.resize(1);
    bot.Begin(Activity::BuildHouse);
    return *play.game().Find<buildingAutoBuildScript>();
}

// Blocks that are still to come are already in the list but inactive, so counting the active ones
// gives the progress.
auto ShownBlocks(const buildingAutoBuildScript& house) { return std::ranges::count_if(house.blocks, &Object::active); }

VoxelCarBlocksBuildedManager& BeginVehicle(BotYard& play, SteveBotController& bot, std::string file) {
    // With a single file in the list the bot can pick no other. The vehicle is registered as the
    // activity begins, which makes it the last one in the registry.
    bot.steve_car_build->json_veh_paths = {std::move(file)};
    bot.Begin(Activity::BuildVehicle);
    return *play.registry().vehicles.back()->Get<VoxelCarBlocksBuildedManager>();
}

TEST(House, GainsABlockEverySecondAndAHalfButNoneWhereThePlayerStands) {
    BotYard play;
    SteveBotController& bot = play.AddBot({-10, 0, 40});
    const buildingAutoBuildScript& house = BeginCottage(play, bot);
    // The house starts one unit to the left of the bot and seven ahead of it.
    EXPECT_LT(Distance(house.object().position(), {-11, 0, 47}), 0.01f);
    // Stands beside the first block while its turn comes at 1.5 s, then moves away before the
    // second.
    play.StandAt(Flat(house.blocks[0]->position()) + Vec3(-1, 0, 1));
    play.Wait(1.6f);
    play.StandAt({});
    play.Wait(16.2f);
    // After 17.8 s eleven turns have passed, the last at 16.5 s, and one of them was skipped. The
    // twelfth comes at 18 s and brings the count to 11.
    EXPECT_EQ(ShownBlocks(house), 10);
    play.Wait(0.7f);
    EXPECT_EQ(ShownBlocks(house), 11);
    EXPECT_FALSE(house.blocks[0]->active());
    // Brings the total to 27.8 s, just before the end of the build, which must fall within the
    // next 0.3 s.
    play.Wait(9.3f);
    EXPECT_TRUE(bot.isBuilding);
    play.Wait(0.3f);
    EXPECT_FALSE(bot.isBuilding);
}

TEST(House, StopsWhenItsBotIsKilled) {
    BotYard play;
    SteveBotController& bot = play.AddBot({0, 0, 39});
    const buildingAutoBuildScript& house = BeginCottage(play, bot);
    play.Wait(3.5f);
    bot.Get<SteveBotHealthManager>()->SteveBotHit(100);
    play.Wait(4);
    // Blocks came at 1.5 s and 3 s. The third was due at 4.5 s, after the bot's death, and must
    // not appear.
    EXPECT_EQ(ShownBlocks(house), 2);
}

TEST(BotVehicle, EachFileIsBuiltWholeAndStandsOnItsWheels) {
    BotYard play;
    for (const std::string& file : play.lobby().botTemplate->Get<SteveCarBuildScript>()->json_veh_paths) {
        SCOPED_TRACE(file);
        SteveBotController& bot = play.AddBot({0, 0, 50});
        VoxelCarBlocksBuildedManager& car = BeginVehicle(play, bot, file);
        const auto blocks = bot.steve_car_build->builded_veh.car_blocks_manager.added_blocks.size();
        // Stops 0.2 s before the last block is due, so exactly one is missing.
        play.Wait(1.5f * blocks - 0.2f);
        EXPECT_EQ(car.ReturnCarBlocksManager().added_blocks.size(), blocks - 1);
        play.Wait(4);
        EXPECT_EQ(car.ReturnCarBlocksManager().added_blocks.size(), blocks);
        EXPECT_NEAR(car.veh_body->position().y, 0, 0.4f);
        EXPECT_TRUE(bot.isVehBuilding);
        // The build lasts 1.5 s for each block and 4 s more. The waits so far end 0.2 s before
        // that, and this one passes it.
        play.Wait(0.3f);
        EXPECT_FALSE(bot.isVehBuilding);
        // Clears the spot, since the next vehicle is built in the same place.
        play.registry().EraseAllObjects();
        play.Frames(1);
    }
}

TEST(BotVehicle, ABuildThatWasGivenUpDoesNotCutTheNextOneShort) {
    BotYard play;
    SteveBotController& bot = play.AddBot({0, 0, 50});
    BeginVehicle(play, bot, "vehicle1").object().Destroy();
    // Being busy keeps it from choosing for itself.
    bot.isStaying = true;
    // The first block is due at 1.5 s, and by then the build must have noticed that its vehicle is
    // gone.
    play.Wait(1.6f);
    EXPECT_FALSE(bot.isVehBuilding);
    bot.isStaying = false;
    BeginVehicle(play, bot, "vehicle1");
    // An end left over from the first build would come at least 1.6 s before the second one's own
    // and clear the flag too early.
    play.Wait(18.8f);
    EXPECT_TRUE(bot.isVehBuilding);
}

TEST(BotVehicle, AMissingFileBuildsNothing) {
    BotYard play;
    SteveCarBuildScript& builder = *play.AddBot({0, 0, 50}).steve_car_build;
    builder.json_veh_paths = {"lost"};
    // With no blocks to place, only the fixed 4 s remain.
    EXPECT_EQ(builder.LoadFileAndReturnTimeForSpawn(), 4);
    EXPECT_TRUE(play.Logged("cannot build \"lost\""));
    EXPECT_TRUE(play.registry().vehicles.empty());
}

TEST(BotVehicle, OneOnTheMapCanBeWrittenAsANewFile) {
    BotYard play;
    SteveBotController& bot = play.AddBot({0, 0, 50});
    SteveCarBuildScript& builder = *bot.steve_car_build;
    Object& car = BeginVehicle(play, bot, "vehicle1").object();
    // Long enough for the blocks at 1.5 s and 3 s, which are the two expected in the file.
    play.Wait(3.2f);
    // Everything but the vehicle is reset, so SetUpVeh has to gather the name and the blocks from
    // the car itself before SaveFile writes them.
    builder.builded_veh = {.vehicle = car};
    builder.SetUpVeh();
    builder.SaveFile();
    const BuildedVehicle read = Require(ReadJsonFile<BuildedVehicle>(play.game().dataFolder() / "vehicle1.json"));
    EXPECT_EQ(read.veh_name, "Chassis");
    EXPECT_EQ(read.car_blocks_manager.added_blocks.size(), 2u);
}

}  // namespace
}  // namespace rubble::simulated_multiplayer
