// The attacks of the tower-defence heroes, and the calls of the vegetables that they fight.
#include "forge/sound/synth.h"

namespace rubble::forge::sound {
namespace {

// Builds two sets of one-shot sounds: attacks from tones, thumps and noise, and calls from Voice.
// Voice takes a length, a pitch curve, a string of vowels and options. Options left out of the
// braces keep their defaults, and C++ requires those given to stay in the order of their
// declaration.
const Recipe kHeroAttacks([](Output& out) {
    const Signal twang = Saw(0.18, Curve{330, 196}.Wobble(45, 0.04)).LowPass({2600, 500}).Decay();
    Save(out, "Hero1Attack", twang + Noise(0.14).BandPass({3600, 1800}).Shape({0, 1, 0}) * 0.4, 0.6);
    // The brackets let one delay move both the low thump and its noise, so they land together at
    // 0.06 s, halfway through the first thump.
    Save(out, "Hero2Attack",
         Thump(0.12, 190) * 0.6 + (Thump(0.35, 70) + Noise(0.4).LowPass({2200, 200}).Decay()).Delayed(0.06), 0.8);
    Save(out, "Hero3Attack",
         Square(0.11, {1900, 700}).Tremolo(90, 0.7).Decay() * 0.6 + Crackle(0.12, 500).HighPass(2000), 0.45);
    Save(out, "Hero4Attack",
         Thump(0.2, 110) + Ring(0.35, 410, kMetal) * 0.4 + Noise(0.3).BandPass({2800, 700}).Decay(0.02) * 0.6, 0.8);
    const Signal gust = Noise(0.5).BandPass({700, 3200, 1500}, 4).Shape({0, 1, 0.5, 0});
    Save(out, "Hero5Attack", gust + Scatter(0.5, 7, 2000, 3800, kChime) * 0.5, 0.6);
});

const Recipe kVegetableCalls([](Output& out) {
    Save(out, "RadishCall", Voice(0.2, {480, 680}, "ui", {.size = 0.65}), 0.55);
    Save(out, "ChilliCall", Voice(0.09, {620, 540}, "i", {.size = 0.6, .rasp = 0.4}).Repeated(3, 0.11), 0.55);
    // The 0.34 s interval exceeds the 0.3 s call, so the repeats stay separate. Reverb follows
    // Repeated and so covers the whole group.
    Save(out, "PumpkinCall", Voice(0.3, {92, 68}, "oa", {.size = 1.6, .rasp = 0.5}).Repeated(3, 0.34).Reverb(0.6));
    Save(out, "SpudCall", Voice(0.35, {120, 96}, "ou", {.size = 1.3, .rasp = 0.3}) + Ring(0.25, 520, kMetal) * 0.3,
         0.65);
    // Repeated binds before the 0.5 and the sum, so only the short sine is repeated, not the
    // voice.
    Save(out, "CobCall", Voice(0.22, {240, 320}, "ea") + Sine(0.04, {500, 1300}).Decay().Repeated(4, 0.07) * 0.5, 0.6);
});

}  // namespace

}  // namespace rubble::forge::sound
