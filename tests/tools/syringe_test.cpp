/*
 * Tests the syringe's doses on creatures of several kinds and on a body part that belongs to none.
 * A key or a button picks the dose, and a shot then gives it to whatever is under the crosshair.
 * Creatures are not woken before a test needs them to act, so most checks see the dose alone.
 */
#include "sandbox/weapons/syringe.h"

#include <ranges>

#include "sandbox/creatures/body_parts.h"
#include "sandbox/player/player_manager.h"
#include "sandbox/world/markers.h"
#include "tool_test.h"

namespace rubble {
namespace {

class SyringeTest : public testing::Test {
protected:
    /// Keeps the crosshair on a creature whose size changes.
    void Dose(const MobBasicBehavior& creature, int shots = 1) {
        for (int i = 0; i < shots; ++i) {
            // Aims again before each shot, because the middle of the body moves as it changes
            // size.
            play.AimAt(creature.Get<Collider>()->bounds().center());
            play.Fire(0.1f);
            play.Wait(0.25f);
        }
    }

    PlayedSandbox play;
    syringer_script& syringe = *play.Choose(kSyringe).Get<syringer_script>();
};

TEST_F(SyringeTest, EachDoseHasAKeyAfterTheSlotsAndTheKeysGoWithTheSyringe) {
    const std::pair<Key, std::string_view> kKeys[] = {{Key::Digit3, doses::kGrow},
                                                      {Key::Digit4, doses::kShrink},
                                                      {Key::Digit5, doses::kVirus},
                                                      {Key::Digit6, doses::kEvil},
                                                      {Key::Digit7, doses::kAcid}};
    // Runs backwards so that the grow dose is chosen last. With the hammer in hand, key 5 must
    // then leave it in place and not switch to the virus.
    for (const auto& [key, dose] : std::views::reverse(kKeys)) {
        play.KeyDown(key);
        play.KeyUp(key);
        EXPECT_EQ(syringe.cur_syringer, dose);
    }
    play.Choose("hammer");
    play.KeyDown(Key::Digit5);
    play.KeyUp(Key::Digit5);
    EXPECT_EQ(syringe.cur_syringer, doses::kGrow);
}

TEST_F(SyringeTest, ResizesBetweenHalfAndDoubleWithoutWakingAnybody) {
    const MobBasicBehavior& bruiser = FaceCreature(play, "Bruiser");
    // Each step carries on from the size before. Five doses from 1 to 0.5 are 0.1 each, and so are
    // five back up; five from 1 to 2 are 0.2 each, so one shrink from 2 gives 1.8. The single
    // doses at 0.5 and 2 must change nothing.
    const struct {
        const char* button;
        int shots;
        float size;
    } kSteps[] = {{"DoseShrink", 5, 0.5f}, {"DoseShrink", 1, 0.5f}, {"DoseGrow", 5, 1},
                  {"DoseGrow", 5, 2},      {"DoseGrow", 1, 2},      {"DoseShrink", 1, 1.8f}};
    for (const auto& step : kSteps) {
        play.Tap(step.button);
        Dose(bruiser, step.shots);
        EXPECT_NEAR(bruiser.object().localScale().y, step.size, 0.001f);
    }
    EXPECT_FALSE(play.registry().isSmthActive);
}

TEST_F(SyringeTest, ANextbotIsImmune) {
    const MobBasicBehavior& nextbot = FaceCreature(play, "TickTock");
    for (const char* button : {"DoseGrow", "DoseVirus"}) {
        play.Tap(button);
        Dose(nextbot);
    }
    EXPECT_EQ(nextbot.object().localScale(), Vec3(1));
    EXPECT_FALSE(nextbot.isVirused);
}

TEST_F(SyringeTest, AnInfectedAllyTurnsOnThePlayerForGood) {
    const MobBasicBehavior& knight = FaceCreature(play, "Knight");
    // Taken before the dose, since the `AllyScript` that holds it is gone afterwards.
    const Ref<Object> particle = knight.Get<AllyScript>()->viruse_particle;
    play.Tap("DoseVirus");
    Dose(knight, 2);
    EXPECT_TRUE(particle->active());
    // The creature must change sides altogether: its flag, its script and the registry's lists
    // have to agree, or it would be counted twice or not at all.
    EXPECT_TRUE(knight.isItEnemy && knight.Get<EnemyScript>() && !knight.Get<AllyScript>());
    EXPECT_TRUE(play.registry().allies.empty());
    EXPECT_EQ(play.registry().enemies.size(), 1u);

    // Wakes the world, without which the knight would not attack.
    play.registry().TurnOnSmthActive();
    EXPECT_TRUE(play.WaitUntil([&] { return play.playerManager()._health < 100; }));
}

TEST_F(SyringeTest, AcidAimedAtTheTorsoStartsOnALimbEvenAfterOthersAreGone) {
    // Held as `Ref`, since the acid destroys the creature and the last check asks whether it is
    // gone.
    const Ref<MobBasicBehavior> bruiser = FaceCreature(play, "Bruiser");
    const Ref<BodyHolder> body = bruiser->Get<BodyHolder>();
    const Ref<PartOfBodyScript> torso = body->main_body_part->Get<PartOfBodyScript>();
    bruiser->_isStop = true;
    body->FallApart();
    // Gives the fallen parts time to vanish, so that the acid must find a limb among those that
    // are left.
    play.Wait(8.5f);
    play.Tap("DoseAcid");
    play.AimAt(torso->Get<Collider>()->bounds().center());
    play.Fire();
    EXPECT_FALSE(torso->isPartAcided);
    // Entries of parts that are gone are empty, hence the test of `part` first. Exactly one part
    // may have acid, and the check above rules out the torso.
    EXPECT_EQ(
        std::ranges::count_if(body->body_parts,
                              [](Ref<Object> part) { return part && part->Get<PartOfBodyScript>()->isPartAcided; }),
        1);
    EXPECT_TRUE(play.WaitUntil([&] { return !bruiser; }, 20));
}

TEST_F(SyringeTest, APartThatOutlivesItsCreatureTakesAnyDose) {
    Object& wall = play.AddWall({0, 3, 10}, Vec3(4));
    // The wall becomes a body part with no creature behind it, so a dose that looks for its owner
    // finds none.
    const PartOfBodyScript& part = wall.Add<PartOfBodyScript>();
    const Vec3 scale = wall.localScale();
    int hits = 0;
    // Counts the hits, since the checks below would also pass if every shot had missed.
    syringe.onHit.Add(wall, [&hits](Object&) { ++hits; });
    for (const char* button : {"DoseGrow", "DoseShrink", "DoseVirus", "DoseEvil", "DoseAcid"}) {
        play.Tap(button);
        // As long as a whole shot and pause in `Dose`, so each dose gets its turn.
        play.Fire(0.35f);
    }
    EXPECT_GE(hits, 5) << "every dose reached the part";
    EXPECT_EQ(wall.localScale(), scale) << "with no creature, no dose resizes it";
    EXPECT_FALSE(part.isPartAcided) << "and acid has no body to eat";
    EXPECT_TRUE(play.registry().enemies.empty());
}

}  // namespace
}  // namespace rubble
