/*
 * Builds the nine working machines at their sites and connects them to run buttons. An Add
 * function for a machine hangs zones, cues or triggers on its parts, writes a clip whose times are
 * fractions of its length, and hands that clip to a script or an animator. Clips reach their
 * targets by name, so a name in a clip must match the one given when the object was added. Seven
 * traps share one controller and button, the mace has its own pair, and the hammer runs without
 * either.
 */
#include "content/modes/traps/machines.h"

#include <string>

#include "content/kit/effects.h"
#include "content/kit/hud.h"
#include "content/modes/traps/machine_kit.h"
#include "content/sandbox/sandbox.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "modes/traps/catapult.h"
#include "modes/traps/damage_volumes.h"
#include "modes/traps/strike_zone.h"
#include "modes/traps/traps_controller.h"
#include "sandbox/world/curved_line.h"

namespace rubble::content {
namespace {

using namespace traps;

constexpr Color kFrost = Color::Hex(0xcdf4ff);
constexpr Color kElectric = Color::Hex(0x58d8ff);

/// Makes the smooth line of its object jagged, anew every frame.
class Lightning : public Component {
    void OnLateFrame() override {
        constexpr float kJag = 1.1f;
        std::vector<Vec3>& points = Get<LineRenderer>()->points;
        // The offset is added to the point as it stands, so the line must be laid out afresh for
        // each frame or it would drift. The first and last points are skipped to keep the arc
        // fixed at both ends, and the test i + 1 < size also ends the loop at once for an empty
        // line.
        for (std::size_t i = 1; i + 1 < points.size(); ++i) points[i] += random_.InsideUnitSphere() * kJag;
    }

