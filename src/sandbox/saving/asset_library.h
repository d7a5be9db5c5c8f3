// Player assets on the disk: snapshots of a map's objects that can be placed again anywhere.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/record_file.h"
#include "engine/render/texture.h"
#include "sandbox/saving/map_record.h"

namespace rubble {

/// A map record whose positions are measured from the centre of its objects' ground: mean x, lowest y, mean z.
struct AssetContent {
    /// None only in a file that is no asset.
    std::optional<MapRecord> item;

    /// Takes a record as it was captured.
    void SetUpVariables(MapRecord captured, Log& log);
    void Fields(Json& json) { json.Field("item", item); }
};

struct PlayerAssetSaveData {
    using Item = AssetContent;

    std::string assetName;
    std::string saveTime;
    /// A PNG file, or nothing.
    Blob iconData;
    Item item;

    void SetIcon(const Image& icon) { iconData.bytes = icon.EncodePng(); }
    /// None if there is no icon or it is damaged.
    std::optional<Image> GetIcon() const { return Image::DecodePng(iconData.bytes); }
    /// Scales an icon that is larger than `largest` down to fit it, keeping its shape: one from a file may be of any
    /// size, and would cost that much memory and time wherever it is drawn.
    void FitIcon(IVec2 largest);
    void Fields(Json& json);
};

/// An asset never changes, and is told from others of its name by its address.
using PlayerAsset = std::shared_ptr<const PlayerAssetSaveData>;

/// A small copy of the icon, made when it is first drawn. It is clear if there is no icon.
Sprite ThumbnailOf(PlayerAsset asset);

/// The asset in a file of its own, if that holds one which can be placed, with its icon fitted into `largestIcon`.
Result<PlayerAssetSaveData> ReadAssetFile(const std::filesystem::path& path, IVec2 largestIcon);
/// Writes such a file, named after the asset, where it can take the place of no other file of the game.
Result<std::filesystem::path> StageForExport(const PlayerAssetSaveData& asset, const std::filesystem::path& dataFolder);
/// Removes what this game staged, once the export is over, and the staging folder if nothing else is in it.
void ClearStaging(const std::filesystem::path& dataFolder);

/// The assets in the order they were added. A change is one write of the whole file, and happens only if that works.
class AssetLibrary {
public:
    /// Reads the file, without which nothing can be changed. An icon read from it is fitted into `largestIcon`.
    void Open(std::filesystem::path path, Log& log, IVec2 largestIcon);
    /// Takes up what another running game has done to the file, as every change does first. Returns whether it had.
    bool Refresh();

    const std::vector<PlayerAsset>& assets() const { return assets_; }
    /// The first of that name, or null.
    PlayerAsset Find(std::string_view name) const;

    Status Add(PlayerAssetSaveData asset);
    /// Adds an asset in the place of all others of its name.
    Status Replace(PlayerAssetSaveData asset);
    Status Delete(const PlayerAsset& asset);

private:
    void Read();
    /// Makes `change` to the assets as they are in the file, and writes them.
    Status Change(const std::function<void(std::vector<PlayerAsset>&)>& change);
    Status Write(std::vector<PlayerAsset> assets);

    /// What tells an asset from others in the file: its name, its time and its icon as the file holds it.
    using Identity = std::tuple<std::string_view, std::string_view, std::size_t, std::size_t>;
    static Identity IdentityOf(const PlayerAssetSaveData& asset);

    Log* log_ = nullptr;
    RecordFile file_;
    IVec2 largestIcon_;
    std::vector<PlayerAsset> assets_;
    /// Those of `assets_`, as the file holds them.
    std::vector<Identity> identities_;
};

}  // namespace rubble
