// Things being hit, breaking and blowing up.
#include <string>

#include "forge/sound/synth.h"

namespace rubble::forge::sound {
namespace {

/// The bright first instant of anything that breaks.
Signal Crack(double seconds, double pitch, int seed = 1) {
    // The band sweeps down by a factor of three, and the attack of half a millisecond keeps the
    // onset hard.
    return Noise(seconds, seed).BandPass({pitch * 1.5, pitch / 2}, 0.8).Decay(0.0005);
}

Signal Rubble(double seconds, int seed) {
    const Signal grit = Crackle(seconds, {700, 200, 30}, seed).BandPass({2000, 1100}, 0.8).Shape({1, 0.5, 0.2, 0});
    // The count is cut to a whole number: 0.6 s gives 15 pieces. They start within the first 80%
    // of the length, leaving time to ring out.
    return grit + Scatter(seconds * 0.8, static_cast<int>(seconds * 26), 220, 950, kWood, seed) * 0.55;
}

Signal Crumble(double seconds, double pitch, int seed) {
    const Signal dust = Noise(seconds, seed).LowPass({1400, 180}).Decay();
    // One seed drives all the random layers, so a new seed changes the whole take. The shared
    // overdrive fuses the layers into one sound.
    return (Crack(0.07, 1800, seed) + Thump(0.2, pitch) * 0.7 + dust * 0.7 + Rubble(seconds, seed) * 0.8).Drive(2);
}

Signal Blast(double seconds, double pitch, int seed) {
    // The overdrive follows the decay and so lifts the fading end, which makes the fire roar on
    // for longer.
    const Signal fire = Noise(seconds, seed).LowPass({5000, 700, 260, 140, 80}).Decay(0.004).Drive(4);
    const Signal debris = Rubble(seconds * 0.7, seed).Delayed(0.12);
    return (Crack(0.06, 2500, seed) * 0.6 + fire + Thump(seconds * 0.55, pitch) * 0.8 + debris * 0.2).Drive(1.5);
}

const Recipe kCrumbles([](Output& out) {
    for (int take = 1; take <= 3; ++take) {
        // Takes 1 to 3 last about 0.6, 0.7 and 0.8 s, with thumps at 103, 91 and 79 Hz: the later,
        // the heavier.
        Save(out, "Destruction" + std::to_string(take), Crumble(0.5 + 0.1 * take, 115 - 12 * take, take));
    }
    const Signal rumble = Noise(2.2).LowPass({260, 90}).Shape({0.5, 1, 0.6, 0.2, 0});
    // Three falls with different seeds start at 0, 0.3 and 0.7 s, and the rumble runs on beneath
    // them.
    const Signal falls =
        Crumble(1, 70, 4) + Crumble(1, 85, 5).Delayed(0.3) * 0.7 + Crumble(1.2, 60, 6).Delayed(0.7) * 0.6;
    Save(out, "Collapse", (rumble * 0.6 + falls).Reverb(0.9), 1.3);

    const Signal splinters = Crackle(0.3, {900, 60}).BandPass(1500, 1.5).Decay();
    Save(out, "WoodBreak",
         (Crack(0.05, 2200) + Ring(0.16, 170, kWood) + splinters + Scatter(0.4, 8, 250, 700, kWood) * 0.5).Drive(2));
});

const Recipe kImpacts([](Output& out) {
    Save(out, "Impact", Thump(0.16, 120) + Crack(0.07, 1100) * 0.8, 0.9);
    Save(out, "HeavyImpact", (Thump(0.5, 58) + Crack(0.2, 600) + Rubble(0.45, 7) * 0.3).Drive(2).Reverb(0.5), 1.3);
    Save(out, "WoodImpact", Ring(0.16, 230, kWood) + Crack(0.03, 1600) * 0.5, 0.8);
    // The two rings are at a ratio of about 1.43, so their overtones clash.
    Save(out, "MetalImpact", Ring(0.6, 410, kMetal) + Ring(0.4, 587, kMetal) * 0.5 + Crack(0.04, 3000), 0.8);
    Save(out, "Punch", (Thump(0.15, 105) + Crack(0.05, 1500, 2) * 1.2).Drive(3));
    Save(out, "Crash", (Thump(0.3, 75) + Crack(0.35, 1700) + Scatter(0.45, 12, 300, 1600, kMetal) * 0.8).Drive(3), 1.2);
    // The band's centre swings by 35% either way 38 times a second, which gives the wet gurgle.
    Save(out, "Squish",
         Noise(0.24).BandPass(Curve{500, 1700, 350}.Wobble(38, 0.35), 5).Decay(0.01) + Thump(0.1, 130) * 0.4, 0.8);
});

const Recipe kExplosions([](Output& out) {
    Save(out, "SmallExplosion", Blast(0.7, 80, 1).Reverb(0.5), 1.3);
    Save(out, "Explosion", Blast(1.5, 55, 2).Reverb(1), 1.7);
    // The second blast has its own seed and pitch, so it is heard as another explosion and not as
    // an echo. The loudness of 2 asks for a level of 0.4, which the peak limit in Write may hold
    // lower.
    Save(out, "BigExplosion", (Blast(3, 42, 3) + Blast(2, 50, 4).Delayed(0.22) * 0.5).Reverb(1.8, 0.35), 2);
});

}  // namespace
}  // namespace rubble::forge::sound
