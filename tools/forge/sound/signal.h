// Sound as a value. A recipe starts from the sources in synth.h, shapes them, and adds them up:
//
//     Sine(0.3, {160, 40}).Decay() + Noise(0.1).LowPass({4000, 500}).Decay() * 0.5
#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

namespace rubble::forge::sound {

inline constexpr int kSampleRate = 44100;

/// A value that changes over a sound: one number, or several spread evenly from its start to its end.
class Curve {
public:
    Curve(double value) : points_{value} {}
    Curve(std::initializer_list<double> points) : points_(points) {}
    explicit Curve(std::vector<double> points) : points_(std::move(points)) {}

    /// The same with vibrato: it swings by the fraction `depth`, `rate` times a second.
    Curve Wobble(double rate, double depth) const;

    /// At one of a sound's `count` samples.
    double At(int sample, int count) const;
    /// The same for frequencies, which glide by equal ratios.
    double PitchAt(int sample, int count) const;

private:
    double Blend(int sample, int count, double (*between)(double, double, double)) const;

    std::vector<double> points_;
    double wobbleRate_ = 0;
    double wobbleDepth_ = 0;
};

/// Times are seconds and frequencies hertz. Sources peak at 1 and filters keep the peak, so the numbers that layers
/// are multiplied by are their balance.
class Signal {
public:
    Signal() = default;
    /// Silence.
    explicit Signal(double seconds) : samples_(SamplesIn(seconds)) {}

    static int SamplesIn(double seconds);
    int size() const { return static_cast<int>(samples_.size()); }
    std::vector<float>& samples() { return samples_; }
    const std::vector<float>& samples() const { return samples_; }
    double peak() const;

    /// Each sample replaced, in order, by `change(sample, index)`.
    Signal Map(const std::function<double(double, int)>& change) const;
    Signal WithPeak(double peak) const;

    // Layers

    Signal operator+(const Signal& other) const;
    Signal operator*(double gain) const;
    Signal Delayed(double seconds) const;
    Signal Repeated(int count, double period) const;

    // Envelopes

    /// Something struck: it rises in `attack` and dies away by its end.
    Signal Decay(double attack = 0.002) const;
    /// Something held: it rises, stays and falls.
    Signal Fade(double in, double out) const;
    Signal Shape(const Curve& level) const;
    /// Pulses `rate` times a second; at `depth` 1 it is silent in between.
    Signal Tremolo(const Curve& rate, double depth) const;

    // Tone. A higher `resonance` makes the filter ring at its frequency.

    Signal LowPass(const Curve& cutoff, double resonance = 0.7) const;
    Signal HighPass(const Curve& cutoff, double resonance = 0.7) const;
    Signal BandPass(const Curve& center, double resonance = 2) const;
    /// Overdrive: 2 is warm and 10 is torn.
    Signal Drive(double amount) const;

    // Space. Both make the sound longer.

    /// Distinct repeats, each `feedback` times as loud as the last.
    Signal Echo(double delay, double feedback) const;
    /// A blurred tail.
    Signal Reverb(double seconds, double wet = 0.25) const;

private:
    std::vector<float> samples_;
};

}  // namespace rubble::forge::sound
