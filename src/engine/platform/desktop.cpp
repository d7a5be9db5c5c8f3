/*
 * Finds the game's folders, captures what is printed to standard error, and opens links or offers
 * folders to browse. The last two depend on a marker in the game's services: until ConnectDesktop
 * binds it, links are only logged and browsing stays inside the data folder.
 */
#include "engine/platform/desktop.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include "engine/game.h"
#include "engine/scene/container.h"

namespace rubble {
namespace {

namespace fs = std::filesystem;

/// Bound in a game's services while it may reach the desktop.
struct Desktop {};

bool IsConnected(Game& game) { return game.services().TryResolve<Desktop>() != nullptr; }

// An unset, empty or relative value gives the fallback.
fs::path FolderInVariable(const char* name, const fs::path& fallback) {
    const char* const value = std::getenv(name);
    return value && fs::path(value).is_absolute() ? value : fallback;
}

fs::path HomeFolder() { return FolderInVariable("HOME", fs::current_path()); }

bool StartOpener(std::string url) {
    // The argument array needs writable characters, so both strings are local copies.
    std::string program = "xdg-open";
    char* const arguments[] = {program.data(), url.data(), nullptr};
    pid_t opener = 0;
    if (posix_spawnp(&opener, program.c_str(), nullptr, nullptr, arguments, environ) != 0) return false;
    // It may run for as long as the browser does.
    std::thread([opener] { waitpid(opener, nullptr, 0); }).detach();
    return true;
}

}  // namespace

std::vector<std::string> CatchingStandardError(const std::function<void()>& work) {
    // A library that prints without end is not followed past this.
    constexpr std::size_t kMostLines = 200;
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> scratch(std::tmpfile(), std::fclose);
    // Text buffered before this point still belongs to the terminal, so it goes out before the
    // switch.
    std::fflush(stderr);
    const int terminal = dup(STDERR_FILENO);
    if (!scratch || terminal < 0 || dup2(fileno(scratch.get()), STDERR_FILENO) < 0) {
        if (terminal >= 0) close(terminal);
        // Without a scratch file or a spare descriptor the work still runs, only uncaught.
        work();
        return {};
    }
    {
        // The terminal comes back even if the work throws.
        struct Restoring {
            int terminal;
            ~Restoring() {
                // Flushing comes before the switch back, or the last buffered text would miss the
                // scratch file.
                std::fflush(stderr);
                dup2(terminal, STDERR_FILENO);
                close(terminal);
            }
        } restoring{terminal};
        work();
    }
    std::vector<std::string> lines(1);
    std::rewind(scratch.get());
    for (int c = std::fgetc(scratch.get()); c != EOF && lines.size() <= kMostLines; c = std::fgetc(scratch.get())) {
        if (c != '\n') {
            lines.back() += static_cast<char>(c);
        } else if (!lines.back().empty()) {
            // A new entry starts only after a filled one, so blank lines vanish.
            lines.emplace_back();
        }
    }
    if (lines.back().empty()) lines.pop_back();
    return lines;
}

fs::path DefaultDataFolder() { return FolderInVariable("XDG_DATA_HOME", HomeFolder() / ".local/share") / "rubbleyard"; }

// A program at /opt/game/bin/run gets /opt/game/assets.
fs::path DefaultAssetsFolder() { return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets"; }

void ConnectDesktop(Game& game) { game.services().Bind<Desktop>(); }

void OpenLink(Game& game, std::string_view url) {
    if (!url.starts_with("https://") && !url.starts_with("http://")) {
        return game.log().Warning("\"{}\" is not a web link", url);
    }
    game.log().Info("Opening {}", url);
    // An unconnected game stops at the first test, so it neither starts a program nor warns.
    if (IsConnected(game) && !StartOpener(std::string(url))) game.log().Warning("Opening links needs xdg-open");
}

BrowsableFolders Browsable(Game& game) {
    if (IsConnected(game)) return {.root = "/", .start = HomeFolder()};
    return {.root = game.dataFolder(), .start = game.dataFolder()};
}

}  // namespace rubble
