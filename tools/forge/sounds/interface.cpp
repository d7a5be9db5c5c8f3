// The sounds of screens and rewards. The tunes share the key of C, so that they agree when they overlap.
#include "forge/sound/synth.h"

namespace rubble::forge::sound {
namespace {

// Mixes short tones and noise into signals and passes them to Save by name, inside functions given
// to two Recipes. Tune plays a list of notes on an instrument whose only parameter is the pitch.
// Chime, Blip and Toot therefore fix their own length, and the lambdas held and slow do the same
// for Brass.
Signal Chime(double pitch) { return Ring(0.5, pitch); }
Signal Blip(double pitch) { return Triangle(0.14, pitch).Decay(0.004); }
Signal Brass(double seconds, const Curve& pitch) {
    return Saw(seconds, pitch).LowPass({900, 3200, 2000, 1100}, 1.2).Fade(0.015, seconds / 2);
}
Signal Toot(double pitch) { return Brass(0.16, pitch); }

const Recipe kControls([](Output& out) {
    Save(out, "Click", Sine(0.06, {1100, 620}).Decay() + Noise(0.012).BandPass(3200).Decay() * 0.3, 0.4);
    Save(out, "Tick", Ring(0.04, 1500, kWood), 0.25);
    Save(out, "Close", Tune({19, 12}, 0.06, Blip) + Noise(0.16).BandPass({3500, 900}).Shape({0, 1, 0}) * 0.15, 0.45);
    // The two squares lie 9 Hz apart at the start and 8 Hz at the end, so they beat roughly
    // against each other.
    Save(out, "Deny",
         (Square(0.11, {165, 150}) + Square(0.11, {174, 158})).LowPass(1100).Fade(0.005, 0.03).Repeated(2, 0.14), 0.55);
    Save(out, "Beep", Sine(0.12, 1046).Fade(0.004, 0.03), 0.55);
});

const Recipe kRewards([](Output& out) {
    Save(out, "Coin", Tune({28, 31, 36}, 0.045, Chime), 0.6);
    Save(out, "Pickup", Sine(0.16, {420, 700, 1400}).Fade(0.005, 0.08) + Chime(1568).Delayed(0.1) * 0.5, 0.6);
    Save(out, "Upgrade", Tune({12, 16, 19, 24, 28, 31}, 0.055, Chime).Reverb(0.7), 0.7);

    const auto held = [](double pitch) { return Brass(0.9, Curve(pitch).Wobble(6, 0.006)); };
    const Signal finale = Tune({0, 7, 12, 16}, 0.01, held) + Tune({24, 28, 31, 36}, 0.07, Chime) * 0.4;
    // The last Toot starts at 3 * 0.13 = 0.39 s and lasts 0.16 s, so the run ends at 0.55 s, just
    // as the finale enters. Change the step or Toot's length and this delay must follow.
    Save(out, "Win", (Tune({4, 7, 9, 11}, 0.13, Toot) * 0.7 + finale.Delayed(0.55)).Reverb(1), 0.9);

    const Signal sag = Brass(0.9, Curve{131, 131, 123, 104}.Wobble(5, 0.015));
    const auto slow = [](double pitch) { return Brass(0.28, pitch); };
    // Three steps of 0.26 s make 0.78 s, so sag enters as the fourth note, 0.02 s before the last
    // slow note ends.
    Save(out, "Lose", (Tune({-2, -5, -9}, 0.26, slow) + sag.Delayed(0.78)).LowPass(1600).Reverb(0.8), 0.8);
});

}  // namespace
}  // namespace rubble::forge::sound
