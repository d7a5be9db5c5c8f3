#include "engine/core/log.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>
#include <system_error>
#include <utility>

namespace rubble {
namespace {

constexpr std::string_view kLabels[] = {"info", "warning", "error"};

std::string_view LabelOf(Severity severity) { return kLabels[static_cast<int>(severity)]; }

/// The standard error stream. Some info lines are written every frame, a few of them in turn, so one that is among
/// the last few printed is only counted.
class Console {
public:
    ~Console() { PrintRepeats(); }

    void Print(Severity severity, std::string_view line) {
        if (severity == Severity::Info) {
            if (std::ranges::find(recent_, line) != recent_.end()) {
                ++repeats_;
                return;
            }
            std::ranges::rotate(recent_, recent_.begin() + 1);
            recent_.back() = line;
        }
        PrintRepeats();
        fmt::print(stderr, "{}: {}\n", LabelOf(severity), line);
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

Log::Sink FileAndConsole(const std::filesystem::path& file, Severity shown) {
    constexpr std::uintmax_t kLongestKept = 4 << 20;
    std::error_code failure;
    std::filesystem::create_directories(file.parent_path(), failure);
    if (std::filesystem::file_size(file, failure) > kLongestKept && !failure) {
        std::filesystem::rename(file, file.string() + ".old", failure);
    }
    const std::shared_ptr<std::FILE> stream(std::fopen(file.c_str(), "a"), [](std::FILE* open) {
        if (open) std::fclose(open);
    });
    if (stream) {
        // Line by line, so that what a crash cut short is still in the file.
        std::setvbuf(stream.get(), nullptr, _IOLBF, BUFSIZ);
    } else {
        Log::Print(Severity::Warning,
                   fmt::format("{} cannot be written, so only warnings and errors are kept", file.string()));
    }
    return [stream, shown](Severity severity, std::string_view line) {
        if (stream) fmt::print(stream.get(), "{}: {}\n", LabelOf(severity), line);
        if (severity >= shown) Log::Print(severity, line);
    };
}

}  // namespace rubble
