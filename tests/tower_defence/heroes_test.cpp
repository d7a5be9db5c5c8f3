/*
 * Tests heroes from the card to the sale: where a preview may stand, when a card answers, whom a
 * hero attacks, and what upgrades and sales do to money and panels. Each test starts a level of
 * DefenceGame with values set by the tests, so prices and damage can be worked out by hand. Most
 * of the input goes through the controls, while money, enemies and some attack values are set
 * directly. A hero is a preview until it is confirmed, and many checks rest on whether a preview
 * is left.
 */
#include <map>

#include "defence_test.h"
#include "engine/ui/button.h"
#include "engine/ui/widget.h"
#include "modes/tower_defence/hero_attack.h"
#include "modes/tower_defence/hero_upgrades.h"
#include "modes/tower_defence/tutorial.h"
#include "sandbox/services/preference_keys.h"

namespace rubble::tower_defence {
namespace {

// Enough that money is never the obstacle: five heroes at 249 still leave 3755.
constexpr int kPlenty = 5000;

bool IsPanelOpen(const HeroBaseScript& hero) { return hero._hero_upgrade_manager->_upgrade_panel->active(); }

/// The enemies' way from their burrow, a step apart.
std::vector<Vec3> RoadOfTheLevel() {
    // Points lie exactly 1 apart from the start of each stretch, so one of 10.4 gives 11 points,
    // at 0 to 10. A stretch of no length skips the loop, and with it the division in normalize.
    // The last way point is added at the end.
    std::vector<Vec3> road;
    Vec3 from = Level::Instance->spawnPoint->position();
    for (const Ref<Object>& point : Level::Instance->way_points) {
        const Vec3 to = point->position();
        for (float step = 0; step < Distance(from, to); ++step) road.push_back(from + glm::normalize(to - from) * step);
        from = to;
    }
    road.push_back(from);
    return road;
}

// Distance on the ground plan, so a difference in height does not count.
float Across(Vec3 a, Vec3 b) { return glm::length(Vec2(a.x - b.x, a.z - b.z)); }

TEST(HeroPlacement, TheRoadAndOtherHeroesBlockASpot) {
    DefenceGame play;
    play.Start(LevelOf({kDistantWave}, kPlenty));
    play.Place(Heroes::Hero1, kSpot);
    play.Pick(Heroes::Hero1);
    play.AimAt(kOtherSpot);
    EXPECT_TRUE(play.preview()->IsHeroCanBeSpawned());
    play.AimAt(kSpot);
    play.Wait(0.3f);
    play.Tap("Confirm");
    // Confirming on a taken spot must leave the preview, which the next lines also need.
    ASSERT_TRUE(play.preview());

    // The aim leaves a preview beside the road, but one that stands on it all the same is refused.
    play.AimAt(kOtherSpot);
    // The road is no place for a preview, so it stays at the last spot that was.
    play.AimAt(kRoad);
    EXPECT_LT(Across(play.preview()->object().position(), kOtherSpot), 0.1f);
    // Moved by hand, past the aim's own correction. The wait then gives the test of the spot time
    // to see the new place before "Confirm".
    play.preview()->object().SetPosition(kRoad);
    play.Wait(1.3f);
    play.Tap("Confirm");
    ASSERT_TRUE(play.preview());
    play.Tap("Decline");
    EXPECT_EQ(play.game().FindAll<HeroBaseScript>().size(), 1u);
    // One price has been paid, so neither the refused attempts nor the declined preview cost
    // anything.
    EXPECT_EQ(play.money(), kPlenty - 249);
}

// The clear distance of 3.5 is half the road's width, 3, plus half the hero's, 0.5.
TEST(HeroPlacement, NoPreviewGoesOntoTheRoadOrIntoThePondOfAnyLocation) {
    // The road is 6 wide, and a hero 1.
    constexpr float kClearOfTheRoad = 3.5f;
    struct Pond {
        Vec3 centre;
        /// With the sand round it.
        Vec2 radii;
        // Scales the offset by the radii, so the rim of the ellipse lies at 1. In Clover Vale, x =
        // 13, z = 55 gives (0.5, 0.5), length 0.71, inside; x = 20, z = 55 gives (1, 0.5), length
        // 1.12, outside.
        bool Holds(Vec3 at) const { return glm::length((Vec2(at.x, at.z) - Vec2(centre.x, centre.z)) / radii) < 1; }
    };
    const std::map<std::string, Pond> ponds{{"Clover Vale", {{6, 0, 50}, {14, 10}}},
                                            {"Amber Dunes", {{42, 0, 26}, {11, 13}}},
                                            {"Frost Pass", {{42, 0, 40}, {11, 14}}}};
    DefenceGame play;
    for (const LocationObj& location : ReadConfig<GameLocationsConfig>(play.game(), "locations")->LocationObj) {
        SCOPED_TRACE(location.location_scene_name);
        // One quiet level replaces the location's own, and the location's first index selects it.
        play.Author(location.location_config, LocationConfig{{LevelOf({kDistantWave}, kPlenty)}});
        play.game().prefs().SetInt(ChoosedLevelSettings::kKey, location.lvl_indexes_for_this_location[0]);
        play.OpenMenu();
        play.Fight();
        play.Pick(Heroes::Hero1);
        play.Wait(1.5f);
        const std::vector<Vec3> road = RoadOfTheLevel();
        // Throws for a location without an entry, so a new location needs its pond in the map
        // above.
        const Pond& pond = ponds.at(location.location_scene_name);
        const auto onRoad = [&](Vec3 feet) {
            return std::ranges::any_of(road, [&](Vec3 at) { return Across(at, feet) < kClearOfTheRoad; });
        };
        ASSERT_FALSE(onRoad(play.preview()->object().position()));

        // Swept across quickly, before a test of its spot has seen where it is, as a player does.
        std::vector<Vec3> aims;
        for (std::size_t step = 0; step < road.size(); step += 3) aims.push_back(road[step]);
        // The water, and the sand round it.
        for (const Vec3 side : {kRight, -kRight, kForward, -kForward}) {
            aims.push_back(pond.centre + side * 4.0f);
            // The product picks the radius that lies along this side, and 1 less stays just inside
            // the rim. For Clover Vale that is 13 along x and 9 along z.
            aims.push_back(pond.centre + side * (std::abs(glm::dot(side, Vec3(pond.radii.x, 0, pond.radii.y))) - 1));
        }
        aims.push_back(pond.centre);
        for (const Vec3 aim : aims) {
            play.player().LookAt(aim);
            play.Wait(0.5f);
            const Vec3 feet = play.preview()->object().position();
            EXPECT_FALSE(onRoad(feet)) << fmt::format("{} {}", aim.x, aim.z);
            EXPECT_FALSE(pond.Holds(feet)) << fmt::format("{} {}", aim.x, aim.z);
        }
        // The last aim is the middle of the pond. Whether or not the hero is accepted there,
        // whatever stands afterwards must be clear of road and water.
        play.Tap("Confirm");
        for (const Ref<HeroBaseScript>& hero : play.game().FindAll<HeroBaseScript>()) {
            EXPECT_FALSE(onRoad(hero->object().position()));
            EXPECT_FALSE(pond.Holds(hero->object().position()));
        }
    }
}

// The limit for this kind is five, reached here by four heroes in the loop and a fifth that is
// sold later.
TEST(HeroPlacement, TheCardOfAKindAtItsLimitDoesNothingUntilOneIsSold) {
    DefenceGame play;
    play.Start(LevelOf({kDistantWave}, kPlenty));
    for (const Vec3 spot : {kOtherSpot, Vec3(-16, 0, 31), Vec3(19, 0, 23), Vec3(19, 0, 31)}) {
        play.Place(Heroes::Hero1, spot);
    }
    const HeroBaseScript& fifth = play.Place(Heroes::Hero1, kSpot);
    play.Pick(Heroes::Hero2);
    const Ref<HeroBaseScript> other = play.preview();
    ASSERT_TRUE(other);

    // The card looks and answers as any card that there is money for; pressing it leaves the other preview.
    play.Wait(0.15f);
    const HeroToolBarCellManager& cell = *play.game().Find<HeroesToolBarManager>()->hero_button_cells[0];
    EXPECT_EQ(cell._canvas_group->alpha, 1);
    EXPECT_TRUE(play.Shows("249"));
    play.Pick(Heroes::Hero1);
    EXPECT_EQ(play.preview(), other);
    // With no other preview in the way, the card must still give none.
    play.Tap("Decline");
    play.Pick(Heroes::Hero1);
    EXPECT_FALSE(play.preview());
    EXPECT_EQ(play.money(), kPlenty - 5 * 249);

    // Once one has gone, the card gives a preview again, in place of another one.
    play.TapHero(fifth);
    play.Tap("Sell");
    play.Tap("Yes");
    play.Pick(Heroes::Hero2);
    const Ref<HeroBaseScript> replaced = play.preview();
    play.Pick(Heroes::Hero1);
    // The replaced preview is checked after a frame has run, by which time its reference must be
    // empty.
    play.Frames(1);
    EXPECT_FALSE(replaced);
    EXPECT_EQ(play.preview()->Hero, Heroes::Hero1);
    play.AimAt(kSpot);
    play.Tap("Confirm");
    EXPECT_FALSE(play.preview());
}

// The level starts with 620, which is exactly 249 + 371, so both heroes together use up the money.
TEST(HeroPlacement, ACardIsDimmedWhileItCostsMoreThanThereIs) {
    DefenceGame play;
    play.Start(LevelOf({kDistantWave}));
    const auto cells = play.game().Find<HeroesToolBarManager>()->hero_button_cells;
    play.Place(Heroes::Hero1, kSpot);
    play.Place(Heroes::Hero2, kOtherSpot);
    play.Wait(0.1f);
    EXPECT_EQ(play.money(), 0);
    EXPECT_EQ(cells[0]->_canvas_group->alpha, 0.6f);
    EXPECT_FALSE(play.CanReach("Hero1Button(Clone)"));

    // Exactly the price of the first card is enough to light it, while the second, at 371, stays
    // dim.
    LevelMoneyManager::Instance->MoneyAdd(249);
    play.Wait(0.15f);
    EXPECT_EQ(cells[0]->_canvas_group->alpha, 1);
    EXPECT_EQ(cells[1]->_canvas_group->alpha, 0.6f);
    EXPECT_TRUE(cells[2]->_lock_panel->active());
}

TEST(HeroPlacement, APreviewNeitherAttacksNorHasAPanel) {
    DefenceGame play;
    play.Start(LevelOf({kDistantWave}));
    const EnemyBaseMovement& enemy = play.AddEnemy(kRoad, 50);
    play.Pick(Heroes::Hero1);
    // With these values an attack during the second would cost the enemy health, so an untouched
    // 50 shows that there was none.
    play.preview()->_hero_attack_script->SetUpAttackParameters(10, 0.1f, 100, 0);
    play.AimAt(kSpot);
    play.Wait(1);
    EXPECT_EQ(enemy._health_manager->_health, 50);
    play.TapHero(*play.preview());
    EXPECT_FALSE(IsPanelOpen(*play.preview()));
}

TEST(HeroAttack, ASplashHitsAllAroundTheTargetInFull) {
    DefenceGame play;
    play.Start(LevelOf({kDistantWave}));
    const HeroBaseScript& hero = play.Place(Heroes::Hero2, kSpot);
    play.TapHero(hero);
    // The three stand within 2 of each other, inside the splash radius of 3 whichever is the
    // target. The fourth is 6 from the nearest and must keep its health.
    for (int index = 0; index < 3; ++index) play.AddEnemy(kRoad + kForward * (1.0f * index), 50, index);
    const EnemyBaseMovement& apart = play.AddEnemy(kRoad - kForward * 6.0f, 50, 3);
    play.WaitUntil([&] { return !play.Shows("Damage: 0"); });
    // Three hits of 14 make 42, and each of the enemies goes from 50 to 36. The wait ends at the
    // first damage shown, so this is a single attack.
    EXPECT_TRUE(play.Shows("Damage: 42"));
    EXPECT_EQ(std::ranges::count(play.Texts(), "36"), 3);
    EXPECT_EQ(apart._health_manager->_health, 50);
}

TEST(HeroAttack, EachModePicksItsEnemyAndPowerGoesByTheHealthAtSpawn) {
    DefenceGame play;
    play.Start(LevelOf({kDistantWave}));
    const HeroBaseScript& hero = play.Place(Heroes::Hero1, kSpot);
    // Without damage no enemy dies, and the choice depends on the mode alone.
    hero._hero_attack_script->damage = 0;
    const Ref<EnemyBaseMovement> strongest = play.AddEnemy(kRoad, 50, 1);
    const Ref<EnemyBaseMovement> last = play.AddEnemy(kRoad + kForward, 30, 2);
    const Ref<EnemyBaseMovement> first = play.AddEnemy(kRoad - kForward, 30, 0);
    // Leaves it 10 health, less than the 30 of the others. Power must still pick it, because it
    // came with 50.
    strongest->HealthMinus(40);
    play.TapHero(hero);

    // Each tap moves on by one mode, so the pairs have to stay in this order.
    for (const auto& [mode, enemy] : {std::pair{"Power", strongest}, {"Last", last}, {"First", first}}) {
        play.Tap("Targeting");
        play.Wait(0.1f);
        EXPECT_TRUE(hero._hero_attack_script->_target_enemy == enemy) << mode;
        EXPECT_TRUE(play.Shows(fmt::format("Ally attack target changed to: <color=#00EDFF>{}</color>", mode)));
    }
}

TEST(HeroUpgrades, ClimbToTheTopLevelAndShowTheirVideoOnce) {
    DefenceGame play;
    play.game().prefs().SetInt(keys::kUpgradeVideoShown, 0);
    // Pays for the hero and the first upgrade, and leaves 1049, one coin short of the second.
    play.Start(LevelOf({kDistantWave}, 249 + 1000 + 1049));
    const HeroBaseScript& hero = play.Place(Heroes::Hero1, kSpot);
    // Opens the hero's panel through the list of heroes instead of a tap on the hero.
    play.Tap("Heroes");
    play.Tap("Content/Hero1Button(Clone)");
    for (const char* text : {"1000", "1.5", "2"}) EXPECT_TRUE(play.Shows(text)) << text;

    play.Tap("Upgrade");
    const VideoPlayer& video = *GameplayTutorial::Instance->_videoPlayer;
    EXPECT_TRUE(video.playing());
    EXPECT_EQ(video.speed, 1.2f);
    play.Tap("GotIt");
    play.Wait(0.15f);
    EXPECT_TRUE(play.Shows("LVL: 2"));
    EXPECT_TRUE(play.Shows("1,050"));
    EXPECT_TRUE(hero._hero_upgrade_manager->upgrade_price_icon->active());
    EXPECT_FALSE(play.CanReach("Upgrade"));

    // The missing coin brings the money to 1050, and the second upgrade takes it to 0. The video
    // must not start again for that one.
    LevelMoneyManager::Instance->MoneyAdd(1);
    play.Wait(0.15f);
    play.Tap("Upgrade");
    EXPECT_FALSE(video.playing());
    EXPECT_EQ(play.money(), 0);
    EXPECT_EQ(hero._hero_attack_script->damage, 30);
    EXPECT_EQ(std::ranges::count(play.Texts(), "MAX"), 4);
    EXPECT_FALSE(hero._hero_upgrade_manager->upgrade_price_icon->active());
    EXPECT_FALSE(play.CanReach("Upgrade"));
}

TEST(HeroUpgrades, OnePanelIsOpenAtATimeAndASaleLeavesNothingBehind) {
    DefenceGame play;
    play.Start(LevelOf({kDistantWave}));
    const HeroBaseScript& other = play.Place(Heroes::Hero2, kOtherSpot);
    // Held as a Ref, which can be asked after the sale whether the hero still exists.
    const Ref<HeroBaseScript> sold = play.Place(Heroes::Hero1, kSpot);
    play.TapHero(*sold);
    play.TapHero(other);
    EXPECT_FALSE(IsPanelOpen(*sold));
    // A tap where no hero stands closes the open panel.
    play.TapWorld({-30, 0, 30});
    EXPECT_FALSE(IsPanelOpen(other));

    play.TapHero(*sold);
    play.Tap("Sell");
    EXPECT_TRUE(play.Shows("Sell hero for 49 coins?"));
    play.Tap("Yes");
    EXPECT_FALSE(sold);
    // Buying both heroes took 620 to 0, so the money now is the 49 from the sale and nothing else.
    EXPECT_EQ(play.money(), 49);
    EXPECT_EQ(play.hub()._spawned_hero_scroll_manager->_heroes_scroll_content->childCount(), 1);
    // The remaining hero must still open its panel, which a leftover of the sold one could
    // prevent.
    play.TapHero(other);
    EXPECT_TRUE(IsPanelOpen(other));
}

}  // namespace
}  // namespace rubble::tower_defence
