// Moving about, placing things, cries, and the steady sounds of machines and weather.
#include <string>

#include "forge/sound/synth.h"

namespace rubble::forge::sound {
namespace {

// `take` seeds the noise and also moves the pitches: the thump goes from 109 Hz at take 1 to 136
// at take 4.
Signal Footstep(int take) {
    const Signal scuff = Crackle(0.1, 1500, take).BandPass(1100 + 170 * take, 1).Decay(0.008);
    return Thump(0.08, 100 + 9 * take) + Noise(0.06, take).LowPass(700).Decay() * 0.7 + scuff.Delayed(0.015) * 0.45;
}

const Recipe kSteps([](Output& out) {
    constexpr int kTakes = 4;
    constexpr double kStride = 0.34;
    // The lead-in is what a loop's end is blended with, so no step falls in it.
    constexpr double kLeadIn = 0.25;
    // 1.61 s long. SaveLoop takes 0.25 s off the end, which leaves 1.36 s, exactly four strides.
    Signal walk(kLeadIn + kTakes * kStride);
    for (int take = 1; take <= kTakes; ++take) {
        Save(out, "Footstep" + std::to_string(take), Footstep(take), 0.4);
        walk = walk + Footstep(take).Delayed((take - 1) * kStride);
    }
    // The extra first step starts at 1.36 s, where the blended end begins. It lines up with the
    // same step at the loop's start, so the cross-fade joins two like sounds.
    SaveLoop(out, "FootstepsLoop", walk + Footstep(1).Delayed(kTakes * kStride), 0.4);
    Save(out, "Jump", Triangle(0.16, {190, 430}).Fade(0.01, 0.1) + Footstep(2) * 0.6, 0.45);
});

const Recipe kPlacing([](Output& out) {
    Save(out, "Pop", Sine(0.09, {280, 900, 1250}).Decay() + Noise(0.01).BandPass(2000).Decay() * 0.3, 0.7);
    Save(out, "Place", Ring(0.1, 330, kWood) + Thump(0.09, 150) * 0.7 + Ring(0.05, 880, kWood).Delayed(0.035) * 0.4,
         0.7);
    const Signal shimmer = Sine(0.5, Curve{220, 1500}.Wobble(22, 0.12)) + Noise(0.5).BandPass({500, 6000}, 5) * 0.5;
    // The shape starts and ends at 0, and the echo comes after it so that its repeats can ring on.
    Save(out, "Warp", shimmer.Shape({0, 1, 0.7, 0}).Echo(0.09, 0.35), 0.7);
    // The pitch is so low that single pulses stand out, each ringing in the narrow band like a
    // catch of the hinge.
    const Signal creak = Saw(0.35, Curve{38, 70, 52}.Wobble(11, 0.15)).BandPass({700, 1100}, 9).Fade(0.05, 0.1);
    // A metal click, the creak from 0.04 to 0.39 s, then a wooden knock as it ends.
    Save(out, "Door", Ring(0.05, 1100, kMetal) * 0.5 + creak.Delayed(0.04) * 0.6 + Ring(0.18, 140, kWood).Delayed(0.38),
         0.7);
    Save(out, "Splash",
         Noise(0.7).BandPass({700, 2800, 1800}, 0.8).Decay(0.03) + Scatter(0.5, 14, 500, 1500, {1}) * 0.4, 0.8);
});

const Recipe kCries([](Output& out) {
    Save(out, "Hurt", Voice(0.24, {210, 240, 150}, "ou"), 0.8);
    Save(out, "Death", Voice(0.75, Curve{260, 230, 160, 85}.Wobble(8, 0.03), "aaou", {.rasp = 0.25}), 0.8);
    // The reverb follows the overdrive, so the tail itself is not distorted.
    Save(out, "Roar", Voice(1.4, {60, 105, 95, 50}, "oaao", {.size = 1.5, .rasp = 1}).Drive(4).Reverb(0.9), 1.3);
});

const Recipe kMachines([](Output& out) {
    // In the two seconds that are kept, 56, 28 and 14 Hz all complete whole cycles, so the parts
    // are in step where the loop wraps. Other rates here should do the same.
    const Signal pistons =
        Saw(kLoopSeconds, 56) + Square(kLoopSeconds, 28) * 0.5 + Noise(kLoopSeconds).Tremolo(56, 1) * 0.6;
    SaveLoop(out, "EngineLoop", pistons.LowPass(620, 1.5).Tremolo(14, 0.3).Drive(2), 0.6);
    const Signal starter = Saw(0.4, {150, 190}).Tremolo(13, 0.9).BandPass(700, 1).Fade(0.02, 0.1);
    // The pitch settles towards 56 Hz, the main pitch of EngineLoop, so that the start leads into
    // it.
    const Signal catching = Saw(0.7, {40, 110, 70, 56}).LowPass(700, 1.5).Drive(2).Fade(0.05, 0.4);
    Save(out, "EngineStart", starter + catching.Delayed(0.25), 0.7);
    const Signal blades = Noise(kLoopSeconds).LowPass(650) + Saw(kLoopSeconds, 60).LowPass(260) * 0.5;
    // Two tremolos in step multiply, which narrows each beat. The faint whine is added outside
    // them and stays steady.
    SaveLoop(out, "RotorLoop", blades.Tremolo(12, 1).Tremolo(12, 0.7) + Sine(kLoopSeconds, 1320) * 0.012, 0.7);
    // The second noise has another seed; with the same one, both bands would be cut from identical
    // samples.
    const Signal exhaust = Noise(kLoopSeconds).LowPass(450) + Noise(kLoopSeconds, 2).BandPass(1900, 1) * 0.45;
    SaveLoop(out, "JetLoop", exhaust + Sine(kLoopSeconds, 2400) * 0.02, 0.65);
    const Signal bit = Saw(kLoopSeconds, Curve(190).Wobble(7, 0.02)) + Crackle(kLoopSeconds, 900);
    SaveLoop(out, "DrillLoop", bit.BandPass(1300, 1).Tremolo(32, 0.5).Drive(2), 0.55);
});

const Recipe kWeather([](Output& out) {
    // The cutoff drifts between 294 and 546 Hz, six full swings in the two seconds kept.
    const Signal flames = Noise(kLoopSeconds).LowPass(Curve(420).Wobble(3, 0.3));
    SaveLoop(out, "FireLoop", flames + Crackle(kLoopSeconds, 35).HighPass(1400) * 0.8, 0.55);
    // Seeds 3 and 4 keep the foam's noise and the low roar independent of each other.
    const Signal foam = Noise(kLoopSeconds, 3).BandPass(1700, 0.6) + Crackle(kLoopSeconds, 260).BandPass(900, 4) * 0.5;
    SaveLoop(out, "RapidsLoop", foam.Tremolo(3, 0.15) + Noise(kLoopSeconds, 4).LowPass(380) * 0.8, 0.6);
});

}  // namespace
}  // namespace rubble::forge::sound
