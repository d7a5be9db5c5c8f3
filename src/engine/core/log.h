#pragma once

#include <fmt/core.h>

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

}  // namespace rubble
