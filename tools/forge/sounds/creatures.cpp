// The creatures' voices. Each has one call, which the game plays higher for pain and lower for death.
#include "forge/sound/synth.h"

namespace rubble::forge::sound {
namespace {

constexpr double kLoudness = 0.8;

// The host voices are functions because kAnimals uses each twice, for the animal and for its
// hybrid; a change here alters both calls.
Signal Oinks() {
    const Signal grunt = Voice(0.16, {130, 190, 110}, "oi", {.size = 0.9, .rasp = 0.8}).Tremolo(45, 0.7);
    // Each grunt lasts 0.16 s, which leaves a gap of 0.04 s before the next.
    return grunt.Repeated(2, 0.2);
}

Signal Whinny() { return Voice(0.7, Curve{520, 900, 700, 380}.Wobble(14, 0.1), "ieea", {.size = 0.8, .rasp = 0.3}); }
Signal Hum() { return Voice(0.8, Curve{110, 150, 190, 140}.Wobble(4, 0.02), "uuou", {.size = 1.3}); }
Signal Chuckle() { return Voice(0.09, {330, 260}, "a", {.size = 0.8, .rasp = 0.4}).Repeated(3, 0.12); }

const Recipe kFighters([](Output& out) {
    const auto save = [&](std::string_view name, const Signal& call) { Save(out, name, call, kLoudness); };
    // The size deepens the vowels' resonances only; the low pitch comes from the curve.
    save("BruiserCall", Voice(0.6, {75, 115, 70}, "uaa", {.size = 1.5, .rasp = 0.7}).Drive(2));
    // The second syllable starts 0.04 s after the first ends, with a faint rising whistle over it.
    save("KnightCall", Voice(0.14, {170, 200}, "a") + Voice(0.3, {240, 290, 220}, "aa").Delayed(0.18) +
                           Sine(0.4, {1500, 2100}).Fade(0.15, 0.1).Delayed(0.15) * 0.12);
    save("DiggerCall", Voice(0.11, {210, 160}, "e", {.rasp = 0.6}).Repeated(3, 0.14));
    save("BoomtoadCall", Voice(0.2, {90, 130}, "ei", {.size = 1.2, .rasp = 0.5}).Tremolo(32, 1).Repeated(2, 0.24));
    // Only the voice is overdriven; the crackle is added afterwards and keeps its sharp ticks.
    save("CinderCall",
         Voice(0.9, {48, 72, 42}, "oau", {.size = 1.7, .rasp = 1}).Drive(5) + Crackle(0.9, 60).HighPass(1200) * 0.5);
    // The notes are about 523, 349, 698 and 262 Hz. Each lasts 0.07 s of a 0.08 s beat, so they
    // stay apart.
    save("ClankerCall",
         Tune({12, 5, 17, 0}, 0.08, [](double pitch) { return Square(0.07, pitch).LowPass(2500).Fade(0.005, 0.02); }));
    save("ScarecrowCall",
         Voice(0.55, Curve{190, 330, 210}.Wobble(7, 0.07), "uou") + Crackle(0.4, 700).BandPass(3500).Decay() * 0.3);
    // The second ring comes halfway through the 0.06 s period, so the two pitches alternate evenly
    // every 0.03 s.
    save("TickTockCall", (Ring(0.12, 1250, kMetal) + Ring(0.12, 1480, kMetal).Delayed(0.03)).Repeated(10, 0.06));
    save("ChatterboxCall", (Ring(0.04, 760, kWood) + Ring(0.04, 540, kWood).Delayed(0.04)).Repeated(7, 0.085));
    save("CrumbsCall", Triangle(0.3, Curve{140, 420}.Wobble(28, 0.2)).Decay() + Ring(0.6, 1760).Delayed(0.14) * 0.8);
    save("PricklesCall", Voice(0.6, Curve{260, 480, 520}.Wobble(9, 0.05), "uii", {.size = 0.85}));
    save("CitizenCall", Voice(0.13, {200, 230}, "e") + Voice(0.24, {280, 210}, "ou").Delayed(0.15));
});

const Recipe kAnimals([](Output& out) {
    const auto save = [&](std::string_view name, const Signal& call) { Save(out, name, call, kLoudness); };
    save("PigCall", Oinks());
    save("ZebraCall", Whinny());
    save("GiraffeCall", Hum());
    save("KangarooCall", Chuckle());
    save("HenCall", Voice(0.07, {430, 360}, "o", {.size = 0.7, .rasp = 0.4}).Repeated(2, 0.13) +
                        Voice(0.28, {480, 820, 700}, "oa", {.size = 0.7, .rasp = 0.4}).Delayed(0.28));
    save("BumbleCall", Saw(0.5, Curve{190, 250, 210, 300}.Wobble(24, 0.03)).BandPass(900, 1).Fade(0.06, 0.15));
    // Six short upward chirps, one every 0.055 s, over a band of noise that sinks from 5000 to
    // 2500 Hz.
    save("ParasiteCall", Sine(0.05, {1500, 2600}).Decay().Repeated(6, 0.055) +
                             Noise(0.4).BandPass({5000, 2500}, 4).Fade(0.1, 0.2) * 0.4);

    // A hybrid is its host, torn and with a growl beneath.
    const Signal growl = Voice(0.7, {60, 85, 50}, "oa", {.size = 1.5, .rasp = 1});
    const auto mutated = [&](const Signal& host) {
        // Host and growl are overdriven as one sum, so they distort each other. The echo comes
        // after, so its repeats do not add to the distortion.
        return (host.Tremolo(27, 0.6) + growl * 0.7).Drive(5).Echo(0.08, 0.3);
    };
    save("TuskmawCall", mutated(Oinks()));
    save("NightstripeCall", mutated(Whinny()));
    // A hum lasts 0.8 s and the next starts after 0.12 s, so three voices overlap.
    save("TripletCall", mutated(Hum().Repeated(3, 0.12)));
    save("WalloperCall", mutated(Chuckle()));
    // The single overtone makes the scattered pieces plain sine blips. The thump lands at 1.68 s,
    // just as the rising tone ends.
    Save(out, "Mutation",
         Sine(1.7, Curve{120, 200, 900}.Wobble(9, 0.25)).Fade(0.2, 0.1) + Scatter(1.6, 30, 250, 900, {1}) * 0.7 +
             Thump(0.3, 90).Delayed(1.68));
});

}  // namespace
}  // namespace rubble::forge::sound
