#include "engine/core/log.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <utility>

namespace rubble {
namespace {

/// The standard error stream. Some info lines are written every frame, a few of them in turn, so one that is among
/// the last few printed is only counted.
class Console {
public:
    ~Console() { PrintRepeats(); }

    void Print(Severity severity, std::string_view line) {
        constexpr std::string_view kLabels[] = {"info", "warning", "error"};
        if (severity == Severity::Info) {
            if (std::ranges::find(recent_, line) != recent_.end()) {
                ++repeats_;
                return;
            }
            std::ranges::rotate(recent_, recent_.begin() + 1);
            recent_.back() = line;
        }
        PrintRepeats();
        fmt::print(stderr, "{}: {}\n", kLabels[static_cast<int>(severity)], line);
    }

private:
    static constexpr int kRemembered = 16;

    void PrintRepeats() {
        if (repeats_ > 0) fmt::print(stderr, "info: (recent lines repeated: {})\n", std::exchange(repeats_, 0));
    }

    std::array<std::string, kRemembered> recent_;
    long repeats_ = 0;
};

}  // namespace

Log::Log(Sink sink) : sink_(sink ? std::move(sink) : Print) {}

void Log::Write(Severity severity, std::string_view line) {
    if (severity == Severity::Error) ++errorCount_;
    sink_(severity, line);
}

void Log::Print(Severity severity, std::string_view line) {
    // A process has one console, however many games it makes.
    static Console console;
    console.Print(severity, line);
}

}  // namespace rubble
