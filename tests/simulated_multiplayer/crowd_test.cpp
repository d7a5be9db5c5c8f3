// Bots arriving, choosing, fighting and dying.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "bot_yard.h"
#include "content/sandbox/vehicles/vehicles.h"
#include "engine/render/mesh_renderer.h"
#include "modes/simulated_multiplayer/bot_health.h"
#include "modes/simulated_multiplayer/bot_looks.h"
#include "modes/simulated_multiplayer/bot_weapons.h"
#include "sandbox/player/player_manager.h"
#include "sandbox/weapons/stinger.h"
#include "sandbox/world/weapon.h"

namespace rubble::simulated_multiplayer {
namespace {

// The list is held by reference, so each wait sees the lobby's live bots. The victim is held as a
// Ref, which turns false once its object is gone.
TEST(Lobby, FourDifferentBotsArriveAndOneThatIsKilledIsReplaced) {
    BotYard play(4);
    const auto& bots = play.lobby().steve_bots;
    // Timing every arrival by itself checks both limits: the next bot must come within 0.55 s, and
    // a gap of 0.05 s or less fails, so four bots arriving in one burst would not pass.
    for (std::size_t count = 1; count <= 4; ++count) {
        const float before = play.game().time();
        ASSERT_TRUE(play.WaitUntil([&] { return bots.size() == count; }, 0.55f));
        EXPECT_GT(play.game().time() - before, 0.05f);
    }
    // Sets drop duplicates, so a size of 4 proves that no two bots share a name or a head mesh.
    std::set<std::string> names;
    std::set<SharedMesh> heads;
    for (const Ref<Object>& bot : bots) {
        names.insert(bot->Get<SteveBotNameManager>()->ReturnCurSteveBotName());
        heads.insert(bot->FindDescendant("Head")->Get<MeshRenderer>()->mesh);
    }
    EXPECT_EQ(names.size(), 4u);
    EXPECT_EQ(heads.size(), 4u);
    EXPECT_EQ(play.registry().allies, bots);

    const Ref<SteveBotHealthManager> victim = bots[0]->Get<SteveBotHealthManager>();
    victim->SteveBotHit(130);
    play.Wait(1.4f);
    // From 100, the first hit leaves 100 - 130 = -30. The second comes while the dead bot is still
    // there and must neither take 10 more nor put off its removal, which falls between 1.4 s and
    // 1.6 s after the first.
    victim->SteveBotHit(10);
    EXPECT_EQ(victim->health, -30);
    play.Wait(0.2f);
    EXPECT_FALSE(victim);
    // At about 3.4 s after the killing hit the place is still empty; the replacement then has
    // another 10.2 s to arrive.
    play.Wait(1.8f);
    EXPECT_EQ(bots.size(), 3u);
    EXPECT_TRUE(play.WaitUntil([&] { return bots.size() == 4; }, 10.2f));
}

// With a tag that finds no ground, the lobby must go on trying from frame to frame instead of
// looping within one, or Wait would not return. Once the tag is valid again, two frames are enough
// for the bot to arrive.
TEST(Lobby, WaitsForGroundWithoutHanging) {
    BotYard play(1);
    play.lobby().ground_tag = "nowhere";
    play.Wait(1);
    EXPECT_TRUE(play.lobby().steve_bots.empty());
    play.lobby().ground_tag = tags::kGround;
    play.Frames(2);
    EXPECT_EQ(play.lobby().steve_bots.size(), 1u);
}

// The shares are 8:2:2:2:2:1:1, which add up to 18, so 18,000 draws give 1000 for each part. The
// tolerance is a tenth of each count: 7200 to 8800 for Walk, 900 to 1100 for BuildHouse. A count
// of 1000 has a standard deviation of about 31, so even the tightest limit lies over three of them
// away.
TEST(Brain, DrawsActivitiesInTheirShares) {
    using enum Activity;
    Random random;
    std::map<Activity, int> counts;
    for (int draw = 0; draw < 18'000; ++draw) ++counts[DrawActivity(random)];
    const std::map<Activity, int> expected{{Walk, 8000},  {Spawn, 2000},      {Shoot, 2000},       {Stay, 2000},
                                           {Drive, 2000}, {BuildHouse, 1000}, {BuildVehicle, 1000}};
    for (const auto& [activity, count] : expected) EXPECT_NEAR(counts[activity], count, count / 10);
}

// With two templates and the last one excluded, the Pig is the only possible result, which makes a
// random choice testable.
TEST(Brain, PlacesAnyTemplateButTheLast) {
    BotYard play;
    SteveBotController& bot = play.AddBot({0, 0, 60});
    bot.mobs = {play.sandbox().Template("Pig"), play.sandbox().Template("Bruiser")};
    // Both lists hold the same templates, so the result is the same whichever one the bot draws
    // from.
    bot.cars = bot.mobs;
    bot.Begin(Activity::Spawn);
    play.Wait(2.4f);
    // The one ally is the bot itself. The Pig joins it between 2.4 s and 2.6 s, listed with the
    // allies and not with the enemies.
    EXPECT_EQ(play.registry().allies.size(), 1u);
    play.Wait(0.2f);
    EXPECT_EQ(play.registry().allies.back()->name(), "Pig(Clone)");
    EXPECT_TRUE(play.WaitUntil([&] { return !bot.isSpawning; }, 40));
    EXPECT_TRUE(play.registry().enemies.empty());
}

TEST(Brain, GivesUpAWalkToWhereACarIsParked) {
    BotYard play;
    content::PlaceVehicle(play.sandbox(), "Camper", {0, 0, 90});
    SteveBotController& bot = play.AddBot({0, 0, 60});
    // Equal bounds leave a single point to draw, here the spot where the Camper stands.
    bot.Xmin = bot.Xmax = 0;
    bot.Zmin = bot.Zmax = 90;
    bot.Begin(Activity::Walk);
    // Moving the range only after Begin leaves the present goal at 90 and makes any later one
    // recognisable by its z of 30.
    bot.Zmin = bot.Zmax = 30;
    EXPECT_TRUE(play.WaitUntil([&] { return !bot.isRunning || bot.point_to_reach.z == 30; }, 4));
    // The bot must have covered more than 15 of the 30 units before it gave up, so refusing the
    // walk at the start does not pass.
    EXPECT_GT(bot.object().position().z, 75);
}

TEST(Brain, RunsPastThePlayerWithoutSweepingThemAlong) {
    BotYard play;
    SteveBotController& bot = play.AddBot({0, 0, 30});
    // The goal puts the player, who stands near the origin, straight on the bot's line from z 30
    // to z -40.
    bot.Xmin = bot.Xmax = 0;
    bot.Zmin = bot.Zmax = -40;
    bot.Begin(Activity::Walk);
    EXPECT_TRUE(play.WaitUntil([&] { return bot.object().position().z < -30; }, 4));
    EXPECT_LT(Length(play.feet()), 1);

    // What bots steer around must not keep creatures from striking.
    play.registry().EraseAllObjects();
    play.Place("Digger", {0, 0, 15}, SpawnKind::Enemy);
    play.registry().TurnOnSmthActive();
    const float health = play.playerManager()._health;
    EXPECT_TRUE(play.WaitUntil([&] { return play.playerManager()._health < health; }));
}

TEST(Brain, ChoosesAgainAfterShootingAtWhatIsGone) {
    BotYard play;
    Object& prey = play.Place("Pig", {0, 0, 90});
    SteveBotController& bot = play.AddBot({0, 0, 70});
    // Without weapons the bot cannot kill the Pig itself, so its target disappears only when the
    // test destroys it.
    bot.steve_bot_weap_contr->weapons.clear();
    bot.Begin(Activity::Shoot);
    EXPECT_EQ(bot.follow_aims, std::vector<Ref<Object>>{prey});
    prey.DestroyNow();
    ASSERT_TRUE(play.WaitUntil([&] { return !bot.isShooting; }, 80));
    // The next activity is random, so the check accepts a walk or any state in which the bot does
    // not report itself ready for something new.
    EXPECT_TRUE(bot.isRunning || !bot.CheckIsSteveReadyDoSmth());
}

TEST(BotWeapons, EachAnswersThePressAsOneWeapon) {
    BotYard play;
    for (const Ref<Object>& weapon : play.lobby().botTemplate->Get<SteveBotWeaponController>()->weapons) {
        EXPECT_EQ(weapon->GetAll<Weapon>().size(), 1) << weapon->name();
    }
}

TEST(BotWeapons, EachFiresWithoutFellingABotThatAimsAtItself) {
    BotYard play;
    // The count comes from the template, because the loop cuts each bot's own list down to one
    // weapon.
    const auto count = play.lobby().botTemplate->Get<SteveBotWeaponController>()->weapons.size();
    for (std::size_t index = 0; index < count; ++index) {
        SteveBotController& bot = play.AddBot({0, 0, 60});
        auto& weapons = bot.steve_bot_weap_contr->weapons;
        // The braces copy the chosen Ref before the vector's old contents are replaced. From here
        // on the weapon is at index 0.
        weapons = {weapons[index]};
        SCOPED_TRACE(weapons[0]->name());
        bot.Begin(Activity::Shoot);
        play.Wait(3);
        // A bot may lose some health to its own weapon, but less than half of its 100.
        EXPECT_GT(bot.Get<SteveBotHealthManager>()->health, 50);
        EXPECT_TRUE(play.player().active());
        // Clearing the yard and running a frame keeps this bot and its shots out of the next
        // weapon's turn.
        play.registry().EraseAllObjects();
        play.Frames(1);
    }
}

TEST(BotWeapons, TheLauncherGivesWayToTheRifleWithItsLastRocket) {
    BotYard play;
    SteveBotWeaponController& hand = *play.AddBot({0, 0, 60}).steve_bot_weap_contr;
    hand.Hit_Weapon();
    EXPECT_FALSE(play.registry().isSmthActive);

    // The search goes by object name, and the distance from the beginning gives the index that the
    // switch takes.
    const auto launcher = std::ranges::find(hand.weapons, "Launcher", &Object::name);
    hand.Switch_Cur_Weapon(static_cast<int>(launcher - hand.weapons.begin()));
    (*launcher)->Get<StingerWeaponScript>()->cur_numOfBullets = 2;
    // Of two rockets, the first press leaves one and the launcher stays in hand. The second press
    // uses the last and must bring back weapon 0 at once, without a frame in between.
    hand.Hit_Weapon();
    EXPECT_TRUE((*launcher)->active());
    EXPECT_TRUE(play.registry().isSmthActive);
    hand.Hit_Weapon();
    EXPECT_FALSE((*launcher)->active());
    EXPECT_TRUE(hand.weapons[0]->active());
}

TEST(BotWeapons, ARifleHurtsThePlayer) {
    BotYard play;
    SteveBotController& bot = play.AddBot({0, 0, 30});
    // Only the first weapon, the rifle, is kept, so no other can cause the damage.
    bot.steve_bot_weap_contr->weapons.resize(1);
    const float health = play.playerManager()._health;
    bot.Begin(Activity::Shoot);
    EXPECT_TRUE(play.WaitUntil([&] { return play.playerManager()._health < health; }, 4));
}

TEST(BotHealth, ThePlayersWeaponsAndCreaturesKillBots) {
    BotYard play;
    for (const std::string_view weapon : {"ak", "laser", "tnt", "hammer"}) {
        // A Ref is needed because the bot is destroyed while the test still asks about it. The
        // hammer gets its bot at 6 instead of 16, since it has to reach it.
        const Ref<SteveBotController> bot = play.AddBot({0, 0, weapon == "hammer" ? 6 : 16});
        play.Choose(weapon);
        play.AimAt(bot->object().position() + kUp * 2.5f);
        play.Fire(2.6f);
        EXPECT_TRUE(play.WaitUntil([&] { return !bot; }, 2)) << weapon;
    }
    const Ref<SteveBotController> bot = play.AddBot({0, 0, 80});
    play.Place("Bruiser", {0, 0, 95}, SpawnKind::Enemy);
    play.registry().TurnOnSmthActive();
    EXPECT_TRUE(play.WaitUntil([&] { return !bot; }));
}

TEST(BotHealth, AMineDoesNotStickToABotButItsBlastHurts) {
    BotYard play;
    const Ref<SteveBotHealthManager> bot = play.AddBot({0, 0, 16}).Get<SteveBotHealthManager>();
    // A mine that stuck would become a child of the bot, so the count is taken before the throw
    // and compared a second after it.
    const auto children = bot->object().childCount();
    play.Choose("mine");
    play.AimAt(bot->object().position() + kUp * 2.5f);
    play.Fire();
    play.Wait(1);
    ASSERT_TRUE(bot);
    EXPECT_EQ(bot->object().childCount(), children);

    // The second mine goes to the ground, 2 to the side and 2 in front of the bot, about 2.8 away.
    play.AimAt({2, 0, 14});
    play.Fire();
    EXPECT_TRUE(play.WaitUntil([&] { return !bot || bot->health < 100; }, 7));
}

TEST(BotHealth, ACreaturesRocketHurts) {
    BotYard play;
    const Ref<SteveBotHealthManager> bot = play.AddBot({0, 0, 120}).Get<SteveBotHealthManager>();
    play.Place("Boomtoad", {0, 0, 145}, SpawnKind::Enemy);
    play.registry().TurnOnSmthActive();
    // The Ref is tested first, because the rocket may destroy the bot and its health could then
    // not be read.
    EXPECT_TRUE(play.WaitUntil([&] { return !bot || bot->health < 100; }));
}

}  // namespace
}  // namespace rubble::simulated_multiplayer
