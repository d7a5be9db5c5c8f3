#include "engine/core/log.h"

#include <cstdio>

namespace rubble {

Log::Log(Sink sink) : sink_(sink ? std::move(sink) : Print) {}

void Log::Write(Severity severity, std::string_view line) {
    if (severity == Severity::Error) ++errorCount_;
    sink_(severity, line);
}

void Log::Print(Severity severity, std::string_view line) {
    constexpr std::string_view kLabels[] = {"info", "warning", "error"};
    fmt::print(stderr, "{}: {}\n", kLabels[static_cast<int>(severity)], line);
}

}  // namespace rubble
