/*
 * Assembles an AnimatorController per creature from short clips that turn, move and swing parts by
 * name. A function picks a Figure, builds the clips that set its creature apart and puts them in a
 * Repertoire. Perform then fills the gaps with the kit's clips for that figure and ties the lot to
 * the walk, run, hit, damage and transformation triggers. Key times are shares of a clip's length,
 * so a clip can be made longer or shorter without moving its keys. Part names must match those in
 * the creature's model.
 */
#include "content/sandbox/creatures/creature_clips.h"

#include <optional>

#include "content/kit/clips.h"
#include "sandbox/creatures/mob_basic_behavior.h"
#include "sandbox/creatures/reactions.h"

namespace rubble::content::moves {
namespace {

using namespace clips;
using namespace creature_clips;

/// Whatever is left out is the kit's.
struct Repertoire {
    // Shapes the walk and the flinch, which have no replacement here, and the idle and run where
    // those are left out. Chatterbox and Bumble leave it at its default.
    Figure figure;
    std::optional<Clip> idle;
    std::optional<Clip> run;
    /// One has the trigger "hit"; several are numbered.
    std::vector<Clip> strikes;
    // Convulse stands in where this is empty. The parasite sets its own, as it is the one that
    // leaps in.
    std::optional<Clip> transformation;
    /// Goes on whatever else plays.
    std::optional<Clip> always;
};

/// A host's fit, once the parasite is inside.
Clip Convulse() {
    // The size swells to 1.2 at 0.8 of the clip, which is 0.88 s in, then collapses to 0.2. No key
    // brings it back to 1, so it has to be played as a held clip.
    return Clip(1.1f)
        .Swing("", {4, 0, 9}, {.cycles = 9})
        .Swing("Head", {0, 35, 0}, {.cycles = 6})
        .Throb("Torso", Vec3(0.16f), {.cycles = 5})
        .Scale("", {{0.8f, 1.2f}, {1, 0.2f, Ease::InQuad}});
}

// The main states come first and the additive layers after them, so a flinch or a spinning part
// adds to a walk or a strike instead of replacing it. With no strikes the loop adds nothing, and
// the controller has no hit trigger at all, as for Citizen, Hen and Bumble.
AnimatorController Perform(Repertoire acts) {
    AnimatorController controller;
    controller.Rest(acts.idle.value_or(Idle(acts.figure)))
        .LoopWhile(kWalk, Walk(acts.figure))
        .LoopWhile(kRun, acts.run.value_or(Run(acts.figure)))
        .HoldOn(kTransformation, acts.transformation.value_or(Convulse()), {.uninterruptible = true});
    // A lone strike answers to kHit. Three strikes get "0", "1" and "2" in the order of the list,
    // so reordering them changes which trigger plays which.
    for (int number = 0; Clip & strike : acts.strikes) {
        const std::string trigger = acts.strikes.size() == 1 ? kHit : std::to_string(number++);
        controller.PlayOn(trigger, strike.Call(0.1f, &CreatureVoice::Strike), {.fade = 0.05f});
    }
    controller.AddLayer("Pain", {.additive = true}).PlayOn(kDamage, Flinch(acts.figure));
    if (acts.always) controller.AddLayer("Always", {.additive = true}).Rest(*acts.always);
    return controller;
}

/// Leaps at the aim as the blow lands, to close the gap that it strikes across.
Clip Lunging(Clip strike, float distance) {
    // Draws back 0.4, rises while covering 60% of the way, arrives as the blow lands and is back
    // at zero by the end. A distance of 3 gives 1.8 at 0.4 and 3 at kBlowLands. The keys stay in
    // rising order as long as kBlowLands lies between 0.4 and 1.
    return strike.Move(
        "", {{0.25f, {0, 0, -0.4f}}, {0.4f, {0, 1, distance * 0.6f}}, {kBlowLands, {0, 0, distance}}, {1, {}}});
}

/// Bounds along on both feet.
Clip Hop(float seconds, float height) {
    // It crouches before it leaves the ground: the squash is deepest at 0.12 and the rise starts
    // at 0.15. With 0.36 seconds the feet lift at 0.054 s and the top comes at 0.198 s. Height is
    // zero at both ends, so the loop has no jump.
    return Clip(seconds)
        .Move("", {{0.15f, {}}, {0.55f, kUp * height, Ease::OutQuad}, {1, {}, Ease::InQuad}})
        .Stretch("", {{0.12f, {1.1f, 0.85f, 1.1f}}, {0.35f, {0.95f, 1.1f, 0.95f}}, {0.8f, Vec3(1)}});
}

/// Swings a left and a right part as mirror images.
Clip Flap(Clip clip, const std::string& pair, float angle, float cycles) {
    // The side's letter is appended to `pair`, so "Bell" moves "BellR" and "BellL". A model must
    // name its pairs that way to be flapped.
    return clip.Swing(pair + "R", {0, 0, angle}, {.cycles = cycles})
        .Swing(pair + "L", {0, 0, -angle}, {.cycles = cycles});
}

}  // namespace

AnimatorController TickTock() {
    const Figure clock{.height = 10, .pace = 1.5f, .vigour = 1.3f};
    const Clip ring = Flap(Clip(0.6f).Swing("Torso", {0, 0, 10}, {.cycles = 6}), "Bell", 22, 9);
    // The idle's first and last keys are equal, so the sway runs on smoothly when it loops.
    return Perform({.figure = clock,
                    .idle = Clip(2).Turn(
                        "Torso", {{0, {0, 0, 4}}, {0.5f, {0, 0, -4}, Ease::OutBack}, {1, {0, 0, 4}, Ease::OutBack}}),
                    .run = Flap(Run(clock), "Bell", 16, 4),
                    .strikes = {Lunging(ring, 3)}});
}

AnimatorController Chatterbox() {
    // The swing goes as far either way as the head is held back, so the mouth just closes and does
    // not pass through the jaw. A gape of 17 moves the head between -34 and 0.
    const auto chatter = [](Clip clip, float gape, float cycles) {
        return clip.Hold("Head", {-gape, 0, 0}).Swing("Head", {gape, 0, 0}, {.cycles = cycles});
    };
    const Clip chomp = Clip(0.5f).Turn("Head", {{0.35f, {-65, 0, 0}}, {kBlowLands, {}, Ease::InQuad}});
    return Perform({.idle = chatter(Clip(1.6f).Swing("Torso", {0, 8, 0}), 5, 2),
                    .run = chatter(Hop(0.36f, 1.6f), 17, 2),
                    .strikes = {Lunging(chomp, 3)}});
}

AnimatorController Crumbs() {
    const Figure toaster{.height = 9, .pace = 1.3f};
    // The slices take turns: the front one is down again at 0.6, while the back one leaves at 0.4
    // and peaks at 0.7. Both are down at 1, so the same motion serves loops and the bite, with the
    // height alone changed.
    const auto popping = [](Clip clip, float height) {
        return clip.Move("SliceF", {{0.3f, kUp * height, Ease::OutQuad}, {0.6f, {}, Ease::InQuad}})
            .Move("SliceB", {{0.4f, {}}, {0.7f, kUp * height, Ease::OutQuad}, {1, {}, Ease::InQuad}});
    };
    return Perform({.figure = toaster,
                    .idle = popping(Clip(1.4f), 0.6f),
                    .run = popping(Run(toaster), 1.5f),
                    .strikes = {popping(Bite(toaster), 4)}});
}

AnimatorController Prickles() {
    const Figure cactus{.height = 10, .pace = 1.2f};
    // The arms open by 30 degrees, then close past the middle to 85 as the blow lands. The yaw is
    // mirrored between the arms but the pitch of 20 is not, since both tip the same way.
    const Clip hug = Clip(0.6f)
                         .Turn("ArmR", {{0.3f, {0, 30, 0}}, {kBlowLands, {20, -85, 0}}, {1, {}}})
                         .Turn("ArmL", {{0.3f, {0, -30, 0}}, {kBlowLands, {20, 85, 0}}, {1, {}}});
    return Perform({.figure = cactus,
                    .idle = Flap(Clip(1.5f).Swing("Torso", {0, 0, 5}), "Arm", 10, 2),
                    .strikes = {Lunging(hug, 4)},
                    .always = Clip(3).Spin("Flower", {0, 360, 0})});
}

AnimatorController Bruiser() {
    const Figure troll{.height = 9, .pace = 0.85f};
    return Perform(
        {.figure = troll, .run = Run(troll).Swing("", {0, 0, 6}), .strikes = {Lunging(Chop(troll).Lasting(0.55f), 3)}});
}

AnimatorController Digger() {
    const Figure mole{.height = 9, .pace = 1.15f};
    // Fourteen shakes in 0.7 s make 20 a second, laid over the kit's punch to look like a drill.
    const Clip bore = Punch(mole).Lasting(0.7f).Bob("ArmR", {0.15f, 0.15f, 0}, {.cycles = 14});
    const Clip whirl = Flap(Clip(0.6f).Spin("", {0, 360, 0}), "Arm", 95, 0.5f);
    // The length of this list must equal kDiggerStrikes, which the drill script takes as its
    // number of hit animations.
    return Perform({.figure = mole, .strikes = {Lunging(bore, 3.5f), Lunging(Smash(mole), 3), Lunging(whirl, 3)}});
}

AnimatorController Boomtoad() {
    const Figure toad{.legs = Legs::Four};
    const Keyframes<Vec3> kick{{0.35f, {60, 0, 0}}, {0.9f, {}}};
    // There is no lunge here, because this strike is a shot fired from afar. The launcher jerks
    // back within the first tenth and takes the rest of the clip to slide home.
    const Clip recoil = Clip(0.6f)
                            .Move("Launcher", {{0.1f, {0, 0, -1.5f}, Ease::OutQuad}, {1, {}}})
                            .Turn("Torso", {{0.12f, {-12, 0, 0}, Ease::OutQuad}, {1, {}}});
    return Perform({.figure = toad,
                    .idle = Clip(1.8f).Throb("Head", {0.04f, 0.06f, 0}).Bob("Torso", {0, 0.08f, 0}),
                    .run = Hop(0.6f, 2).Turn("LegBL", kick).Turn("LegBR", kick),
                    .strikes = {recoil}});
}

AnimatorController Clanker() {
    const Figure robot{.height = 9, .vigour = 0.8f};
    // The opposite signs set the legs half a stride apart, while the arms stay stretched out in
    // front.
    const Clip march = Clip(0.5f)
                           .Swing("LegL", {35, 0, 0})
                           .Swing("LegR", {-35, 0, 0})
                           .Swing("", {0, 0, 7})
                           .Hold("ArmL", {-85, 0, 0})
                           .Hold("ArmR", {-85, 0, 0});
    // Whole turns bring the arms and head back to where they started, although one arm goes round
    // twice as often as the other.
    const Clip windmill = Clip(0.6f).Spin("ArmL", {360, 0, 0}).Spin("ArmR", {720, 0, 0}).Spin("Head", {0, 360, 0});
    return Perform(
        {.figure = robot, .run = march, .strikes = {Lunging(windmill, 3)}, .always = Clip(2).Spin("Key", {0, 0, 360})});
}

AnimatorController Cinder() {
    const Figure giant{.height = 12, .pace = 0.65f, .vigour = 0.8f};
    return Perform({.figure = giant, .strikes = {Lunging(Smash(giant).Lasting(0.7f), 3)}});
}

AnimatorController Parasite() {
    const Figure tick{.height = 4, .legs = Legs::Four, .pace = 3};
    // Ends 6 up and tipped forward, with no key back to rest, since the transformation is held on
    // its last pose.
    const Clip pounce = Clip(1)
                            .Turn("", {{0.5f, {-35, 0, 0}}, {0.8f, {25, 0, 0}}})
                            .Move("", {{0.55f, {0, 0.5f, -1}}, {0.85f, {0, 6, 0}, Ease::OutQuad}})
                            .Swing("Head", {0, 0, 18}, {.cycles = 7});
    return Perform({.figure = tick,
                    .idle = Idle(tick).Throb("Torso", Vec3(0.05f), {.cycles = 2}),
                    .run = Walk(tick),
                    .strikes = {Bite(tick).Lasting(0.4f)},
                    .transformation = pounce});
}

AnimatorController Knight() {
    const Figure knight{.height = 9};
    return Perform({.figure = knight,
                    .run = Run(knight).Swing("Kettle", {7, 0, 0}, {.cycles = 2}),
                    .strikes = {Lunging(Swipe(knight), 3)}});
}

AnimatorController Scarecrow() {
    const Figure doll{.height = 9, .pace = 0.75f, .vigour = 1.4f};
    const Clip onItsPole = Clip(3)
                               .Hold("ArmR", {0, 0, 70})
                               .Hold("ArmL", {0, 0, -70})
                               .Swing("Torso", {0, 0, 8})
                               .Swing("Head", {0, 0, 16}, {.phase = -0.15f});
    return Perform({.figure = doll, .idle = onItsPole, .strikes = {Smash(doll).Lasting(0.9f)}});
}

AnimatorController Citizen() {
    const Figure citizen{.height = 5};
    return Perform({.figure = citizen, .run = Run(citizen).Hold("ArmR", {0, 0, 125}).Hold("ArmL", {0, 0, -125})});
}

AnimatorController Hen() {
    const Figure hen{.height = 6, .pace = 1.6f};
    // Still for the first half, 1.3 s, then two pecks at about 1.5 s and 1.8 s with a half rise to
    // 30 degrees between them.
    const Clip peck = Clip(2.6f).Turn(
        "Torso", {{0.5f, {}}, {0.58f, {55, 0, 0}}, {0.64f, {30, 0, 0}}, {0.7f, {55, 0, 0}}, {0.8f, {}}});
    // The wings are held out at 70 degrees and beat 45 either way, so they move between 25 and
    // 115.
    return Perform({.figure = hen,
                    .idle = Clip(peck).Swing("Head", {0, 25, 0}, {.cycles = 2}),
                    .run = Flap(Run(hen).Hold("ArmR", {0, 0, 70}).Hold("ArmL", {0, 0, -70}), "Arm", 45, 2)});
}

AnimatorController Bumble() {
    // The wing beat lasts 0.13 s, far shorter than the idle or the run, so it needs the layer of
    // its own that `always` gives it.
    return Perform({.idle = Clip(1.6f).Bob("Torso", {0, 0.3f, 0}).Swing("Torso", {0, 0, 6}, {.phase = 0.25f}),
                    .run = Clip(0.7f).Hold("Torso", {16, 0, 0}).Bob("Torso", {0, 0.4f, 0}),
                    .always = Flap(Clip(0.13f), "Wing", 35, 1)});
}

AnimatorController Pig() {
    const Figure pig{.height = 6, .legs = Legs::Four, .pace = 1.2f};
    return Perform({.figure = pig,
                    .idle = Idle(pig).Swing("Head", {5, 0, 0}, {.cycles = 9}),
                    .strikes = {Lunging(Bite(pig), 2.5f)}});
}

AnimatorController Zebra() {
    const Figure zebra{.height = 9, .legs = Legs::Four};
    return Perform({.figure = zebra, .strikes = {Smash(zebra)}, .always = Flap(Clip(0.7f), "Wing", 28, 1)});
}

AnimatorController Giraffe() {
    const Figure giraffe{.height = 10, .legs = Legs::Four, .pace = 0.7f, .vigour = 0.7f};
    Clip headbutt(0.7f);
    // The head and both necks get the same keys, so they strike as one. The weave in the `always`
    // layer goes on adding to the necks during the blow.
    for (const char* neck : {"Head", "NeckL", "NeckR"}) {
        headbutt.Turn(neck, {{0.3f, {-28, 0, 0}}, {kBlowLands, {78, 0, 0}, Ease::InQuad}, {1, {}}});
    }
    const Clip weave = Clip(2.2f).Swing("NeckL", {8, 14, 0}).Swing("NeckR", {-8, 14, 0}, {.phase = 0.3f});
    return Perform({.figure = giraffe, .strikes = {headbutt}, .always = weave});
}

AnimatorController Kangaroo() {
    const Figure boxer{.height = 9, .pace = 1.2f};
    const Keyframes<Vec3> push{{0.35f, {45, 0, 0}}, {0.85f, {-20, 0, 0}}, {1, {}}};
    // Holds the fists up at slightly different heights. It wraps the idle and the run but not the
    // punch, whose arms must be free to move.
    const auto guarded = [](Clip clip) { return clip.Hold("ArmR", {-70, 0, 0}).Hold("ArmL", {-55, 0, 0}); };
    return Perform({.figure = boxer,
                    .idle = guarded(Hop(0.7f, 0.3f)),
                    .run = guarded(Hop(0.55f, 2.6f).Turn("LegL", push).Turn("LegR", push).Hold("Torso", {18, 0, 0})),
                    .strikes = {Lunging(Punch(boxer), 3)},
                    .always = Clip(0.6f).Swing("FistR", {25, 0, 0}).Swing("FistL", {-25, 0, 0})});
}

}  // namespace rubble::content::moves
