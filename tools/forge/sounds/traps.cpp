// The sounds of the trap fair's machines.
#include "forge/sound/synth.h"

namespace rubble::forge::sound {
namespace {

// Builds the machine sounds, from single strikes to runs of several seconds, with one loop. Where
// an effect stands decides what it touches: inside a term it alters one layer, after a bracket the
// whole mix.
const Recipe kTraps([](Output& out) {
    const Signal slide = Noise(0.3).BandPass({1800, 7000}, 6).Shape({0, 0.6, 1});
    // The slide swells to full level at its end, and the impact enters at 0.28 s, 0.02 s before
    // the slide stops, so no gap opens between them.
    Save(out, "Chop", slide * 0.6 + (Thump(0.4, 80) + Ring(0.7, 1240, kMetal) * 0.5).Delayed(0.28));
    Save(out, "Ratchet", Ring(0.05, 900, kWood).Repeated(9, 0.08), 0.5);
    Save(out, "Twang",
         Saw(0.7, Curve{70, 130, 110}.Wobble(22, 0.12)).LowPass({2500, 300}).Decay() + Thump(0.3, 90).Delayed(0.16));
    Save(out, "Ding", Ring(1.2, 1568), 0.5);

    // The pitch climbs from 50, wavers between 210 and 250, then drops to 45. The noise added
    // below must also last 10 s to cover the whole run.
    const Signal motor = Saw(10, Curve{50, 210, 240, 225, 250, 230, 245, 235, 220, 45}.Wobble(9, 0.03));
    Save(out, "Whirr", (motor.LowPass(2200) + Noise(10).BandPass(1500, 1) * 0.3).Tremolo(24, 0.35).Fade(0.2, 0.8),
         0.75);
    const Signal pump = Saw(2.4, {55, 80, 120}).LowPass(600).Tremolo(14, 0.5) + Noise(2.4).HighPass(3500) * 0.2;
    Save(out, "Hydraulics", pump.Fade(0.1, 0.2), 0.8);

    Save(out, "Blizzard", Noise(2).BandPass({400, 1300, 700, 1600}, 7).Shape({0, 1, 1, 0}), 0.8);
    Save(out, "Icicles", Thump(0.25, 120) + Scatter(0.7, 22, 1800, 5200, kChime) * 0.8);

    // Only the saw pulses; the crackle is added after Tremolo and stays steady.
    const Signal buzz = Saw(kLoopSeconds, 100).Drive(6).Tremolo(13, 0.6) + Crackle(kLoopSeconds, 260).HighPass(1500);
    SaveLoop(out, "ArcLoop", buzz, 0.7);

    const Signal whistle =
        (Triangle(0.7, 587) + Triangle(0.7, 698) + Triangle(0.7, 880) + Noise(0.7).BandPass(2400) * 0.4);
    const Signal chuffs = Noise(0.12).BandPass(600, 1).Decay(0.01).Repeated(24, 0.14);
    // The chuffs enter at 0.4 s, under the last 0.3 s of the whistle, and carry on alone after it.
    Save(out, "SteamTrain", whistle.Fade(0.04, 0.15) * 0.4 + chuffs.Delayed(0.4));

    const Signal rush = Noise(6).BandPass({250, 700, 900, 700, 250}, 3).Tremolo({0.3, 1.2, 1.2, 0.3}, 0.85);
    Save(out, "Whirl", (rush + Crackle(6, 30).BandPass(2800, 8) * 0.4).Fade(0.6, 1), 0.8);
});

}  // namespace
}  // namespace rubble::forge::sound
