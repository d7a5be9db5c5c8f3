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

/// The one way from a name that a player or a file gave to a path: `folder`/`name``extension`. Refuses a name that is
/// empty, too long or `reserved`, that holds a control character, or that could lead out of the folder.
Result<std::filesystem::path> PathForName(const std::filesystem::path& folder, std::string_view name,
                                          std::string_view extension, std::span<const std::string> reserved = {});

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
