// What lies outside the game: its folders, the player's own files and the web browser.
#pragma once

#include <filesystem>
#include <string_view>

namespace rubble {

class Game;

/// "$XDG_DATA_HOME/rubbleyard", or the same under "~/.local/share".
std::filesystem::path DefaultDataFolder();
/// The folder "assets" beside the one that holds the running program.
std::filesystem::path DefaultAssetsFolder();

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
