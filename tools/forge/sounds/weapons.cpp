// Shots, swings and beams.
#include "forge/sound/synth.h"

namespace rubble::forge::sound {
namespace {

// Builds shots, reloads, beams and swings, with Gunshot and Latch as shared parts for the guns.
// Gunshot derives everything from three numbers: at 0.22 s and brightness 8000 the filter falls
// through 1600 to about 667, the thump lasts 0.132 s and the reverb is given 0.44 s. Drive acts on
// noise and thump together, and before Reverb, so the tail itself is not driven.
Signal Gunshot(double seconds, double pitch, double brightness) {
    const Signal muzzle = Noise(seconds).LowPass({brightness, brightness / 5, brightness / 12}).Decay(0.0005);
    return (muzzle + Thump(seconds * 0.6, pitch) * 0.7).Drive(3.5).Reverb(seconds * 2, 0.18);
}

// The noise band sits an octave above the ring, so one pitch tunes both: Latch(900) centres its
// noise on 1800.
Signal Latch(double pitch) { return Ring(0.06, pitch, kMetal) * 0.5 + Noise(0.03).BandPass(pitch * 2).Decay(); }

const Recipe kGuns([](Output& out) {
    Save(out, "Shot", Gunshot(0.22, 140, 8000));
    Save(out, "HeavyShot", Gunshot(0.45, 90, 6000), 1.3);
    Save(out, "Cannon", Gunshot(0.8, 55, 3000), 1.6);
    Save(out, "Reload",
         Latch(900) + Noise(0.12).BandPass({1200, 2400}).Shape({0, 0.25, 0}).Delayed(0.05) + Latch(1300).Delayed(0.19),
         0.5);
    const Signal slide = Noise(0.14).BandPass({1200, 2400}).Shape({0, 0.25, 0});
    // Nested delays add up: the first latch sounds at 0.3 s and its slide at 0.34 s, the second
    // latch at 1.2 s, the last slide at 1.42 s and the closing latch at 1.42 + 0.18 = 1.6 s.
    Save(out, "ChangeMagazine",
         (Latch(800) + slide.Delayed(0.04)).Delayed(0.3) + (Latch(650) + Thump(0.08, 180) * 0.4).Delayed(1.2) +
             (slide + Latch(1300).Delayed(0.18)).Delayed(1.42),
         0.5);
    Save(out, "RocketLaunch", Thump(0.25, 85) + Noise(1).BandPass({500, 2200, 1300, 700}, 1).Decay(0.07).Drive(2), 1.1);
});

const Recipe kEnergy([](Output& out) {
    const Signal bolt = Saw(0.24, {2200, 600, 220}) + Square(0.24, {1480, 420, 160}) * 0.5;
    Save(out, "Laser", bolt.LowPass({7000, 1200}, 2).Decay().Echo(0.07, 0.25), 0.75);
    Save(out, "Zap",
         (Saw(0.3, Curve{140, 90}.Wobble(47, 0.4)) * 0.6 + Crackle(0.3, 900)).HighPass(500).Drive(4).Decay(), 0.75);
    // Saws at 110 and 111 Hz drift in and out of step once a second, which keeps the held tone
    // moving.
    const Signal beam =
        Saw(kLoopSeconds, 110) + Saw(kLoopSeconds, 111) + Sine(kLoopSeconds, Curve(880).Wobble(9, 0.02)) * 0.4;
    SaveLoop(out, "NibbleLoop", Crackle(kLoopSeconds, 260).BandPass(Curve(2600).Wobble(7, 0.35), 3), 0.45);
    SaveLoop(out, "BeamLoop", beam.LowPass(Curve(1800).Wobble(4, 0.3), 3), 0.55);
});

const Recipe kSwings([](Output& out) {
    // The level peaks at the third of six points, after a soft lead-in, whereas Swish peaks at its
    // second point and so strikes sooner.
    Save(out, "Whoosh", Noise(0.36).BandPass({300, 1500, 400}, 2.5).Shape({0, 0.3, 1, 0.35, 0.08, 0}), 0.6);
    Save(out, "Swish", Noise(0.18, 2).BandPass({900, 3600, 1400}, 3).Shape({0, 1, 0.3, 0}), 0.5);
});

}  // namespace
}  // namespace rubble::forge::sound
