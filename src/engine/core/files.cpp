#include "engine/core/files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <map>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>

#include "engine/core/json.h"

namespace rubble {
namespace {

namespace fs = std::filesystem;

/// In bytes. It leaves room in a file name of 255 for an extension and the suffixes added here.
constexpr std::size_t kLongestName = 200;
constexpr int kMostDamagedCopies = 1000;

thread_local FileInterference::Allow interference;

bool Allowed(FileStep step, const fs::path& path) {
    if (!interference || interference(step, path)) return true;
    errno = EIO;
    return false;
}

Failure Cannot(std::string_view action, const fs::path& path, std::string_view why) {
    return {fmt::format("cannot {} {}: {}", action, path.string(), why)};
}

Failure SystemFailure(std::string_view action, const fs::path& path) {
    return Cannot(action, path, std::generic_category().message(errno));
}

class OpenFile {
public:
    OpenFile(const fs::path& path, int flags) : descriptor_(open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
    OpenFile(const OpenFile&) = delete;
    ~OpenFile() {
        if (*this) close(descriptor_);
    }

    explicit operator bool() const { return descriptor_ >= 0; }
    int descriptor() const { return descriptor_; }

private:
    int descriptor_;
};

bool WriteAll(const OpenFile& file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count = write(file.descriptor(), bytes.data(), bytes.size());
        if (count < 0 && errno != EINTR) return false;
        if (count > 0) bytes.remove_prefix(count);
    }
    return true;
}

/// Makes a rename or a removal outlast a power cut. The change itself has happened, so failing here is not reported.
void SyncFolderOf(const fs::path& path) {
    const OpenFile folder(path.has_parent_path() ? path.parent_path() : ".", O_RDONLY | O_DIRECTORY);
    if (folder) fsync(folder.descriptor());
}

Status WriteThrough(const fs::path& temporary, const fs::path& path, std::string_view contents) {
    if (!Allowed(FileStep::Create, path)) return SystemFailure("write", path);
    const OpenFile file(temporary, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW);
    const bool written = file && Allowed(FileStep::Write, path) && WriteAll(file, contents) &&
                         Allowed(FileStep::Sync, path) && fsync(file.descriptor()) == 0 &&
                         Allowed(FileStep::Rename, path) && std::rename(temporary.c_str(), path.c_str()) == 0;
    if (!written) return SystemFailure("write", path);
    return {};
}

/// The folders whose lock this thread holds, with its descriptor and how many holders share it.
struct HeldLock {
    int descriptor;
    int holders;
};
thread_local std::map<std::string, HeldLock> heldLocks;

constexpr std::chrono::milliseconds kLockRetry{2};
constexpr std::string_view kTemporaryExtension = ".tmp";

std::string LockKey(const fs::path& folder) {
    std::error_code ignored;
    return fs::absolute(folder, ignored).lexically_normal().string();
}

/// The process named by a temporary file or folder: "NAME.PID.tmp" or "PID.tmp".
std::optional<pid_t> OwnerOf(std::string_view name) {
    if (!name.ends_with(kTemporaryExtension)) return std::nullopt;
    name.remove_suffix(kTemporaryExtension.size());
    const std::string_view digits = name.substr(name.rfind('.') + 1);
    pid_t owner = 0;
    const auto [end, failure] = std::from_chars(digits.data(), digits.data() + digits.size(), owner);
    if (failure != std::errc() || end != digits.data() + digits.size() || owner <= 0) return std::nullopt;
    return owner;
}

/// A process that belongs to another user still counts.
bool IsRunning(pid_t process) { return kill(process, 0) == 0 || errno == EPERM; }

int RemoveLeftoversIn(const fs::path& folder, bool withSubfolders) {
    int removed = 0;
    std::error_code failure;
    for (fs::directory_iterator entry(folder, failure); !failure && entry != fs::directory_iterator();
         entry.increment(failure)) {
        std::error_code ignored;
        const std::optional<pid_t> owner = OwnerOf(entry->path().filename().string());
        if (owner && !IsRunning(*owner)) {
            removed += fs::remove_all(entry->path(), ignored) > 0;
        } else if (!owner && withSubfolders && entry->is_directory(ignored) && !entry->is_symlink(ignored)) {
            removed += RemoveLeftoversIn(entry->path(), false);
        }
    }
    return removed;
}

}  // namespace

Result<FolderLock> FolderLock::Take(const fs::path& folder, std::chrono::milliseconds patience) {
    const std::string key = LockKey(folder);
    if (const auto held = heldLocks.find(key); held != heldLocks.end()) {
        ++held->second.holders;
        return FolderLock(key);
    }
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    // The lock is on the folder itself, so that it leaves no file behind.
    const int descriptor = open(key.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return SystemFailure("lock", folder);

    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR) {
            // Some network disks lock no folders. There the game goes on as if it were the only one.
            close(descriptor);
            return FolderLock({});
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            close(descriptor);
            const fs::path place = fs::path(key).has_filename() ? fs::path(key) : fs::path(key).parent_path();
            return Failure{fmt::format("another game is writing in {}; try again", place.filename().string()), true};
        }
        std::this_thread::sleep_for(kLockRetry);
    }
    heldLocks.emplace(key, HeldLock{descriptor, 1});
    return FolderLock(key);
}

