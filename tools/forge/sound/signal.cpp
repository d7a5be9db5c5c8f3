/*
 * Computes sounds sample by sample; each public operation returns a new signal and leaves its
 * source unchanged, so recipes can chain and reuse them. Curves are read through Blend, which
 * turns a sample's index into a place between two control points. Envelopes, filters and overdrive
 * run through Map, whose strict order matters to the filter and Tremolo because they carry state
 * from one sample to the next. WithPeak restores the level after filters and overdrive, which
 * keeps the balance between layers. Echo and Reverb are built from FeedBack, which works in place
 * and cannot lengthen a signal.
 */
#include "forge/sound/signal.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace rubble::forge::sound {
namespace {

constexpr double kPi = std::numbers::pi;
/// The level, 60 dB down, at which a tail counts as over.
constexpr double kGone = 0.001;
// The tangent in Filter grows without bound towards half the sample rate; this cap of 19845 Hz
// keeps it finite.
constexpr double kHighestCutoff = 0.45 * kSampleRate;

enum class Band { Low, Middle, High };

/// A state-variable filter, which stays stable however fast its frequency moves.
Signal Filter(const Signal& signal, Band band, const Curve& frequency, double resonance) {
    const double damping = 1 / resonance;
    double middleState = 0, lowState = 0;
    const Signal filtered = signal.Map([&](double in, int at) {
        const double g = std::tan(kPi * std::min(frequency.PitchAt(at, signal.size()), kHighestCutoff) / kSampleRate);
        // The middle and low bands depend on each other within one sample. The division solves for
        // both at once, so no delay enters the loop.
        const double middle = (middleState + g * (in - lowState)) / (1 + g * (g + damping));
        const double low = lowState + g * middle;
        middleState = 2 * middle - middleState;
        lowState = 2 * low - lowState;
        // The input is the sum of the high band, the damped middle and the low band, so the high
        // band is what remains.
        return band == Band::Low ? low : band == Band::Middle ? middle : in - damping * middle - low;
    });
    return filtered.WithPeak(signal.peak());
}

Signal FeedBack(Signal signal, double delay, double gain) {
    std::vector<float>& samples = signal.samples();
    const int lag = Signal::SamplesIn(delay);
    // Reads samples that are already changed, so repeats feed further repeats: with gain 0.6 a
    // click of 1 returns as 0.6, 0.36 and 0.216.
    for (int at = lag; at < signal.size(); ++at) samples[at] += static_cast<float>(gain * samples[at - lag]);
    return signal;
}

/// An all-pass filter: it smears a sound in time without colouring it.
Signal Diffuse(const Signal& signal, double delay) {
    constexpr double kGain = 0.6;
    const Signal ringing = FeedBack(signal, delay, kGain);
    return ringing.Delayed(delay) + ringing * -kGain;
}

}  // namespace

Curve Curve::Wobble(double rate, double depth) const {
    Curve curve = *this;
    curve.wobbleRate_ = rate;
    curve.wobbleDepth_ = depth;
    return curve;
}

double Curve::At(int sample, int count) const {
    return Blend(sample, count, [](double a, double b, double t) { return a + (b - a) * t; });
}

double Curve::PitchAt(int sample, int count) const {
    // Halfway from 110 to 440 is 220, where At gives 275. The equal case also lets a constant 0
    // through; a point that glides to a different value must not be 0 itself.
    return Blend(sample, count, [](double a, double b, double t) { return a == b ? a : a * std::pow(b / a, t); });
}

// Needs at least one point and a `count` above 0. With three points, sample 75 of 100 is at place
// 1.5, halfway between the second and the third. The std::min serves a single point, which has no
// next one.
double Curve::Blend(int sample, int count, double (*between)(double, double, double)) const {
    const std::size_t last = points_.size() - 1;
    const double place = static_cast<double>(last) * sample / count;
    const auto index = static_cast<std::size_t>(place);
    const double value = between(points_[index], points_[std::min(index + 1, last)], place - index);
    return wobbleDepth_ == 0 ? value
                             : value * (1 + wobbleDepth_ * std::sin(2 * kPi * wobbleRate_ * sample / kSampleRate));
}

int Signal::SamplesIn(double seconds) { return static_cast<int>(std::lround(seconds * kSampleRate)); }

double Signal::peak() const {
    float peak = 0;
    for (const float sample : samples_) peak = std::max(peak, std::abs(sample));
    return peak;
}

Signal Signal::Map(const std::function<double(double, int)>& change) const {
    Signal changed = *this;
    for (int at = 0; at < size(); ++at) changed.samples_[at] = static_cast<float>(change(samples_[at], at));
    return changed;
}

