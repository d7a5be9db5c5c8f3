/*
 * Plays the slide through CliffPlay, which taps buttons, holds keys and boards boats as a player
 * would, and checks docks, boats, blades, score and restart by what follows. A player rides in one
 * of two ways: in a boat from a dock, through Board, or as a ragdoll in an invisible boat, through
 * FallIn. In both cases play.boat() is what carries them, so one of the two must come before
 * MoveBoat, which sets that boat down anywhere on the slide. Physics and scripts answer only as
 * time passes, so most checks follow a Wait or some Frames.
 */
#include "content/modes/speed_cliff/speed_cliff.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "content/sandbox/guns/projectiles.h"
#include "engine/core/preferences.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/body.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "modes/speed_cliff/ride.h"
#include "modes/speed_cliff/score.h"
#include "modes/speed_cliff/water.h"
#include "sandbox/combat/bombs.h"
#include "sandbox/combat/damage.h"
#include "sandbox/creatures/body_parts.h"
#include "sandbox/creatures/mob_basic_behavior.h"
#include "sandbox/vehicles/car_controller.h"
#include "sandbox/world/mobs_controller.h"
#include "support/cliff_play.h"
#include "voxel/classic/voxel_object.h"

namespace rubble::speed_cliff {
namespace {

using content::cliff::kHalfWidth;
using content::cliff::kLip;
using content::cliff::SlideAt;

/// Puts the ridden boat on the slide, moving down it.
void MoveBoat(CliffPlay& play, float x, float z, float speed = 0, float height = 0.7f) {
    // The slide's own pose supplies the tilt, so the speed points down the slope and not along the
    // level. The height is added straight up.
    const Pose pose = SlideAt(x, z);
    play.boat()->SetPose({pose.position + kUp * height, pose.rotation});
    // Bodies on child objects get the same velocity, so no part keeps its old motion and pulls
    // against the others.
    for (const Ref<Body>& body : play.boat()->GetAllInChildren<Body>())
        body->SetVelocity(pose.rotation * kForward * speed);
}

// Parts are matched by the name of their skin object, not of the object that carries the script.
// The result is null when none matches, and callers here use it unchecked.
Ref<PartOfBodyScript> PartOfBody(const Object& creature, std::string_view name) {
    for (const auto& part : creature.GetAllInChildren<PartOfBodyScript>()) {
        if (part->partOfskin->name() == name) return part;
    }
    return nullptr;
}

void FallIn(CliffPlay& play) {
    play.StandAt(SlideAt(12, 104).position);
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_TRUE(play.isRagdoll());
}

void ExpectToWalkAtTheStart(CliffPlay& play) {
    // The second lets a restart finish before anything is read.
    play.Wait(1);
    ASSERT_FALSE(play.boat());
    const Vec3 start = play.player().position();
    EXPECT_LT(start.z, content::cliff::kHead);
    play.KeyDown(Key::W);
    play.Wait(0.5f);
    play.KeyUp(Key::W);
    // Being placed at the start is not enough: half a second of W must move the player more than 5
    // units, which shows that control has come back too.
    EXPECT_GT(play.player().position().z, start.z + 5);
    EXPECT_EQ(play.health(), PlayerManager::kFullHealth);
}

// The raft takes dock 0. Everything asked for after it shares dock 1, where a new choice replaces
// the boat lying there, so the total stays at 2.
TEST(Docks, EachHoldsOneBoatWhichIsOfferedOnlyWithinReach) {
    CliffPlay play;
    EXPECT_FALSE(play.CanReach("DuckCard"));
    play.GoToDock(0);
    play.Tap("RaftCard");
    play.GoToDock(1);
    EXPECT_FALSE(play.CanReach("RaftCard"));
    play.Tap("DuckCard");
    play.Tap("SpeedboatCard");
    play.docks().SpawnBoat(2);
    ASSERT_EQ(play.docks().boats.size(), 2u);
    const Ref<Object> boat = play.docks().boats[1];
    EXPECT_EQ(boat->name(), "Speedboat(Clone)");
    play.Frames(1);
    EXPECT_TRUE(play.CanReach("Board"));
    // Directly behind the boat but up at the summit's height, the player is too far away to board.
    play.StandAt(WithY(boat->position(), content::cliff::kSummit) - kForward * 5.0f);
    EXPECT_FALSE(play.CanReach("Board"));

    const Vec3 berth = boat->position();
    play.Wait(1);
    // The positions are compared exactly: until it is launched, a boat must not drift or sink at
    // all.
    EXPECT_EQ(boat->position(), berth);
    play.Tap("LaunchBoats");
    // The second tap must change nothing. A repeated launch would show as a second Body on the
    // boat.
    play.Tap("LaunchBoats");
    play.Wait(5);
    EXPECT_EQ(boat->GetAll<Body>().size(), 1u);
    for (const Ref<Object>& launched : play.docks().boats) EXPECT_GT(launched->position().z, kStartLine);
}

TEST(Docks, ArrowsLeadToTheFirstBoatAndNeverReturn) {
    CliffPlay play;
    // The pair holds the number of arrows still showing and whether the hint above the boat of
    // dock 1 is on.
    const auto shown = [&] {
        const arrowsManager& hints = *play.docks().arrows_manager;
        return std::pair(std::ranges::count_if(hints.arrows, [](auto& arrow) { return arrow->active(); }),
                         hints.arrowsAboveTheBoats[1]->active());
    };
    EXPECT_EQ(shown(), std::pair(3L, false));
    play.GoToDock(1);
    play.Tap("DuckCard");
    EXPECT_EQ(shown(), std::pair(0L, true));
    play.Board();
    play.Relaunch();
    play.Load(CliffPlay::kSceneName);
    // The scene has been loaded anew and the three arrows are still gone, so the fact that they
    // were followed is remembered beyond the scene.
    EXPECT_EQ(shown(), std::pair(0L, false));
}

TEST(Boat, SteersOnlyOnTheSlideAndNotBothWays) {
    CliffPlay play;
    Object& boat = play.Board();
    // D stays down to the end. In the air it must do nothing, against A it must cancel out, and
    // alone it must turn the boat towards positive x.
    play.KeyDown(Key::D);
    // A height of 30 keeps the boat clear of the slide for the half second that follows.
    MoveBoat(play, 0, 200, 20, 30);
    play.Wait(0.1f);
    const float driftInAir = boat.Get<Body>()->velocity().x;
    play.Wait(0.4f);
    EXPECT_FLOAT_EQ(boat.Get<Body>()->velocity().x, driftInAir);
    EXPECT_FALSE(boat.Get<BoatScript>()->isOnTheRoad);

    play.KeyDown(Key::A);
    MoveBoat(play, 0, 160, 20);
    play.Wait(0.5f);
    EXPECT_NEAR(boat.position().x, 0, 0.2f);
    play.KeyUp(Key::A);
    play.Wait(1);
    EXPECT_GT(boat.position().x, 10);
}

TEST(Boat, AWreckedHullThrowsItsRiderOutOnce) {
    CliffPlay play;
    Object& boat = play.Board();
    play.Wait(0.5f);
    MoveBoat(play, 0, 160, 30);
    VoxelObject& hull = *boat.GetInChildren<VoxelObject>();
    const auto chew = [&] { hull.AddDestruction(4, boat.position(), kUp); };
    chew();
    // The measure is the hull after the first bite, not the whole one. With 1000 voxels left then,
    // the rider stays aboard down to 300 and is thrown out below that.
    const float reference = hull.data().GetVoxelCount();
    while (hull.data().GetVoxelCount() >= 0.3f * reference) {
        // Checked before each further bite, so a hull that gives way too early fails here.
        ASSERT_EQ(play.boat(), boat);
        chew();
    }
    play.Frames(3);
    ASSERT_TRUE(play.isRagdoll());
    // The ragdoll takes over the boat's motion: of the 30 it was moving at, more than 25 must be
    // left.
    EXPECT_GT(play.boat()->Get<Body>()->speed(), 25);
    // Biting the abandoned hull again must not disturb the ragdoll ride.
    chew();
    EXPECT_TRUE(play.isRagdoll());
}

TEST(Boat, BlastsHurtOnlyARiderAndBladesKill) {
    CliffPlay play;
    play.GoToDock(0);
    play.Tap("RaftCard");
    Object& boat = play.Board();
    // These 50 concern the empty raft. The rider's 100 must lose only the bomb's 90, and any share
    // of the 50 would show in the 10 expected below.
    Hurt(*play.docks().boats[0], boat, {.boat = 50});
    Demo_Bomb& bomb =
        content::AddBomb(play.game().Create("Bomb", boat.position() + kUp * 6.0f), {.radius = 8, .damage = 90});
    bomb.isItTriggerExploded = true;
    // Kinematic, the bomb hangs in place during the frames before it is set off, 6 above the boat
    // and so within its radius of 8.
    bomb.object().Add<Body>().SetKinematic(true);
    play.Frames(4);
    bomb.Explode();
    EXPECT_EQ(play.health(), 10);

    // Three units from the edge, D pushes the boat into the blades at the side. The death takes
    // the ridden boat away and leaves the raft.
    MoveBoat(play, kHalfWidth - 3, 770);
    play.KeyDown(Key::D);
    ASSERT_TRUE(play.WaitUntil([&] { return play.CanReach("StartOver"); }, 4));
    EXPECT_EQ(play.docks().boats.size(), 1u);
    // The key is released first, or it would still be held when the walk at the start is measured.
    play.KeyUp(Key::D);
    play.Tap("StartOver");
    ExpectToWalkAtTheStart(play);
}

TEST(Ragdoll, ACreaturesRocketHurtsItOnce) {
    CliffPlay play;
    FallIn(play);
    auto& rocket = play.game().Create("Rocket", play.boat()->position() + kUp * 3.0f).Add<BombForToiletWithRockets>();
    rocket.radius = 6;
    rocket.Explode();
    // Only one share of the damage may be missing. A ragdoll has many limbs, and a blast that
    // counted each would take several times as much.
    EXPECT_EQ(play.health(), PlayerManager::kFullHealth - rocket._damage);
}

TEST(Creature, ABoosterSweepsItAwayAndBladesCutIt) {
    CliffPlay play;
    const Object& booster = play.game().Find<Booster>()->object();
    // The creature stays inactive until its agent, controller and health are set, so nothing on it
    // runs half built.
    Object& creature = play.game().Create("Creature", booster.position()).SetActive(false);
    creature.Add<BoxCollider>(Vec3(1));
    Body& body = creature.Add<Body>().SetKinematic(true);
    MobBasicBehavior& mind = creature.Add<MobBasicBehavior>();
    // Its own behaviour is off, so any movement comes from the booster.
    mind.SetEnabled(false);
    mind.agent = creature.Add<NavAgent>();
    mind._mobs_controller_obj = play.game().Find<MobsController>();
    mind._health = 100;
    creature.SetActive(true);
    play.Wait(0.1f);
    EXPECT_FALSE(mind.agent->enabled());
    EXPECT_GT(body.velocity().z, 1);

    creature.SetPosition(play.game().Find<CliffDeathBorderScript>()->object().position());
    // The booster's push is cancelled, or the creature could leave the blades before they cut it.
    body.SetVelocity({});
    play.Wait(0.1f);
    EXPECT_LT(mind._health, 100);
}

// A z on the slide where blades line the side.
constexpr float kBladedStretch = 800;

/// Half a point for each physics step in the blades, for each collider of its own.
float BladeWear(float seconds, int colliders = 1) { return 0.5f * colliders * seconds / Clock::kFixedStep; }

TEST(Blades, KnockOffACreaturesLoosePartsAndWearItDown) {
    CliffPlay play;
    const Object& blades = play.game().Find<CliffDeathBorderScript>()->object();
    Object& bruiser = play.game()
                          .FindObject("Catalogue", Search::Everything)
                          ->FindDescendant("Bruiser")
                          ->Copy(blades.Get<BoxCollider>()->bounds().center());
    // The copy appears in the middle of the blades, so the wear begins at once and 0.5 s of it can
    // be predicted.
    const Ref<MobBasicBehavior> mind = bruiser.Get<MobBasicBehavior>();
    const float health = mind->_health;
    const auto torso = PartOfBody(bruiser, "Torso");
    const auto arm = PartOfBody(bruiser, "ArmR");
    // The two parts stand for the two cases: an arm with no health of its own comes off at a
    // touch, while a torso with health stays on and loses none.
    ASSERT_EQ(arm->_body_part_health, 0);
    ASSERT_GT(torso->_body_part_health, 0);
    const float toughness = torso->_body_part_health;

    play.Wait(0.5f);
    EXPECT_FALSE(arm->isItAlivePart);
    EXPECT_TRUE(arm->piece()->Has<Body>());
    EXPECT_TRUE(torso->isItAlivePart);
    EXPECT_EQ(torso->_body_part_health, toughness) << "a blade hurts no part, it only knocks";
    // Only colliders on the creature's own object are counted, since those of its children add
    // nothing to the wear.
    const int colliders = static_cast<int>(bruiser.GetAll<Collider>().size());
    // Contact may begin or end a step early or late, so one step's wear is allowed either way.
    EXPECT_NEAR(health - mind->_health, BladeWear(0.5f, colliders), BladeWear(Clock::kFixedStep, colliders));
}

TEST(Blades, HurtTheRiderOfEitherKindOfBoatButNotThroughTheRagdollsLimbs) {
    for (const bool ragdoll : {true, false}) {
        CliffPlay play;
        // Both branches of a conditional must have the same type, and FallIn returns nothing,
        // hence the cast to void.
        ragdoll ? FallIn(play) : (void)play.Board();
        play.Wait(0.3f);
        // The boat is set back with no speed before every frame, because the stream would
        // otherwise carry it away from the x being measured.
        const auto holdAt = [&](float x, float seconds) {
            for (int frame = 0; frame < FramesIn(seconds); ++frame) {
                MoveBoat(play, x, kBladedStretch, 0, 1);
                play.Frames(1);
            }
        };
        // Down a stretch with blades, the boat's side against them; then out in the stream.
        const float health = play.health();
        // Both kinds of boat must cost the wear of a single collider. If the ragdoll's limbs
        // counted, its loss would be a multiple of that.
        holdAt(-kHalfWidth + 2.5f, 0.5f);
        EXPECT_NEAR(health - play.health(), BladeWear(0.5f), BladeWear(Clock::kFixedStep)) << ragdoll;
        const float hurt = play.health();
        // At 11 from the edge the blades no longer reach, so the health must stay exactly the
        // same.
        holdAt(-kHalfWidth + 11, 0.3f);
        EXPECT_EQ(play.health(), hurt) << ragdoll;
        EXPECT_TRUE(play.boat());
    }
}

TEST(Ragdoll, ATrapCostsHalfItsSpeedAndTheLastOfTheHealthEndsTheRide) {
    CliffPlay play;
    FallIn(play);
    EXPECT_FALSE(play.player().active());
    EXPECT_FALSE(play.CanReach("LeaveBoat"));
    const Vec3 tree = play.game().Find<Obstacle>()->object().position();
    // The boat starts 4.6 short of the tree at a speed of 20. Half of that is 10, so 100 drops to
    // about 90.
    MoveBoat(play, tree.x, tree.z - 4.6f, 20);
    play.Wait(0.5f);
    EXPECT_NEAR(play.health(), 90, 0.5f);

    // Damage equal to the remaining health brings it to exactly 0, which must already end the
    // ride.
    play.boat()->Get<InvisibleBoatForPlayerScript>()->DamagePlayer(play.health());
    ASSERT_TRUE(play.WaitUntil([&] { return play.CanReach("Continue"); }, 3));
    EXPECT_FALSE(play.boat());
    // The player's object was switched off for the ragdoll and has to be back by now.
    EXPECT_TRUE(play.player().active());
    play.Tap("Continue");
    // Continuing puts the player back in the stream, not at the start.
    EXPECT_TRUE(play.WaitUntil([&] { return play.isRagdoll(); }, 1));
}

TEST(Restart, FreesThePlayerFromEitherKindOfBoat) {
    CliffPlay play;
    FallIn(play);
    play.Wait(1);
    play.Tap("Restart");
    ExpectToWalkAtTheStart(play);

    play.Board();
    play.Wait(3);
    EXPECT_TRUE(play.CanReach("LeaveBoat"));
    play.Tap("RunAgain");
    play.Frames(2);
    // The cards show only at a dock, so their absence means that the player has been moved away
    // from it.
    EXPECT_FALSE(play.CanReach("DuckCard"));
    ExpectToWalkAtTheStart(play);
    EXPECT_TRUE(play.docks().boats.empty());
}

TEST(Water, TakesTheGripOfACarAndCarriesItOff) {
    CliffPlay play;
    CarController& car = *play.game().Find<CarController>();
    EXPECT_FALSE(car.isFrictionZero);
    // The car keeps its own height. The player is put 4.5 units to its side, close enough to get
    // in.
    car.object().SetPose({{-12.5f, car.object().position().y, 93}});
    play.StandAt({-17, content::cliff::kSummit, 93});
    play.Wait(0.5f);
    play.Tap("GetIn");
    play.KeyDown(Key::W);
    // From z 93 the car has to pass 300, over 200 units in 12 s.
    play.Wait(12);
    EXPECT_TRUE(car.isFrictionZero);
    EXPECT_GT(car.object().position().z, 300);
}

TEST(Score, CountsFromTheLineAndRanksAboveTies) {
    CliffPlay play;
    // A kinematic body ignores gravity, so the boat stays at the poses set below, high above the
    // slide.
    play.Board().Get<Body>()->SetKinematic(true);
    const DistanceCounterScript& counter = *play.game().Find<DistanceCounterScript>();
    const ScoreTableManagerScript& table = *play.game().Find<ScoreTableManagerScript>();
    struct Case {
        float z;
        std::string shown;
        bool record;
        int rank;
    };
    // The two last rivals have 420 and 160.
    const Case cases[] = {{150, "", false, 11},        {150.9f, "0m", false, 11},  {270.5f, "120m", false, 11},
                          {310.5f, "160m", true, 10},  {311.5f, "161m", true, 10}, {100, "", false, 10},
                          {290.5f, "140m", false, 10}, {570.5f, "420m", true, 9}};
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.z);
        play.boat()->SetPose({{0, 500, expected.z}});
        play.Frames(2);
        EXPECT_EQ(counter.distance_text->object().active() ? counter.distance_text->text() : "", expected.shown);
        EXPECT_EQ(counter.RecordIconObj->active(), expected.record);
        EXPECT_EQ(table.player_score_line_obj->siblingIndex(), expected.rank);
        for (const Ref<Object>& line : table.lines)
            EXPECT_EQ(line->Get<ScoreLineScript>()->line_number, line->siblingIndex());
    }
    play.Load(CliffPlay::kSceneName);
    // Loading the scene again leaves no best distance in the preferences.
    EXPECT_EQ(play.game().prefs().GetInt(kBestDistanceKey), 0);
}

