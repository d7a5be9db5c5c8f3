/*
 * Reads a record's fields and decides whether saving is allowed: after a good read, a missing file
 * or a bad one moved aside.
 */
#include "engine/core/record_file.h"

#include <system_error>

#include "engine/core/files.h"
#include "engine/core/log.h"

namespace rubble {

bool RecordFile::LoadFields(const Json::Visit& fields, Log& log) {
    // Taken before the read, so that a change made during it shows up as outdated.
    known_ = VersionOf(path_);
    std::error_code failure;
    // A failed check is not taken for a missing file, which would allow saving.
    const bool missing = !std::filesystem::exists(path_, failure) && !failure;
    writable_ = missing;
    if (missing) return false;

    const Result<std::string> text = ReadFile(path_);
    if (!text) {
        log.Warning("The file is left as it is: {}", text.reason());
        return false;
    }
    const Status parsed = Json::Read(*text, fields);
    if (parsed) {
        writable_ = true;
        return true;
    }
    const Result<std::filesystem::path> aside = MoveAside(path_);
    writable_ = static_cast<bool>(aside);
    if (aside) known_ = {};
    log.Warning("{} is damaged ({}); {}", path_.string(), parsed.reason(),
                aside ? "it is kept as " + aside->filename().string() : aside.reason());
    return false;
}

}  // namespace rubble