    Random random_{1};
};

/// The same damage to whatever can be hurt.
Harm Wound(float damage) {
    constexpr float kLimbPower = 500;
    return {.bodyPart = Blow{kLimbPower, damage},
            .creature = damage,
            .player = damage,
            .vehicle = damage,
            .barrel = damage};
}

void AddGuillotine(Object& parent) {
    const Machine machine(parent, sites::kGuillotine);
    machine.MakeRam("Blade");
    machine.AddZone("Blade", "Edge", kUp * 0.5f,
                    {.size = {11, 4, 2.5f}, .period = 0.05f, .harm = Wound(120), .cut = {1.5f, 5}, .teeth = 5});
    machine.AddCue("Machine", "Slide", "Chop");
    machine.AddCue("Machine", "Winch", "Ratchet");
    AddHitSparks(machine["Machine"].AddChild("Sparks", kUp), {.scale = 3, .waits = true});

    const Vec3 down = kUp * -14.5f;
    Clip chop(GilControllerScript::kRearmTime);
    // Falls in the first 0.15 of the clip, lies until 0.45 and is wound up by 0.95. The strike
    // below ends at 0.25, after the landing but before the rise, so the way up does not cut.
    chop.Move("Blade", {{0.15f, down, Ease::InQuad}, {0.45f, down}, {0.95f, {}}});
    StrikeDuring(chop, "Edge", 0.02f, 0.25f);
    Cue(chop, {{0, "Slide"}, {0.15f, "Sparks"}, {0.5f, "Winch"}});
    machine.Animate<GilControllerScript>(chop);
}

void AddCatapult(Object& parent) {
    const Machine machine(parent, sites::kCatapult, {"Arm"});
    Object& spoon = machine["Spoon"];
    spoon.Add<BoxCollider>(Vec3(9, 5, 9), kUp * 2.5f).SetTrigger(true);
    AddDustPuff(machine.AddCue("Machine", "Release", "Twang"), {.scale = 2.5f, .waits = true});
    machine.AddCue("Machine", "Winch", "Ratchet");

    // The load leaves along the spoon's up, so the arm is all but upright by then, and throws flat.
    const Vec3 upright{-88, 0, 0};
    Clip swing(0.8f), windBack(0.8f);
    // Reaches -88 degrees at 0.2, which is 0.16 s into the 0.8 s clip, sags to about -77 and
    // bounces upright again. It ends upright rather than at rest; the way down belongs to the
    // re-arm.
    swing.Turn(
        "Arm",
        {{0.2f, upright, Ease::InQuad}, {0.3f, upright}, {0.5f, upright * 0.88f}, {1, upright, Ease::OutBounce}});
    Cue(swing, {{0, "Release"}});
    // The re-arm clip holds no movement. Its 0.8 s become the fade in which the arm sinks back, so
    // changing its length changes the winding speed.
    Cue(windBack, {{0, "Winch"}});
    machine.Animate<CatScript>(swing, triggers::kThrow, windBack)._object_holder = spoon.Add<CatObjectHolderScript>();
}

void AddMixer(Object& parent) {
    const Machine machine(parent, sites::kMixer, {"Bowl"});
    machine.AddCue("Machine", "Motor", "Whirr");
    // Hangs on the machine and not on the moving blades, so the volume neither sinks nor spins
    // with them.
    Object& blades = machine["Machine"].AddChild("BladeVolume", kUp);
    blades.Add<SphereCollider>(6.5f).SetTrigger(true);

    const Vec3 lowered = kUp * -6.2f;
    Clip whirl(MixerController::kRearmTime);
    whirl.Move("Blades", {{0.04f, lowered}, {0.93f, lowered}, {1, {}}});
    // The keys are 1, 17 and 18 whole turns, so the blades end facing as they began. The speeds
    // also meet at the joins: the middle runs at 5760 / 0.8 = 7200 degrees per clip length, and
    // the quadratic eases on either side average 3600 and peak at twice that.
    whirl.Turn(
        "Blades",
        {{0.1f, kUp * 360.0f, Ease::InQuad}, {0.9f, kUp * 6120.0f, Ease::Linear}, {1, kUp * 6480.0f, Ease::OutQuad}});
    whirl.Bob("Machine", {0.06f, 0, 0.04f}, {.cycles = 130});
    // The blades' own trigger sees to the player, vehicles, nextbots and limbs. This minces the rest, and swirls it.
    machine.AddZone("Blades", "Tip", {3.5f, 1.5f, 0},
                    {.size = {6, 4, 7},
                     .period = 0.14f,
                     .harm = {.nextbot = 0, .creature = 16, .barrel = 12},
                     .cut = {1.2f, 6},
                     .toss = {-4, 5, -9}});
    Cue(whirl, {{0, "Motor"}});
    StrikeDuring(whirl, "Tip", 0.04f, 0.93f);
    machine.Animate<MixerController>(whirl).blades_script = blades.Add<MixerBladeScript>();
}

void AddFreezer(Object& parent) {
    struct Ring {
        std::string spikes;
        float at;
        float width;
    };
    const Machine machine(parent, sites::kFreezer);
    machine.AddCue("Breath", "Gale", "Blizzard")
        .SetLocalEulerAngles({148, 0, 0})
        .Add<ParticleSystem>(ParticleSettings{.look = ParticleLook::Lump,
                                              .rate = 110,
                                              .duration = 1.5f,
                                              .playOnEnable = false,
                                              .angle = 18,
                                              .life = {0.9f, 1.3f},
                                              .speed = {20, 28},
                                              .size = {0.4f, 1.5f},
                                              .drag = 0.6f,
                                              .startColor = kFrost});
    AddSplash(machine.AddCue("Machine", "Shards", "Icicles"), {.scale = 2.5f, .color = kFrost, .waits = true});

    Clip freeze(IceTrapController::kRearmTime);
    freeze.Turn("Snowhead", {{0.04f, {-14, 0, 0}}, {0.08f, {10, 0, 0}}, {0.26f, {10, 0, 0}}, {0.34f, {}}});
    Cue(freeze, {{0.05f, "Gale"}});
    const Vec3 risen = kUp * 10.5f;
    for (const Ring& ring : {Ring{"InnerSpikes", 0.26f, 6}, {"MiddleSpikes", 0.34f, 11}, {"OuterSpikes", 0.42f, 15}}) {
        machine.AddZone(
            "Machine", ring.spikes + "Zone", kUp * 3.0f,
            {.size = {ring.width, 6, ring.width}, .period = 1, .harm = Wound(45), .cut = {4, 8}, .toss = kUp * 24.0f});
        // The first key pins the ring down until its turn; without it the spikes would creep up
        // from the start of the clip. The outer ring, for one, starts at 0.42, stands by 0.445,
        // stays up until 0.8 and is down at 0.98.
        freeze.Move(ring.spikes, {{ring.at, {}}, {ring.at + 0.025f, risen, Ease::OutBack}, {0.8f, risen}, {0.98f, {}}});
        Cue(freeze, {{ring.at, "Shards"}});
        StrikeDuring(freeze, ring.spikes + "Zone", ring.at, ring.at + 0.02f);
    }
    machine.Animate<IceTrapController>(freeze);
}

void AddZapper(Object& parent) {
    const Machine machine(parent, sites::kZapper);
    Object& cutter =
        machine.AddZone("ArcEnd", "Cutter", {}, {.size = Vec3(5), .harm = Wound(14), .cut = {2, 7}, .toss = kUp * 5.0f})
            .object();
    // The zone is set to strike from the outset and its object is switched off instead, so the
    // clip needs no StrikeDuring. The script receives the object below, and with it the switch.
    cutter.SetActive(false).Get<StrikeZone>()->isStriking = true;
    AddSizzle(cutter, {.scale = 3, .color = kElectric});
    AddPlayingSound(cutter, "ArcLoop", {.loop = true, .minDistance = 25, .maxDistance = 130});

    Object& bolt = machine["Terminal"].AddChild("Bolt");
    lineBetweenObjects& arc = machine.trap.Add<lineBetweenObjects>();
    arc.lineRendererComponent = AddBeam(bolt, {.scale = 2, .color = kElectric});
    arc.startedPoint = bolt;
    bolt.Add<Lightning>();

    Clip sweep(TeslaTrapScript::kRearmTime);
    // Whole cycles bring the arc back to where it began. With 5 one way and 3 the other, it weaves
    // over the floor instead of retracing one ellipse.
    sweep.Bob("ArcEnd", kRight * 6.0f, {.cycles = 5}).Bob("ArcEnd", kForward * 5.0f, {.cycles = 3});
    TeslaTrapScript& script = machine.Animate<TeslaTrapScript>(sweep);
    script._tesla_sphere = machine["ArcEnd"];
    script.cuttingObject = cutter;
}

/// Returns the jaw's half of the pit, which travels with it: the two overlap once the jaws are near each other.
PitPressPartScript& AddJaw(const Machine& machine, Clip& squeeze, const std::string& side, float inwards) {
    const std::string jaw = side + "Jaw";
    // `inwards` is 1 on the left and -1 on the right, and mirrors the layout. The left box is
    // centred at -1.25 and 2.5 wide, so it spans -2.5 to 0 and its pressing face lies on the jaw's
    // origin.
    machine[jaw].Add<BoxCollider>(Vec3(2.5f, 8.5f, 12), Vec3(-1.25f * inwards, 2.75f, 0));
    machine[jaw].Add<Body>().SetKinematic(true);
    // Reaches 4 past the jaw's face: 11 wide around -1.5 gives -7 to 4 on the left. The two halves
    // therefore overlap once the faces are less than 8 apart.
    Object& half = machine[jaw].AddChild(side + "Half", {-1.5f * inwards, 2, 0});
    half.Add<BoxCollider>(Vec3(11, 7, 12)).SetTrigger(true);
    AddPoof(machine[side + "Stack"], {.waits = true});

    const Vec3 shut = kRight * (6.4f * inwards);
    // Presses twice: shut at 0.3, eased back to 60 percent, and shut again at 0.56. The slam cues
    // in AddCrusher use the same two times and must move with these keys.
    squeeze.Move(jaw, {{0.3f, shut, Ease::InQuad},
                       {0.42f, shut},
                       {0.52f, shut * 0.6f},
                       {0.56f, shut, Ease::InQuad},
                       {0.7f, shut},
                       {0.98f, {}}});
    for (const float at : {0.0f, 0.3f, 0.56f}) Cue(squeeze, {{at, side + "Stack"}});
    return half.Add<PitPressPartScript>();
}

void AddCrusher(Object& parent) {
    /// In voxels: from the middle of the pit to its ends.
    constexpr float kBite = 26;
    const Machine machine(parent, sites::kCrusher);
    machine.AddCue("Machine", "Pump", "Hydraulics");
    AddDustPuff(machine.AddCue("Machine", "Slam", "Crash", kUp * 5.0f), {.scale = 2.5f, .waits = true});

    Clip squeeze(PitPressScript::kRearmTime);
    Cue(squeeze, {{0, "Pump"}, {0.3f, "Slam"}, {0.56f, "Slam"}, {0.7f, "Pump"}});
    // Both jaws write their movement into the clip, so they come before Animate, which takes a
    // copy of it.
    PitPressPartScript& left = AddJaw(machine, squeeze, "Left", 1);
    PitPressPartScript& right = AddJaw(machine, squeeze, "Right", -1);
    PitPressScript& script = machine.Animate<PitPressScript>(squeeze, triggers::kPress);
    script.left_part = left;
    script.right_part = right;
    script.overrideMax = kBite;
}

void AddExpress(Object& parent) {
    const Machine machine(parent, sites::kExpress);
    machine.MakeRam("Engine");
    machine.AddZone("Engine", "Cowcatcher", {-3, 5, 0},
                    {.size = {7, 10, 9}, .period = 0.04f, .harm = Wound(45), .cut = {8, 10}, .toss = {-62, 26, 0}});
    AddSmoke(machine["Funnel"], {.scale = 1.4f, .color = kWhite});
    machine.AddCue("Engine", "Whistle", "SteamTrain");

    Clip run(TrainTrapScript::kRearmTime);
    run.Move(
        "Engine",
        {{0.08f, kRight}, {0.3f, kRight * -40.0f, Ease::InQuad}, {0.54f, kRight * -89.0f, Ease::OutQuad}, {0.98f, {}}});
    Cue(run, {{0, "Whistle"}});
    // Over before the engine stops at 0.54, so the long roll back to the start does not strike.
    StrikeDuring(run, "Cowcatcher", 0.08f, 0.5f);
    machine.Animate<TrainTrapScript>(run);
}

MaceScript& AddMace(Object& parent) {
    const Machine machine(parent, sites::kMace);
    machine.AddZone("Ball", "Spikes", {},
                    {.size = Vec3(9), .period = 0.06f, .harm = Wound(25), .cut = {6, 9}, .toss = {18, 18, -32}});
    machine.AddCue("Machine", "Rush", "Whirl");

    const Vec3 flying{0, 0, 14};
    Clip whirl(6);
    whirl.Turn("Jib", {{1, kUp * 1440.0f}}).Turn("Chain", {{0.3f, flying}, {0.7f, flying}, {1, {}}});
    // Animate does this for the other triggered machines; the mace builds its own animator and has
    // to ask for it.
    WorkDesk(whirl);
    Cue(whirl, {{0, "Rush"}});
    StrikeDuring(whirl, "Spikes", 0.05f, 0.92f);
    MaceScript& script = machine.trap.Add<MaceScript>();
    // A press while it turns waits for the end of the ride.
    script.anim = machine.trap.Add<Animator>(
        AnimatorController()
            .AddState("Whirl", whirl, AnimatorController::Ending::Leave, kAtOnce)
            .AddTransition({.from = "Rest", .to = "Whirl", .when = triggers::kRotate, .fade = 0}));
    return script;
}

void AddHammer(Object& parent) {
    const Machine machine(parent, sites::kHammer);
    Object& face = machine["Mallet"].AddChild("Face", kUp * -3.0f);
    face.Add<BoxCollider>(Vec3(7, 5, 7)).SetTrigger(true);
    face.Add<tictachammerscript>();
    machine.AddZone("Machine", "Anvil", kUp * 2.0f, {.size = {7, 4, 7}, .period = 1, .toss = {-7, 18, 3}});
    AddDustPuff(machine.AddCue("Machine", "Thud", "HeavyImpact"), {.scale = 3, .waits = true});
    AddStarBurst(machine.AddCue("Bell", "Prize", "Ding"), {.scale = 2, .waits = true});

    const Vec3 raised{0, 0, -70};
    Clip swing(5);
    // Winds back from -70 to -91 degrees before the blow lands at 0.66, which is 3.3 s into the
    // clip. The puck, the thud and the punching window are timed around that moment, and the anvil
    // tosses at 0.72, as the handle starts to lift.
    swing.Turn(
        "Handle",
        {{0, raised}, {0.45f, raised}, {0.6f, raised * 1.3f}, {0.66f, {}, Ease::InCubic}, {0.72f, {}}, {1, raised}});
    swing.Move("Puck", {{0.66f, {}}, {0.76f, kUp * 24.0f, Ease::OutQuad}, {0.96f, {}, Ease::OutBounce}});
    swing.Field("Face", &tictachammerscript::isPunching, {{0.64f, true}, {0.72f, false}});
    Cue(swing, {{0.66f, "Thud"}, {0.76f, "Prize"}});
    StrikeDuring(swing, "Anvil", 0.72f, 0.74f);
    WorkDesk(swing);
    // The swing is itself the rest state, so the hammer needs no trigger and no button.
    machine.trap.Add<Animator>(AnimatorController().Rest(swing, kAtOnce));
}

/// Returns the button that shows near the children of `traps`.
Button& AddRunButton(const Sandbox& sandbox, Object& traps, std::string name) {
    const ButtonLook look{"RUN", Icon::Play, theme::kGreen};
    Button& button = WithKey(Key::E, AddButton(sandbox.hud.promptRow, std::move(name), Sized(Hud::kPromptSize), look));
    TrapsController& controller = traps.Add<TrapsController>();
    controller.Player = sandbox.player;
    controller.RunButton = button.object().SetActive(false);
    return button;
}

}  // namespace

void AddMachines(const Sandbox& sandbox) {
    Object& traps = sandbox.scenery.AddChild("Traps");
    // Positions come from the sites, not from this order. The list needs one signature throughout,
    // so AddMace, which returns its script, cannot join it.
    for (const auto add : {AddCatapult, AddGuillotine, AddMixer, AddFreezer, AddCrusher, AddZapper, AddExpress})
        add(traps);
    Button& run = AddRunButton(sandbox, traps, "RunTrap");
    run.onClick.Add(traps.Get<TrapsController>(), &TrapsController::RunCurTrap);

    // A controller cannot run a mace, but it can show the button that does.
    Object& rides = sandbox.scenery.AddChild("Rides");
    AddRunButton(sandbox, rides, "RunMace").onClick.Add(AddMace(rides), &MaceScript::TurnOn);
    AddHammer(sandbox.scenery);
}

void AddMachineLikenesses(Object& parent) {
    using namespace sites;
    // A machine added to AddMachines needs its site here too, or the poster lacks it.
    for (const MachineSite& site :
         {kGuillotine, kMixer, kFreezer, kCatapult, kCrusher, kZapper, kExpress, kMace, kHammer}) {
        AddMachineModels(parent, site);
    }
}

}  // namespace rubble::content