/// How high on the screen a world point shows, from 0 at the bottom to 1 at the top.
float HeightOnScreen(const Camera& camera, Vec3 point, float screenHeight) {
    return camera.WorldToScreenPoint(point).y / screenHeight;
}

TEST(Boat, BoardingLeavesTheSlideAheadInViewAboveTheRider) {
    // The rider's head stays in the lowest part of the screen, and the way down the slide shows above it.
    constexpr float kHighestHead = 0.36f, kClearance = 0.05f, kAhead = 60;
    for (int dock = 0; dock < content::cliff::kDockCount; ++dock) {
        for (const content::cliff::BoatKind& kind : content::cliff::BoatsOfDock(dock)) {
            CliffPlay play;
            // Every kind of boat at each dock gets a fresh game, so the view is judged for each
            // from its own berth.
            Object& boat = play.Board(dock, kind.name);
            play.Wait(1);
            const Camera& camera = *boat.Get<BoatScript>()->boat_cam->GetInChildren<Camera>();
            const float screen = static_cast<float>(play.game().screenSize().y);
            // The player's position lies at eye height, so the rest of the body's height is added
            // to reach the top of the head.
            const Vec3 head = play.player().position() + kUp * (PlayerManager::kHeight - PlayerManager::kEyeHeight);
            const Vec3 slide = SlideAt(boat.position().x, boat.position().z + kAhead).position;
            const float headHeight = HeightOnScreen(camera, head, screen);
            EXPECT_LT(headHeight, kHighestHead) << kind.name;
            // The slide is sampled 60 units ahead at the boat's own x, and must show at least a
            // twentieth of the screen above the head.
            EXPECT_GT(HeightOnScreen(camera, slide, screen), headHeight + kClearance) << kind.name;
            EXPECT_GT(camera.WorldToScreenPoint(boat.position()).y, 0) << kind.name << " shows its boat";
        }
    }
}

