// The sources that sounds are made from, and how they are saved. A sound recipe includes only this.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "forge/recipe.h"
#include "forge/sound/signal.h"

namespace rubble::forge::sound {

// Oscillators, from soft to bright.
Signal Sine(double seconds, const Curve& pitch);
Signal Triangle(double seconds, const Curve& pitch);
Signal Square(double seconds, const Curve& pitch);
Signal Saw(double seconds, const Curve& pitch);

/// White noise. Another seed gives another take of the same sound.
Signal Noise(double seconds, std::uint64_t seed = 1);
/// Ticks at random times, `density` a second: filtered, they are gravel, fire or splinters.
Signal Crackle(double seconds, const Curve& density, std::uint64_t seed = 1);

/// The overtones of things that are struck, as multiples of their pitch.
inline const std::vector<double> kChime{1, 2, 3, 4.2};
inline const std::vector<double> kWood{1, 2.57, 4.1};
inline const std::vector<double> kMetal{1, 1.59, 2.32, 2.76, 4.07, 5.4, 6.8};

/// A struck thing ringing out. Its higher overtones are fainter and die sooner.
Signal Ring(double seconds, double pitch, const std::vector<double>& overtones = kChime);
/// The low body of a hit, a step or a shot.
Signal Thump(double seconds, double pitch);
/// `count` struck pieces of pitches between the two given, landing ever more rarely and softly.
Signal Scatter(double seconds, int count, double lowest, double highest, const std::vector<double>& overtones,
               std::uint64_t seed = 1);

struct Throat {
    /// 1 is a man's, 0.7 a small animal's and 1.6 a giant's.
    double size = 1;
    /// Hoarseness, in 0..1.
    double rasp = 0.1;
};

/// A voice that glides through `vowels`, which are of "aeiou": `Voice(0.4, {220, 140}, "au")` says "ow".
Signal Voice(double seconds, const Curve& pitch, std::string_view vowels, Throat throat = {});

/// Plays notes, given in semitones above middle C, one every `beat`. `instrument` is given each one's pitch.
Signal Tune(std::initializer_list<int> notes, double beat, const std::function<Signal(double)>& instrument);

/// Writes "sounds/`name`.wav", free of clicks and offset. Sounds of the same `loudness` are heard as about equal.
void Save(Output& out, std::string_view name, const Signal& signal, double loudness = 1);

/// A good length for a loop's sources. Two seconds are left of it, so whole pitches and rates meet in step.
inline constexpr double kLoopSeconds = 2.25;
/// The same for a loop, whose name ends in "Loop". Its last quarter of a second is blended into its start.
void SaveLoop(Output& out, std::string_view name, const Signal& signal, double loudness = 1);

}  // namespace rubble::forge::sound
