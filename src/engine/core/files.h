// Reading and writing files without losing any. Contents are bytes in a string; a failure's reason names the file.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/result.h"

namespace rubble {

/// It has room for a library of well over a hundred player assets, each with its screenshot.
inline constexpr std::size_t kLargestFile = 256 << 20;

/// The whole of a regular file. One that is larger than `maxBytes` is refused.
Result<std::string> ReadFile(const std::filesystem::path& path, std::size_t maxBytes = kLargestFile);

/// At most the first `bytes` of a regular file, whatever its size.
Result<std::string> ReadFileHead(const std::filesystem::path& path, std::size_t bytes);

/// Replaces or makes a file, and its folder. Whenever this fails or the process dies, the file is wholly old or new.
Status WriteFile(const std::filesystem::path& path, std::string_view contents);

/// A file that is not there counts as removed.
Status RemoveFile(const std::filesystem::path& path);

/// Tells the states of a file apart without reading it. That of a missing file is empty.
struct FileVersion {
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::chrono::nanoseconds modified{};

    bool operator==(const FileVersion&) const = default;
};
FileVersion VersionOf(const std::filesystem::path& path);

/// Renames a damaged file to a free name beside it ("a.json.damaged", "a.json.damaged2") and returns that.
Result<std::filesystem::path> MoveAside(const std::filesystem::path& path);

/// The one way from a name that a player or a file gave to a path: `folder`/`name``extension`, the name unchanged.
/// Refuses a name that is empty, too long or `reserved`, that could lead out of the folder or cut the path short, or
/// that is not UTF-8 text, which a list of names could not keep as it is.
Result<std::filesystem::path> PathForName(const std::filesystem::path& folder, std::string_view name,
                                          std::string_view extension, std::span<const std::string> reserved = {});

/// How long a change waits for another game to finish its own before it gives up, with a failure that is `passing`.
/// It is brief, so that no frame waits long: whoever needs the change tries again on a later frame.
inline constexpr std::chrono::milliseconds kLockPatience{100};

/// Keeps every other process, and every other game of this one, from changing the files of a folder while it lives:
/// hold one across each read-modify-write of a shared file. Taking it again on the same thread is free. The system
/// lets go of it when its process dies, so a crashed game never blocks the next. On a disk that locks no folders, as
/// some network disks, it holds nothing.
class FolderLock {
public:
    /// Waits up to `patience` for whoever holds it, and makes the folder if need be.
    static Result<FolderLock> Take(const std::filesystem::path& folder,
                                   std::chrono::milliseconds patience = kLockPatience);

    FolderLock(FolderLock&& other) noexcept;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    explicit FolderLock(std::filesystem::path folder) : folder_(std::move(folder)) {}

    std::filesystem::path folder_;
};

/// A folder inside `parent` that belongs to this process alone, for files that are only needed while it runs.
std::filesystem::path ProcessFolder(const std::filesystem::path& parent);

/// Removes what processes that are gone left in `folder` and its sub-folders: the temporary files of writes that they
/// did not finish, and the folders that `ProcessFolder` gave them. Returns how many it removed.
int RemoveLeftovers(const std::filesystem::path& folder);

/// The steps at which changing a file can fail. A write takes the first four.
enum class FileStep { Create, Write, Sync, Rename, Remove, MoveAside };

/// Lets a test interfere with this thread's changes to files while it lives. `allow` is called before each step
/// with the file that is being changed: it returns false to make the step fail, or ends the process there.
class FileInterference {
public:
    using Allow = std::function<bool(FileStep, const std::filesystem::path&)>;

    explicit FileInterference(Allow allow);
    FileInterference(const FileInterference&) = delete;
    ~FileInterference();
};

}  // namespace rubble