TEST(Score, AtTheFootOfTheSlideTheTableFillsTheMiddleOfTheScreenUntilTheNextRun) {
    CliffPlay play;
    play.Board();
    const ScoreTableAtTheFoot& finish = *play.game().Find<ScoreTableAtTheFoot>();
    const Widget& table = *finish.Get<Widget>();
    const auto onScreen = [&] {
        const Rect own = table.rect();
        // Both corners are converted, because the table's scale on the screen may change along
        // with its place.
        return Rect{*table.LocalToScreen(own.min), *table.LocalToScreen(own.max)};
    };
    const Rect corner = onScreen();
    // At 30 units a second, half a second covers about 15 of the 20 to the lip, so the boat is
    // still on the slide at the first check.
    MoveBoat(play, 0, kLip - 20, 30);
    play.Wait(0.5f);
    EXPECT_FALSE(finish.isLarge()) << "not until it is off the slide";
    ASSERT_TRUE(play.WaitUntil([&] { return finish.isLarge(); }, 3));

    const Vec2 screen(play.game().screenSize());
    const Rect large = onScreen();
    EXPECT_GT(large.size().y, 0.6f * screen.y);
    EXPECT_NEAR(large.center().x, screen.x / 2, 1);
    const Widget& distance = *play.game().FindObject("Distance")->Get<Widget>();
    EXPECT_LT(large.max.y, distance.LocalToScreen(distance.rect().min)->y) << "it leaves the distance in view";

    play.Tap("RunAgain");
    play.Wait(1);
    EXPECT_FALSE(finish.isLarge());
    // The old rectangle must come back exactly, not nearly.
    EXPECT_EQ(onScreen().min, corner.min);
    EXPECT_EQ(onScreen().max, corner.max);
}

