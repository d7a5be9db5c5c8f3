// The sounds of the gravity gun, portals, boosters, balloons and the syringe.
#include "forge/sound/synth.h"

namespace rubble::forge::sound {
namespace {

// Layers tones, noise and thumps into one-shot sounds, plus one loop that goes through SaveLoop
// instead of Save. Parts that follow one another are summed with Delayed, so their timing rests on
// the lengths of the parts before them.
const Recipe kTools([](Output& out) {
    const Signal rise = Triangle(0.22, Curve{260, 1040}.Wobble(32, 0.06)).Shape({0.2, 1, 0.6, 0});
    Save(out, "Conjure", rise + Thump(0.2, 110).Delayed(0.14) + Ring(0.4, 1318).Delayed(0.16) * 0.4, 0.75);

    // The three layers sit near 1:2:3 in pitch and share kLoopSeconds, so none stops before the
    // loop does.
    const Signal hum = Triangle(kLoopSeconds, 82) + Sine(kLoopSeconds, 165) * 0.6 + Saw(kLoopSeconds, 247) * 0.15;
    SaveLoop(out, "MagnetLoop", hum.LowPass(900).Tremolo(6, 0.35), 0.4);

    const Signal bloom = Sine(0.45, Curve{180, 720, 540}.Wobble(18, 0.08)) + Noise(0.45).BandPass({400, 3000}, 4) * 0.4;
    // Echo comes after Shape, so the envelope does not cut off the repeats.
    Save(out, "PortalOpen", bloom.Shape({0, 1, 0.5, 0}).Echo(0.09, 0.3), 0.75);

    const Signal jet = Noise(0.16).BandPass({2600, 5200}, 3).Shape({0, 1, 0.5, 0});
    Save(out, "Squirt", jet * 0.6 + Sine(0.09, {380, 900}).Decay().Delayed(0.08), 0.55);

    const Signal breath = Noise(0.4).BandPass({900, 2400}, 2).Shape({0, 1, 0.8, 0});
    const Signal squeak = Saw(0.14, Curve{700, 1250}.Wobble(40, 0.04)).LowPass(2600).Fade(0.02, 0.05);
    // The squeak runs from 0.3 to 0.44 s, starting under the end of the 0.4 s breath and
    // outlasting it slightly.
    Save(out, "Inflate", breath + squeak.Delayed(0.3) * 0.5, 0.55);

    Save(out, "Clamp", Thump(0.14, 150) + Ring(0.16, 620, kMetal).Delayed(0.04) * 0.5, 0.7);
});

}  // namespace
}  // namespace rubble::forge::sound
