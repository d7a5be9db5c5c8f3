/*
 * Keeps the player's saved assets in one JSON file, and reads and stages single assets for import
 * and export. The library holds the list in memory beside a parallel list of identities, which
 * must stay in step index by index. Every edit goes through `Change`, which lets the file reread
 * the list, edits a copy and adopts it only once it is written. A reread reuses the objects
 * already held wherever an entry is unchanged, so pointers given out earlier still match. `Open`
 * must come first, as it sets the log and the icon limit that reading uses.
 */
#include "sandbox/saving/asset_library.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <utility>

#include "engine/core/log.h"
#include "sandbox/saving/save_slots.h"

namespace rubble {
namespace {

namespace fs = std::filesystem;

const IVec2 kThumbnailSize{384, 240};
constexpr std::string_view kStagingFolder = "Staging";

/// The root of the library's file.
struct PlayerAssetsSaveData {
    // Holds the asset by pointer, so one type serves both ways: reading fills a fresh asset that
    // the library can keep, and writing points at those it already has.
    struct Entry {
        std::shared_ptr<PlayerAssetSaveData> asset = std::make_shared<PlayerAssetSaveData>();

        void Fields(Json& json) { asset->Fields(json); }
    };

    std::vector<Entry> assets;

    void Fields(Json& json) { json.Field("assets", assets); }
};

/// The largest part from the middle of `image` that has the shape of `size`, at that size.
Image Cover(const Image& image, IVec2 size) {
    // The smaller scale decides, so the part never reaches past the image. For 768 by 600 pixels
    // cut to 384 by 240 the scales are 2 and 2.5; the part is 768 by 480 and starts at (0, 60).
    const Vec2 scales = Vec2(image.size()) / Vec2(size);
    Image middle(glm::max(IVec2(Vec2(size) * std::min(scales.x, scales.y)), 1));
    const IVec2 corner = (image.size() - middle.size()) / 2;
    for (int y = 0; y < middle.height(); ++y) {
        for (int x = 0; x < middle.width(); ++x) middle.at(x, y) = image.at(corner.x + x, corner.y + y);
    }
    return middle.Resized(size);
}

}  // namespace

// Takes over a captured record and shifts it so that its middle lies on the origin in x and z and
// its lowest point at height 0. Positions (2, 5, 4) and (6, 3, 8) have the centre (4, 3, 6) and
// become (-2, 2, -2) and (2, 0, 2).
void AssetContent::SetUpVariables(MapRecord captured, Log& log) {
    item = std::move(captured);
    // These point into `item`, so the record has to be in its final place before they are taken.
    const std::vector<Vec3*> Positions = item->positions();
    // An empty record has no middle, and its count would be the divisor below.
    if (Positions.empty()) return;

    Vec3 sum;
    float lowest = kInfinity;
    for (const Vec3* position : Positions) {
        sum += *position;
        lowest = std::min(lowest, position->y);
    }
    const Vec3 center = WithY(sum / static_cast<float>(Positions.size()), lowest);
    for (Vec3* position : Positions) {
        *position -= center;
        log.Info("Центр по осям X и Z: ({0}, {1}), минимальная Y: {2}", center.x, center.z, center.y);
    }
}

void PlayerAssetSaveData::FitIcon(IVec2 largest) {
    const std::optional<IVec2> size = Image::SizeOfPng(iconData.bytes);
    // The size alone is enough to leave early, so an icon that already fits is not decoded or
    // encoded again. Data that is no PNG, or that fails to decode, stays as it is.
    if (!size || (size->x <= largest.x && size->y <= largest.y)) return;
    if (const std::optional<Image> icon = Image::DecodePng(iconData.bytes, largest)) SetIcon(*icon);
}

void PlayerAssetSaveData::Fields(Json& json) {
    json.Field("assetName", assetName);
    json.Field("saveTime", saveTime);
    json.Field("iconData", iconData);
    json.Field("item", item);
}

Sprite ThumbnailOf(PlayerAsset asset) {
    // The picture is made only when it is needed. The lambda holds a share of the asset, which
    // therefore outlives its removal from the library until then. Without a readable icon the
    // result is a blank image of the same size.
    return Texture::Lazy(kThumbnailSize, [asset] {
        const std::optional<Image> icon = asset->GetIcon();
        return icon ? Cover(*icon, kThumbnailSize) : Image(kThumbnailSize);
    });
}

Result<PlayerAssetSaveData> ReadAssetFile(const fs::path& path, IVec2 largestIcon) {
    Result<PlayerAssetSaveData> asset = ReadJsonFile<PlayerAssetSaveData>(path);
    // A file can parse well and still hold no item; that counts as a failure here rather than as
    // an empty asset.
    if (asset && !asset->item.item) return Failure{path.string() + " is not a player asset"};
    if (asset) asset->FitIcon(largestIcon);
    return asset;
}

Result<fs::path> StageForExport(const PlayerAssetSaveData& asset, const fs::path& dataFolder) {
    // A folder of its own, which no other game empties while the export waits.
    Result<fs::path> path = PathForName(ProcessFolder(dataFolder / kStagingFolder), asset.assetName, kSaveExtension);
    if (!path) return path;
    if (const Status written = WriteJsonFile(*path, asset, JsonStyle::Indented); !written) return written.failure();
    return path;
}

void ClearStaging(const fs::path& dataFolder) {
    const fs::path staging = dataFolder / kStagingFolder;
    std::error_code failure;
    // The error code keeps a missing or locked folder from throwing; clearing up is done as far as
    // it goes.
    fs::remove_all(ProcessFolder(staging), failure);
    // Older games left their copies here loose. The folders of other running games stay.
    for (fs::directory_iterator entry(staging, failure); !failure && entry != fs::directory_iterator();
         entry.increment(failure)) {
        // Separate from `failure`, which ends the loop: one entry that cannot be removed must not
        // stop the rest from being tried.
        std::error_code ignored;
        if (!entry->path().filename().string().ends_with(".tmp")) fs::remove_all(entry->path(), ignored);
    }
    // Removes the folder only if it is empty, so it stays while another game has something in it.
    fs::remove(staging, failure);
}

// Tells entries apart by name, time and icon. The item is not compared, so two entries that differ
// only there count as the same.
AssetLibrary::Identity AssetLibrary::IdentityOf(const PlayerAssetSaveData& asset) {
    const std::string_view icon = asset.iconData.bytes;
    return {asset.assetName, asset.saveTime, std::hash<std::string_view>()(icon), icon.size()};
}

void AssetLibrary::Open(fs::path path, Log& log, IVec2 largestIcon) {
    file_ = RecordFile(std::move(path), JsonStyle::Indented);
    log_ = &log;
    // Set before `Read`, which fits new icons to it.
    largestIcon_ = largestIcon;
    Read();
}

bool AssetLibrary::Refresh() {
    if (!file_.outdated()) return false;
    Read();
    return true;
}

// Rebuilds both lists from the file. An entry whose identity was known takes over the old object,
// and any other is fitted and added; the order is always that of the file.
void AssetLibrary::Read() {
    const std::vector<PlayerAsset> known = std::exchange(assets_, {});
    const std::vector<Identity> knownAs = std::exchange(identities_, {});
    // One that is still there keeps its address, by which it may have been chosen, and its icon as it was fitted; of
    // several alike, the one known first goes first. Looked up in order rather than by a hash, each costs the same
    // whatever the file holds.
    std::multimap<Identity, std::size_t> unclaimed;
    for (std::size_t index = 0; index < known.size(); ++index) unclaimed.emplace(knownAs[index], index);

    // If nothing can be loaded, the library is left empty.
    const PlayerAssetsSaveData read = file_.Load<PlayerAssetsSaveData>(*log_).value_or(PlayerAssetsSaveData());
    for (const auto& entry : read.assets) {
        // Taken before `FitIcon` may change the icon, so it describes the bytes in the file and
        // matches them again at the next read.
        const Identity identity = IdentityOf(*entry.asset);
        const auto same = unclaimed.lower_bound(identity);
        // `lower_bound` gives the first key that is not less, which may be a different one, hence
        // the second test.
        if (same == unclaimed.end() || same->first != identity) {
            entry.asset->FitIcon(largestIcon_);
            assets_.push_back(entry.asset);
            identities_.push_back(identity);
            continue;
        }
        assets_.push_back(known[same->second]);
        identities_.push_back(same->first);
        // Each known object is handed out once. Two equal entries in the file thus get two
        // objects, and a third is added as new.
        unclaimed.erase(same);
    }
}

PlayerAsset AssetLibrary::Find(std::string_view name) const {
    // Names need not be unique, as `Add` does not check them; the first in file order wins.
    const auto found = std::ranges::find(assets_, name, &PlayerAssetSaveData::assetName);
    return found == assets_.end() ? nullptr : *found;
}

Status AssetLibrary::Add(PlayerAssetSaveData asset) {
    return Change([&](std::vector<PlayerAsset>& assets) {
        assets.push_back(std::make_shared<PlayerAssetSaveData>(std::move(asset)));
    });
}

Status AssetLibrary::Replace(PlayerAssetSaveData asset) {
    return Change([&](std::vector<PlayerAsset>& assets) {
        // Must run before the move below, which empties the name it compares with. Every asset of
        // that name goes, and the new one is put at the end.
        std::erase_if(assets, [&](const PlayerAsset& other) { return other->assetName == asset.assetName; });
        assets.push_back(std::make_shared<PlayerAssetSaveData>(std::move(asset)));
    });
}

Status AssetLibrary::Delete(const PlayerAsset& asset) {
    // Compares pointers, not contents. This still works after the reread in `Change` because
    // `Read` keeps the object of an unchanged entry; if the entry has gone from the file, nothing
    // is erased.
    return Change([&](std::vector<PlayerAsset>& assets) { std::erase(assets, asset); });
}

Status AssetLibrary::Change(const std::function<void(std::vector<PlayerAsset>&)>& change) {
    return file_.Update([this] { Read(); },
                        [&] {
                            // A copy of the list, though not of the assets, so a failed write
                            // leaves `assets_` as it was.
                            std::vector<PlayerAsset> assets = assets_;
                            change(assets);
                            return Write(std::move(assets));
                        });
}

Status AssetLibrary::Write(std::vector<PlayerAsset> assets) {
    PlayerAssetsSaveData root;
    // Writing changes no field.
    for (const PlayerAsset& asset : assets) {
        root.assets.push_back({std::const_pointer_cast<PlayerAssetSaveData>(asset)});
    }
    const Status written = file_.Save(root);
    // Both lists are still untouched here, so they go on describing the last state that was read
    // or written.
    if (!written) return written;
    assets_ = std::move(assets);
    identities_.clear();
    // The file now holds the icons as fitted, so identities taken from the earlier bytes would no
    // longer match. Without new ones the next read would replace those objects and break pointers
    // held elsewhere.
    for (const PlayerAsset& asset : assets_) identities_.push_back(IdentityOf(*asset));
    return written;
}

}  // namespace rubble