TEST(Run, NoSeamOfTheSlideCatchesABoat) {
    CliffPlay play;
    const Body& body = *play.Board(2, "Bathtub").Get<Body>();
    // With the obstacles gone, only the slide itself can slow the boat abruptly.
    for (const Ref<Obstacle>& obstacle : play.game().FindAll<Obstacle>()) obstacle->object().SetActive(false);
    float speed = 0;
    // The exchange returns the speed of the previous check and stores the present one. A drop from
    // 30 to 23 counts as caught. That ends the wait early, with the boat short of the lip, and the
    // check below fails.
    const auto isCaught = [&] { return std::exchange(speed, body.speed()) - body.speed() > 6; };
    play.WaitUntil([&] { return isCaught() || body.object().position().z > kLip; }, 40);
    EXPECT_GT(body.object().position().z, kLip);
}

TEST(Run, ABoatThatIsSteeredRoundTheObstaclesComesToRestAfloat) {
    CliffPlay play;
    Object& boat = play.Board();
    const Body& body = *boat.Get<Body>();
    // Up to each z, the x to make for.
    const Vec2 line[] = {{0, 220},   {-9, 305},  {0, 485},    {-16, 760}, {0, 940},
                         {12, 1100}, {16, 1235}, {-16, 1310}, {18, 1430}, {16, kInfinity}};
    const auto steer = [&] {
        const float x = std::ranges::find_if(line, [&](Vec2 mark) { return mark.y > boat.position().z; })->x;
        // A quarter second of sideways drift is taken into account, so the boat stops turning
        // before it overshoots. With the mark at -9, the boat at 0 and a drift of -20, off is -9 +
        // 5 = -4 and it turns left; at a drift of -36 it is 0 and neither side is pressed.
        const float off = x - boat.position().x - body.velocity().x * 0.25f;
        play.docks().TurnLeft(off < -1);
        play.docks().TurnRight(off > 1);
        // The predicate steers on every check and ends the wait only once the boat is beyond the
        // lip and slower than 1.
        return boat.position().z > kLip && body.speed() < 1;
    };
    ASSERT_TRUE(play.WaitUntil(steer, 60)) << boat.position().z;
    // The same boat still carries the player, so it was not wrecked on the way.
    EXPECT_EQ(play.boat(), boat);
    EXPECT_TRUE(play.game().Find<ScoreTableAtTheFoot>()->isLarge());
    EXPECT_GT(boat.position().z, kLip + 150);
    EXPECT_NEAR(boat.position().y, 0.25f, 0.3f);
}

}  // namespace
}  // namespace rubble::speed_cliff
