#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

#include "engine/core/files.h"
#include "engine/core/json.h"

namespace rubble {

class Log;

/// A file in which the game keeps one record up to date, such as a list of saves. It never writes over a file that
/// it could not read.
class RecordFile {
public:
    RecordFile() = default;
    explicit RecordFile(std::filesystem::path path, JsonStyle style = JsonStyle::Compact)
        : path_(std::move(path)), style_(style) {}

    const std::filesystem::path& path() const { return path_; }

    /// The record in the file, or none if it is missing or bad. A bad file is logged and moved aside; if it cannot
    /// be read or moved, saving is refused from then on.
    template <class Record>
    std::optional<Record> Load(Log& log) {
        Record record;
        if (!LoadInto(record, log)) return std::nullopt;
        return record;
    }
    /// The same into a record that comes set up, and returns whether it was read.
    template <class Record>
    bool LoadInto(Record& record, Log& log) {
        return LoadFields([&](Json& json) { record.Fields(json); }, log);
    }

    /// Keeps other games from changing the file while it lives. A read-modify-write takes it, loads again if the file
    /// is `outdated`, makes its change and saves, so that no game's change is lost.
    Result<FolderLock> Lock(std::chrono::milliseconds patience = kLockPatience) const {
        return FolderLock::Take(path_.parent_path(), patience);
    }

    /// One read-modify-write against other games: takes the lock, waiting no longer than its patience, has `reread`
    /// take up the file if another game has changed it since, and runs `change`, which makes the change and saves it.
    /// The lock goes as it returns. Fails without calling either if the lock cannot be had.
    template <class Reread, class Change>
    Status Update(Reread&& reread, Change&& change) const {
        const Result<FolderLock> lock = Lock();
        if (!lock) return lock.failure();
        if (outdated()) reread();
        return change();
    }

    /// Fails until `Load` has made it safe.
    template <class Record>
    Status Save(const Record& record) {
        if (!writable_) return Failure{"will not write over " + path_.string() + ", which has not been read"};
        const Result<FolderLock> lock = Lock();
        if (!lock) return lock.failure();
        const Status written = WriteJsonFile(path_, record, style_);
        if (written) known_ = VersionOf(path_);
        return written;
    }

    /// Whether the file is no longer the one last loaded or saved, as when a second game runs on the same folder.
    bool outdated() const { return VersionOf(path_) != known_; }

private:
    bool LoadFields(const Json::Visit& fields, Log& log);

    std::filesystem::path path_;
    JsonStyle style_ = JsonStyle::Compact;
    bool writable_ = false;
    FileVersion known_;
};

}  // namespace rubble
