/*
 * Generates the raw sounds that recipes shape and layer. The oscillators share Oscillate, which
 * turns a pitch curve into a running phase and passes it to a wave function; Ring, Thump and Voice
 * build on them, and Scatter builds on Ring. Each random source makes its own generator from a
 * seed, so recipes that run at the same time share none. Sources that add up layers set the peak
 * of the sum to 1, so callers can balance them by plain factors.
 */
#include "forge/sound/synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/core/random.h"

namespace rubble::forge::sound {
namespace {

constexpr double kMiddleC = 261.626;
constexpr double kHighestOvertone = 16000;

constexpr std::string_view kVowels = "aeiou";
/// The three lowest resonances of a man's mouth for each vowel.
constexpr std::array<std::array<double, 3>, 5> kFormants{
    {{730, 1090, 2440}, {530, 1840, 2480}, {270, 2290, 3010}, {570, 840, 2410}, {300, 870, 2240}}};

/// `wave` is given the phase, in 0..1, and how far it moves in a sample.
Signal Oscillate(double seconds, const Curve& pitch, double (*wave)(double, double)) {
    const Signal silence(seconds);
    double phase = 0;
    return silence.Map([&](double, int at) {
        const double step = pitch.PitchAt(at, silence.size()) / kSampleRate;
        // Returns the old phase and stores the next, so a sound starts at phase 0. Summing steps
        // keeps the wave unbroken while the pitch glides; 441 Hz moves 0.01 a sample.
        return wave(std::exchange(phase, std::fmod(phase + step, 1)), step);
    });
}

/// A ramp whose drop is rounded over a sample each way, since a sheer one would alias.
double SawWave(double phase, double step) {
    // At phase 0 this is 1, which lifts the ramp from -1 to 0, the middle of the drop. With a step
    // of 0.01, phases 0.995 and 0.005 give 0.74 and -0.74.
    const double afterDrop = std::max(0.0, 1 - phase / step);
    const double beforeDrop = std::max(0.0, 1 - (1 - phase) / step);
    return 2 * phase - 1 + afterDrop * afterDrop - beforeDrop * beforeDrop;
}

}  // namespace

Signal Sine(double seconds, const Curve& pitch) {
    return Oscillate(seconds, pitch, [](double phase, double) { return std::sin(2 * std::numbers::pi * phase); });
}

Signal Triangle(double seconds, const Curve& pitch) {
    return Oscillate(seconds, pitch, [](double phase, double) { return 4 * std::abs(phase - 0.5) - 1; });
}

Signal Square(double seconds, const Curve& pitch) {
    return Oscillate(seconds, pitch, [](double phase, double step) {
        // Two ramps half a period apart differ by a constant: -1 in the first half and 1 in the
        // second, with both edges rounded by SawWave.
        return SawWave(phase, step) - SawWave(std::fmod(phase + 0.5, 1), step);
    });
}

Signal Saw(double seconds, const Curve& pitch) { return Oscillate(seconds, pitch, SawWave); }

Signal Noise(double seconds, std::uint64_t seed) {
    Random random(seed);
    return Signal(seconds).Map([&](double, int) { return random.Float(-1, 1); });
}

Signal Crackle(double seconds, const Curve& density, std::uint64_t seed) {
    constexpr double kKeptPerSample = 0.985;
    Random random(seed);
    // The noise gets a seed drawn from `random`, not `seed` itself, so it does not repeat the
    // numbers that time the ticks.
    const Signal noise = Noise(seconds, random.Next());
    double level = 0;
    const Signal ticks = noise.Map([&](double sample, int at) {
        level *= kKeptPerSample;
        // A density of 441 gives each sample a 1% chance of a tick. Squaring makes faint ticks
        // commoner than loud ones.
        if (random.Value() < density.At(at, noise.size()) / kSampleRate) level = std::pow(random.Value(), 2);
        return sample * level;
    });
    return ticks.WithPeak(1);
}

Signal Ring(double seconds, double pitch, const std::vector<double>& overtones) {
    Signal ring(seconds);
    for (const double ratio : overtones) {
        if (pitch * ratio > kHighestOvertone) continue;
        // An overtone at ratio 4 lasts half as long and is a quarter as loud.
        ring = ring + Sine(seconds / std::sqrt(ratio), pitch * ratio).Decay(0.001) * (1 / ratio);
    }
    return ring.WithPeak(1);
}

Signal Thump(double seconds, double pitch) {
    // The overdrive adds overtones, without which a small speaker would play nothing.
    return Sine(seconds, {pitch * 2.2, pitch, pitch * 0.75, pitch * 0.6}).Decay().Drive(2);
}

Signal Scatter(double seconds, int count, double lowest, double highest, const std::vector<double>& overtones,
               std::uint64_t seed) {
    Random random(seed);
    Signal pieces;
    for (int index = 0; index < count; ++index) {
        // Each piece has its own slot, so none bunch up by chance, and the power crowds the slots
        // towards the start: 0.5 becomes 0.31.
        const double late = std::pow((index + random.Value()) / count, 1.7);
        // Spread evenly by ratio: between 220 and 950 the middle is 457, not 585.
        const double pitch = lowest * std::pow(highest / lowest, random.Value());
        const double length = 0.012 * overtones.size() * random.Float(1, 2);
        const double level = (1 - 0.8 * late) * random.Float(0.4f, 1);
        pieces = pieces + (Ring(length, pitch, overtones) * level).Delayed(late * seconds);
    }
    return pieces.WithPeak(1);
}

Signal Voice(double seconds, const Curve& pitch, std::string_view vowels, Throat throat) {
    constexpr double kFormantLevels[] = {1, 0.6, 0.25};
    constexpr double kFormantResonance = 7;
    constexpr double kGrowlRate = 31;
    const Signal cords = Saw(seconds, pitch).Tremolo(kGrowlRate, throat.rasp) + Noise(seconds) * (0.6 * throat.rasp);
    Signal voice;
    for (std::size_t formant = 0; formant < std::size(kFormantLevels); ++formant) {
        std::vector<double> path;
        // A larger throat lowers the resonances but not the pitch: at size 1.5, 730 Hz becomes
        // 487. A letter outside kVowels makes `at` throw, and `vowels` must not be empty.
        for (const char vowel : vowels) path.push_back(kFormants.at(kVowels.find(vowel))[formant] / throat.size);
        voice = voice + cords.BandPass(Curve(path), kFormantResonance) * kFormantLevels[formant];
    }
    return voice.WithPeak(1).Fade(0.1 * seconds, 0.4 * seconds);
}

Signal Tune(std::initializer_list<int> notes, double beat, const std::function<Signal(double)>& instrument) {
    Signal tune;
    int index = 0;
    // Note 12 is an octave up, about 523 Hz. The instrument sets its own length, so notes longer
    // than `beat` overlap.
    for (const int note : notes) tune = tune + instrument(kMiddleC * std::exp2(note / 12.0)).Delayed(beat * index++);
    return tune.WithPeak(1);
}

}  // namespace rubble::forge::sound
