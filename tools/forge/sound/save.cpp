// Turns a recipe's signal into a finished file.
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>
#include <stdexcept>

#include "engine/core/sound_clip.h"
#include "forge/sound/synth.h"

namespace rubble::forge::sound {
namespace {

// Cutoff in hertz of the high-pass in both save paths, which takes out any constant offset.
constexpr double kLowestHeard = 25;
constexpr double kHighestPeak = 0.89;
/// The level of the loudest tenth of a second at loudness 1. It leaves room for many sounds at once.
constexpr double kUsualLevel = 0.2;
constexpr double kLoudnessWindow = 0.1;
constexpr double kLoopOverlap = 0.25;
constexpr std::string_view kLoopSuffix = "Loop";

double Dot(std::span<const float> a, std::span<const float> b) {
    double sum = 0;
    for (std::size_t at = 0; at < a.size(); ++at) sum += a[at] * b[at];
    return sum;
}

// Root mean square of the loudest window, stepping a quarter window at a time. The sum is divided
// by a full window even for a shorter part, so a steady 0.025 s sound at 1 measures about 0.5.
double LoudestLevel(std::span<const float> samples) {
    const std::size_t window = Signal::SamplesIn(kLoudnessWindow);
    double energy = 0;
    for (std::size_t at = 0; at < samples.size(); at += window / 4) {
        const auto part = samples.subspan(at, std::min(window, samples.size() - at));
        energy = std::max(energy, Dot(part, part));
    }
    return std::sqrt(energy / window);
}

Signal WithoutSilentEnd(Signal signal) {
    const double silent = 0.002 * signal.peak();
    std::vector<float>& samples = signal.samples();
    while (!samples.empty() && std::abs(samples.back()) < silent) samples.pop_back();
    return signal;
}

/// Cross-fades the end into the start at an even level, whether the two are alike (a tone) or not (noise).
Signal Looped(Signal signal) {
    std::vector<float>& samples = signal.samples();
    const int overlap = std::min(Signal::SamplesIn(kLoopOverlap), signal.size() / 2);
    const std::span<float> head = std::span(samples).first(overlap), tail = std::span(samples).last(overlap);
    // Silent ends give 0/0 here; with 0.0 as its first argument, std::max then returns 0.
    const double likeness = std::max(0.0, Dot(head, tail) / std::sqrt(Dot(head, head) * Dot(tail, tail)));
    for (int at = 0; at < overlap; ++at) {
        const double in = static_cast<double>(at) / overlap, out = 1 - in;
        // Halfway through, unlike ends have a level of 0.71 and are raised to make up for it;
        // identical ends have 1 and stay as they are.
        const double level = std::sqrt(in * in + out * out + 2 * in * out * likeness);
        head[at] = static_cast<float>((head[at] * in + tail[at] * out) / level);
    }
    // The first sample is now the tail's first, which used to follow the new last one, so the wrap
    // is seamless.
    samples.resize(samples.size() - overlap);
    return signal;
}

void Write(Output& out, std::string_view name, const Signal& signal, double loudness) {
    // The lower gain wins: level 0.1 and peak 0.5 at loudness 1 allow 2 and 1.78, so 1.78 is used.
    const double gain = std::min(kUsualLevel * loudness / LoudestLevel(signal.samples()), kHighestPeak / signal.peak());
    // Silence or an empty signal divides by zero, which makes both gains infinite.
    if (!std::isfinite(gain)) throw std::runtime_error(fmt::format("the sound {} is silent or not finite", name));
    SoundClip clip{kSampleRate};
    for (const float sample : signal.samples()) {
        clip.samples.push_back(static_cast<std::int16_t>(sample * gain * std::numeric_limits<std::int16_t>::max()));
    }
    out.Write(fmt::format("sounds/{}.wav", name), EncodeWav(clip));
}

}  // namespace

void Save(Output& out, std::string_view name, const Signal& signal, double loudness) {
    // Trimming comes before the fade, so that the fade shapes the end that is kept.
    Write(out, name, WithoutSilentEnd(signal.HighPass(kLowestHeard)).Fade(0.0005, 0.005), loudness);
}

void SaveLoop(Output& out, std::string_view name, const Signal& signal, double loudness) {
    if (!name.ends_with(kLoopSuffix)) throw std::runtime_error(fmt::format("{} must end in {}", name, kLoopSuffix));
    // A loop gets no trim or fade, since either would leave a dip where it wraps.
    Write(out, name, Looped(signal.HighPass(kLowestHeard)), loudness);
}

}  // namespace rubble::forge::sound