FolderLock::FolderLock(FolderLock&& other) noexcept : folder_(std::exchange(other.folder_, {})) {}

FolderLock::~FolderLock() {
    if (folder_.empty()) return;
    const auto held = heldLocks.find(folder_.string());
    if (held == heldLocks.end() || --held->second.holders > 0) return;
    // Closing the last descriptor lets go of the lock.
    close(held->second.descriptor);
    heldLocks.erase(held);
}

fs::path ProcessFolder(const fs::path& parent) { return parent / fmt::format("{}{}", getpid(), kTemporaryExtension); }

int RemoveLeftovers(const fs::path& folder) { return RemoveLeftoversIn(folder, true); }

namespace {

/// Up to `bytes` of an open regular file, or all of it if `whole` and it is no larger.
Result<std::string> ReadOpen(const fs::path& path, std::size_t bytes, bool whole) {
    // Without O_NONBLOCK, opening a pipe would wait for a writer.
    const OpenFile file(path, O_RDONLY | O_NONBLOCK);
    struct stat status {};
    if (!file || fstat(file.descriptor(), &status) != 0) return SystemFailure("read", path);
    if (!S_ISREG(status.st_mode)) return Cannot("read", path, "not a file");
    if (whole && std::cmp_greater(status.st_size, bytes)) return Cannot("read", path, "too large");

    std::string contents(std::min<std::size_t>(status.st_size, bytes), '\0');
    for (std::size_t filled = 0; filled < contents.size();) {
        const ssize_t count = read(file.descriptor(), contents.data() + filled, contents.size() - filled);
        if (count < 0 && errno != EINTR) return SystemFailure("read", path);
        if (count == 0) contents.resize(filled);
        if (count > 0) filled += count;
    }
    return contents;
}

}  // namespace

Result<std::string> ReadFile(const fs::path& path, std::size_t maxBytes) { return ReadOpen(path, maxBytes, true); }

Result<std::string> ReadFileHead(const fs::path& path, std::size_t bytes) { return ReadOpen(path, bytes, false); }

Status WriteFile(const fs::path& path, std::string_view contents) {
    // If the folder cannot be made, creating the file reports it.
    std::error_code ignored;
    fs::create_directories(path.parent_path(), ignored);
    // The rename would put a file in the place of a device or a pipe.
    if (fs::is_other(path, ignored)) return Cannot("write", path, "not a file");

    // The process id keeps two running games from filling the same temporary file.
    const fs::path temporary = fmt::format("{}.{}{}", path.string(), getpid(), kTemporaryExtension);
    const Status status = WriteThrough(temporary, path, contents);
    if (status) {
        SyncFolderOf(path);
    } else {
        unlink(temporary.c_str());
    }
    return status;
}

Status RemoveFile(const fs::path& path) {
    const bool gone = Allowed(FileStep::Remove, path) && (unlink(path.c_str()) == 0 || errno == ENOENT);
    if (!gone) return SystemFailure("remove", path);
    SyncFolderOf(path);
    return {};
}

FileVersion VersionOf(const fs::path& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) return {};
    const timespec modified = status.st_mtim;
    return {status.st_ino, status.st_size,
            std::chrono::seconds(modified.tv_sec) + std::chrono::nanoseconds(modified.tv_nsec)};
}

Result<fs::path> MoveAside(const fs::path& path) {
    for (int copy = 1; copy <= kMostDamagedCopies; ++copy) {
        const fs::path aside = path.string() + ".damaged" + (copy == 1 ? "" : std::to_string(copy));
        if (access(aside.c_str(), F_OK) == 0) continue;
        if (!Allowed(FileStep::MoveAside, path) || std::rename(path.c_str(), aside.c_str()) != 0) {
            return SystemFailure("move aside", path);
        }
        SyncFolderOf(path);
        return aside;
    }
    return Cannot("move aside", path, "no name is free");
}

Result<fs::path> PathForName(const fs::path& folder, std::string_view name, std::string_view extension,
                             std::span<const std::string> reserved) {
    if (name.empty()) return Failure{"the name is empty"};
    if (name.size() > kLongestName) return Failure{"the name is too long"};
    if (name.find_first_of("/\\") != name.npos) return Failure{"the name has a slash"};
    if (name.find('\0') != name.npos) return Failure{"the name has a nought byte"};
    // A list of names keeps them as UTF-8 text, and would give another any other.
    if (!IsUtf8(name)) return Failure{"the name is not UTF-8 text"};

    const std::string file = std::string(name).append(extension);
    if (file == "." || file == ".." || std::ranges::find(reserved, name) != reserved.end()) {
        return Failure{fmt::format("the name \"{}\" is reserved", name)};
    }
    return folder / file;
}

FileInterference::FileInterference(Allow allow) { interference = std::move(allow); }

FileInterference::~FileInterference() { interference = nullptr; }

}  // namespace rubble
