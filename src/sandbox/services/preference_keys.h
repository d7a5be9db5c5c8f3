// The sandbox's keys in the preference store. All keys of the game are listed in docs/preferences.md.
#pragma once

#include <string>
#include <string_view>

namespace rubble::keys {

// Odd spellings are intended: renaming a key would lose what players' preference files hold under it.

// The player
inline constexpr std::string_view kThirdPerson = "isTPS";
inline constexpr std::string_view kLookFinger = "LookTouchID";
inline constexpr std::string_view kMoveFinger = "MoveTouchID";
inline constexpr std::string_view kWeaponSlot = "CurWeaponName";
inline constexpr std::string_view kToolSlot = "CurNonWeaponName";

// Settings
inline constexpr std::string_view kLookSensitivity = "CamRotSensitivity";
/// Despite its text, 1 means that the sound is off, as players' preference files have it.
inline constexpr std::string_view kMuted = "isSoundOn";
inline constexpr std::string_view kVehicleControls = "CurVehicleControllers";
inline constexpr std::string_view kNavigationCountdown = "isReBuildNavMesh";

// What the player has seen or done once
inline constexpr std::string_view kStorySeen = "storytelling";
inline constexpr std::string_view kSpawnMenuOpened = "wasBoxUsed";
inline constexpr std::string_view kCreativeModeOpened = "isCreativeModeOpenedForTheFirstTime";
inline constexpr std::string_view kSaveWindowOpened = "ProgressSaverOpenCheck";
inline constexpr std::string_view kDownloadsOpened = "download_content_isnew";
inline constexpr std::string_view kTutorialCompleted = "isTutorialCompleted";
inline constexpr std::string_view kVehicleSpawned = "wasVehicleSpawnedAlready";
inline constexpr std::string_view kSpawnAndShootDone = "isPlayerAlreadySpawnedEnemyAndShooted";
inline constexpr std::string_view kUpgradeVideoShown = "isUpgradeTutorCompleted";
inline constexpr std::string_view kBuyVideoShown = "isBuyAllyTutorCompleted";
inline constexpr std::string_view kMenuOpenings = "menuOpenCounterForReviewManager";

// Keys made from a name. A bare map, page or button name is a key too.
inline std::string MapChosen(const std::string& map) { return map + "MapButton"; }
inline std::string ButtonUsed(const std::string& button) { return button + "ButtonNewCheck"; }
inline std::string HybridUnlocked(const std::string& creature) { return creature + "MutantUnlock"; }
inline std::string Downloaded(const std::string& item) { return item + "isAlreadyDownloaded"; }
inline std::string VideosWatched(const std::string& item) { return item + "DownloadableCardRewardWatchedNum"; }

}  // namespace rubble::keys