Signal Signal::WithPeak(double level) const {
    const double now = peak();
    // Silence has no peak to scale from and is returned as it is.
    return now == 0 ? *this : *this * (level / now);
}

Signal Signal::operator+(const Signal& other) const {
    Signal sum = *this;
    // The shorter signal is padded with silence. Sums may go beyond 1, as nothing is clipped here.
    sum.samples_.resize(std::max(size(), other.size()));
    for (int at = 0; at < other.size(); ++at) sum.samples_[at] += other.samples_[at];
    return sum;
}

Signal Signal::operator*(double gain) const {
    return Map([gain](double sample, int) { return sample * gain; });
}

Signal Signal::Delayed(double seconds) const {
    Signal delayed(seconds);
    delayed.samples_.insert(delayed.samples_.end(), samples_.begin(), samples_.end());
    return delayed;
}

Signal Signal::Repeated(int count, double period) const {
    Signal all;
    for (int index = 0; index < count; ++index) all = all + Delayed(index * period);
    return all;
}

Signal Signal::Decay(double attack) const {
    // It falls 40 dB and is brought to nothing from there, so that most of its length can be heard.
    constexpr double kFloor = 0.01;
    const int rise = SamplesIn(attack);
    return Map([&](double sample, int at) {
        // With an `attack` of 0 this branch is never taken, so `rise` never divides by zero.
        if (at < rise) return sample * at / rise;
        // Halfway down the power is 0.1, which the next line maps to 0.09; at the end 0.01 maps to
        // 0.
        const double fall = std::pow(kFloor, static_cast<double>(at - rise) / (size() - rise));
        return sample * (fall - kFloor) / (1 - kFloor);
    });
}

Signal Signal::Fade(double in, double out) const {
    // The added 1 allows a fade of zero seconds. The first and last samples always become 0.
    const auto ramp = [](int samples, double seconds) { return std::min(1.0, samples / (seconds * kSampleRate + 1)); };
    return Map([&](double sample, int at) { return sample * ramp(at, in) * ramp(size() - 1 - at, out); });
}

Signal Signal::Shape(const Curve& level) const {
    return Map([&](double sample, int at) { return sample * level.At(at, size()); });
}

Signal Signal::Tremolo(const Curve& rate, double depth) const {
    double phase = 0;
    return Map([&](double sample, int at) {
        // The phase is summed step by step, so a changing rate causes no jumps.
        phase += 2 * kPi * rate.PitchAt(at, size()) / kSampleRate;
        return sample * (1 - depth * (1 - std::cos(phase)) / 2);
    });
}

Signal Signal::LowPass(const Curve& cutoff, double resonance) const {
    return Filter(*this, Band::Low, cutoff, resonance);
}

Signal Signal::HighPass(const Curve& cutoff, double resonance) const {
    return Filter(*this, Band::High, cutoff, resonance);
}

Signal Signal::BandPass(const Curve& center, double resonance) const {
    return Filter(*this, Band::Middle, center, resonance);
}

Signal Signal::Drive(double amount) const {
    // Louder parts are flattened and quiet ones come up: at 10, a sample at a tenth of the peak
    // ends at about 0.76 of it.
    return WithPeak(amount).Map([](double sample, int) { return std::tanh(sample); }).WithPeak(peak());
}

Signal Signal::Echo(double delay, double feedback) const {
    // The number of repeats until they fall below kGone: feedback 0.3 needs 6, so a delay of 0.08
    // adds 0.48 s. `feedback` must lie between 0 and 1, both excluded.
    const double tail = delay * std::ceil(std::log(kGone) / std::log(feedback));
    return FeedBack(*this + Signal(tail).Delayed(static_cast<double>(size()) / kSampleRate), delay, feedback);
}

Signal Signal::Reverb(double seconds, double wet) const {
    // The delays share no factor, so their repeats never fall together.
    constexpr double kReflections[] = {0.0297, 0.0371, 0.0411, 0.0437};
    constexpr double kDiffusions[] = {0.0051, 0.0126, 0.0017};
    constexpr double kWallCutoff = 3500;
    Signal tail;
    // Each feedback is chosen so that its echoes fall 60 dB in `seconds`, whatever their delay.
    // For 0.0297 s and one second it is about 0.81.
    for (const double delay : kReflections) tail = tail + Echo(delay, std::pow(kGone, delay / seconds)).Delayed(delay);
    for (const double delay : kDiffusions) tail = Diffuse(tail, delay);
    return *this + tail.LowPass(kWallCutoff).WithPeak(wet * peak());
}

}  // namespace rubble::forge::sound
