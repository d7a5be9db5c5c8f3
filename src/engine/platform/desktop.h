// What lies outside the game: its folders, the player's own files and the web browser.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace rubble {

class Game;

/// "$XDG_DATA_HOME/rubbleyard", or the same under "~/.local/share".
std::filesystem::path DefaultDataFolder();
/// The folder "assets" beside the one that holds the running program.
std::filesystem::path DefaultAssetsFolder();

/// Runs `work` with the standard error stream going to a scratch file instead of the terminal, and returns the lines
/// that were printed there. The sound and window libraries print their own complaints as they look for a device; the
/// game says in one line what came of it, and keeps theirs for the log file.
std::vector<std::string> CatchingStandardError(const std::function<void()>& work);

/// Lets a game open links and browse the player's files. Scripts and tests never do this.
void ConnectDesktop(Game& game);

/// Logs an http or https link and, if the desktop is connected, opens it in the browser. Others are refused.
void OpenLink(Game& game, std::string_view url);

/// The part of the disk in which the player may pick files.
struct BrowsableFolders {
    /// Nothing above it may be shown.
    std::filesystem::path root;
    std::filesystem::path start;
};

/// The whole disk, starting at home, if the desktop is connected; otherwise only the data folder.
BrowsableFolders Browsable(Game& game);

}  // namespace rubble
