#pragma once

#include <fmt/core.h>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace rubble {

enum class Severity { Info, Warning, Error };

/// A game's log, for the main thread. An error is a fault: it fails a test and a scripted run.
class Log {
public:
    using Sink = std::function<void(Severity, std::string_view)>;

    /// Without a sink, lines go to the standard error stream.
    explicit Log(Sink sink = {});

    template <class... Args>
    void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(Severity::Info, fmt::vformat(format, fmt::make_format_args(args...)));
    }
    template <class... Args>
    void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(Severity::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
    }
    template <class... Args>
    void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(Severity::Error, fmt::vformat(format, fmt::make_format_args(args...)));
    }
    void Write(Severity severity, std::string_view line);

    int errorCount() const { return errorCount_; }

    /// The sink used when none is given.
    static void Print(Severity severity, std::string_view line);

private:
    Sink sink_;
    int errorCount_ = 0;
};

/// A sink that writes every line to a log file and shows on the terminal only the lines of `shown` severity or worse,
/// so that a player reads what went wrong and not the game's account of every frame. Two games may write one file: each
/// adds to its end. A file grown past a few megabytes is set aside as "NAME.old" before the game adds to it.
Log::Sink FileAndConsole(const std::filesystem::path& file, Severity shown);

}  // namespace rubble
