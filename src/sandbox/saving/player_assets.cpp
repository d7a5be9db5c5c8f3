/*
 * Turns the asset library into tiles and carries out what the player does with them. Saves,
 * deletes and successfully read imports go through `Change`, which hands the work to `Persist` and
 * learns the result in `Changed`. From there `UpdateAssetPanel` rebuilds the thumbnails and the
 * spawn menu's cards, then raises `OnUpdate`, on which the save panel rebuilds its own entries.
 * Cards and entries both set `_selectedAsset`, which is what the gravity gun places and what an
 * export writes. The library has to be opened in `OnStart` before its assets can be listed.
 */
#include "sandbox/saving/player_assets.h"

#include <algorithm>
#include <ctime>
#include <system_error>
#include <utility>

#include "engine/core/json.h"
#include "engine/game.h"
#include "engine/render/camera.h"
#include "engine/ui/picture.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "sandbox/menus/spawn_menu.h"
#include "sandbox/saving/distributed_loader.h"
#include "sandbox/saving/file_picker.h"
#include "sandbox/saving/notice.h"
#include "sandbox/weapons/gravity_gun.h"

namespace rubble {
namespace {

namespace fs = std::filesystem;

std::string LocalTimeText() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    char text[64];
    // `strftime` returns the number of characters written, which becomes the string's length. It
    // returns 0 if the text does not fit, and the result is then empty.
    return {text, std::strftime(text, sizeof text, "%x %X", localtime_r(&now, &local))};
}

/// A switched-on copy of `original` that shows `asset`.
template <class Tile>
Ref<Tile> AddTile(const Tile& original, Object& parent, const PlayerAsset& asset, Sprite thumbnail) {
    Object& copy = original.object().Copy(parent);
    // A template "Card" and an asset "Tower" give an object named "Card Tower".
    copy.SetName(original.object().name() + " " + asset->assetName);
    const Ref<Tile> tile = copy.Get<Tile>();
    tile->Init(asset, std::move(thumbnail));
    // Comes after `Init`, so the tile has its asset, name and icon before this call switches it
    // on.
    copy.SetActive(true);
    return tile;
}

}  // namespace

void AssetTile::Init(PlayerAsset asset, Sprite thumbnail) {
    _saveData = std::move(asset);
    // Reads the name from the member, because `asset` has been moved from by now.
    _name->SetText(_saveData->assetName);
    _icon->sprite = std::move(thumbnail);
}

// Paired with `OnDisable`: the tile listens for clicks only while it is enabled, and the removal
// keeps a second enabling from adding a second listener.
void AssetTile::OnEnable() { _button->onClick.Add(*this, &AssetTile::Select); }

void AssetTile::OnDisable() { _button->onClick.Remove(*this); }

void AssetSaveView::Init(PlayerAsset asset, Sprite thumbnail) {
    AssetTile::Init(std::move(asset), std::move(thumbnail));
    // A new entry starts unlit, and the panel's `ShowSelection` lights the chosen one once all of
    // them are built.
    ShowSelected(false);
}

void AssetSaveView::ShowSelected(bool selected) { _image->color = selected ? _selectColor : _defauldColor; }

// The library

void PlayerAssetsScrollerView::OnCreate() {
    _gravityGun->OnDeferredCreation.Add(*this, &PlayerAssetsScrollerView::Create);
}

void PlayerAssetsScrollerView::OnStart() {
    _assetsList.Open(GetSaveFilePath(), game().log(), game().screenSize());
    UpdateAssetPanel();
}

void PlayerAssetsScrollerView::Refresh() {
    // The tiles are rebuilt only if the library reports a change, so a caller that needs a fresh
    // listing in any case, such as `OpenPanel`, has to draw it itself.
    if (_assetsList.Refresh()) UpdateAssetPanel();
}

fs::path PlayerAssetsScrollerView::GetSaveFilePath() const { return game().dataFolder() / SaveFileKey; }

bool PlayerAssetsScrollerView::SaveAsset(const std::string& name, const Image& icon) {
    if (name.empty()) return false;
    // The objects, the time and the icon are taken here and not inside the change, so a save that
    // has to wait still stores the map as it was at the call.
    PlayerAssetSaveData asset{.assetName = name, .saveTime = LocalTimeText(), .item = _distributedLoader->SaveAsset()};
    asset.SetIcon(icon);
    return Change(
        "save", [asset = std::move(asset)](AssetLibrary& list) { return list.Replace(asset); },
        fmt::format("Saved \"{}\"", name));
}

bool PlayerAssetsScrollerView::DeleteSave(const PlayerAsset& asset) {
    // Copies the handle, since `asset` may refer to the save panel's own field, which can change
    // before a waiting delete runs.
    return Change("delete", [asset](AssetLibrary& list) { return list.Delete(asset); });
}

bool PlayerAssetsScrollerView::ImportSingleAsset(const fs::path& path, const std::string& name) {
    // The numbered lines "1" and "2" are intended: they trace how far an import got.
    game().log().Info("1");
    // The overload with an error code returns false instead of throwing, so a path that cannot be
    // examined is reported as not found too.
    if (std::error_code ignored; !fs::exists(path, ignored)) {
        return Changed("import", Failure{"File not found: " + path.string()});
    }
    game().log().Info("2");
    Result<PlayerAssetSaveData> asset = ReadAssetFile(path, game().screenSize());
    if (!asset) return Changed("import", asset);
    asset->assetName = name;
    return Import(*std::move(asset));
}

bool PlayerAssetsScrollerView::LoadCustomData(const fs::path& path) {
    Result<PlayerAssetSaveData> asset = ReadAssetFile(path, game().screenSize());
    if (!asset) return Changed("import", asset);
    if (!ContaiseAsset(asset->assetName)) return Import(*std::move(asset));
    game().log().Warning("Asset with the name '{}' already exists.", asset->assetName);
    return false;
}

bool PlayerAssetsScrollerView::Import(PlayerAssetSaveData asset) {
    // Copied first, because the call below moves `asset` into the change while the messages still
    // need its name.
    const std::string name = asset.assetName;
    return Change(
        "import", [asset = std::move(asset)](AssetLibrary& list) { return list.Add(asset); },
        fmt::format("Imported \"{}\"", name), fmt::format("Imported asset added to the list: {}", name));
}

// `Persist` gets two steps: one makes the change, the other hears how it went. If both run before
// `Run` returns and the change succeeds, the result is true. If the change fails or still has to
// wait, it is false, and a later success is told by the notice alone.
bool PlayerAssetsScrollerView::Change(std::string_view action, std::function<Status(AssetLibrary&)> change,
                                      std::string success, std::string logged) {
    const Ref<PlayerAssetsScrollerView> view = *this;
    // Held on the heap because the second step may run after this method has returned, when a
    // reference to a local flag would dangle. The same delay is why `view` is tested in both
    // steps.
    const auto shared = std::make_shared<bool>(false);
    Run(Persist(
        notice, [view, change] { return view ? change(view->_assetsList) : Status(Failure{"the library has gone"}); },
        [view, action = std::string(action), success, logged, shared](const Status& outcome) {
            if (!view || !view->Changed(action, outcome)) return;
            *shared = true;
            // The text is passed as an argument and not as the format, so braces in an asset's
            // name are printed as they stand. An empty text means there is nothing to tell, as
            // with a delete.
            if (!logged.empty()) view->game().log().Info("{}", logged);
            if (!success.empty()) view->notice->ShowSuccess(success);
        }));
    // A change that waits for another game is not made yet.
    return *shared;
}

// Also called directly by imports that fail before they reach the library, so they are shown like
// any other failure and can return its false result.
bool PlayerAssetsScrollerView::Changed(std::string_view action, const Status& outcome) {
    // Even a change that failed has read the file again.
    UpdateAssetPanel();
    if (!outcome) notice->ShowFailure(action, outcome.failure());
    return static_cast<bool>(outcome);
}

void PlayerAssetsScrollerView::UpdateThumbnails() {
    // Starts from an empty map so that sprites of removed assets are dropped. With A and B known
    // and B and C in the library, B's sprite is reused, C's is made and A's goes.
    const auto known = std::exchange(thumbnails_, {});
    for (const PlayerAsset& asset : GetAssets()) {
        thumbnails_[asset] = known.contains(asset) ? known.at(asset) : ThumbnailOf(asset);
    }
}

void PlayerAssetsScrollerView::UpdateAssetPanel() {
    for (const Ref<PlayerAssetCard>& card : std::exchange(_playerAssetCards, {})) {
        // The container keeps its own list of the cards' objects, so each is taken out of it
        // before it is destroyed.
        std::erase(_objectsContainer->allObjButtons, Ref(card->object()));
        card->object().SetActive(false).Destroy();
    }
    // Must precede the tiles and `OnUpdate`: both look sprites up through `thumbnail`, whose `at`
    // throws for an asset without an entry.
    UpdateThumbnails();
    for (const PlayerAsset& asset : GetAssets()) {
        const Ref<PlayerAssetCard> card = AddTile(*_playerAssetCard, *_playerAssetParent, asset, thumbnail(asset));
        card->OnSelect.Add(*this, &PlayerAssetsScrollerView::OnSelectCard);
        _objectsContainer->allObjButtons.emplace_back(card->object());
        _playerAssetCards.push_back(card);
    }
    OnUpdate.Raise(GetAssets());
}

void PlayerAssetsScrollerView::OnSelectCard(const PlayerAsset& asset) {
    _selectedAsset = asset;
    game().log().Info("Select: {}", asset->assetName);
    // Nothing is placed yet. The gun raises `OnDeferredCreation` later, and `Create` then places
    // whatever is selected at that moment.
    _gravityGun->SetDeferredCreationObject();
}

void PlayerAssetsScrollerView::Create(Vec3 point) {
    // Both are tested because the save panel also sets `_selectedAsset`, without putting the gun
    // into deferred creation.
    if (!_gravityGun->_deferredCreation || !_selectedAsset) return;
    // Spelt so on purpose: the line traces each placement of an asset.
    game().log().Info("Lasy Create");
    game().log().Info("({:.2f}, {:.2f}, {:.2f})", point.x, point.y, point.z);
    _distributedLoader->LoadAsset(_selectedAsset->item, point);
}

void PlayerAssetsScrollerView::LoadAsset(const std::string& name) {
    const PlayerAsset asset = _assetsList.Find(name);
    if (!asset) return;
    _distributedLoader->LoadAsset(asset->item, {});
    game().log().Info("Load: {}", name);
}

// The save panel

void AssetsSavePanel::OnCreate() {
    _openPanelButton->onClick.Add(*this, &AssetsSavePanel::OpenPanel);
    _closePanelButton->onClick.Add(_assetsSavePanel, &Object::SetActive, false);
    _openSavePanelButton->onClick.Add(*this, &AssetsSavePanel::OpenForm);
    _closeSavePanelButton->onClick.Add(_savePanel, &Object::SetActive, false);
    _saveButton->onClick.Add(*this, &AssetsSavePanel::Save);
    _replaceSaveButton->onClick.Add(*this, &AssetsSavePanel::Replace);
    _closeReplaceSavePanelButton->onClick.Add(_replaceSavePanel, &Object::SetActive, false);
    _deleteButton->onClick.Add(*this, &AssetsSavePanel::Delete);
    _playerAssetsScrollerView->OnUpdate.Add(*this, &AssetsSavePanel::UpdateAssetsPanel);
}

void AssetsSavePanel::OpenPanel() {
    _curretSelectAsset = nullptr;
    _assetsSavePanel->SetActive(true);
    _playerAssetsScrollerView->Refresh();
    // Needed even after `Refresh`, which raises no `OnUpdate` when nothing has changed. The
    // entries would then still show the earlier choice as lit.
    UpdateAssetsPanel(_playerAssetsScrollerView->GetAssets());
}

void AssetsSavePanel::OpenForm() {
    _savePanel->SetActive(true);
    _nameInputField->Focus();
}

void AssetsSavePanel::UpdateAssetsPanel(const std::vector<PlayerAsset>& assets) {
    for (const Ref<AssetSaveView>& entry : std::exchange(_assetsViews, {})) entry->object().SetActive(false).Destroy();
    for (const PlayerAsset& asset : assets) {
        _assetsViews.push_back(
            AddTile(*_assetSaveView, *_assetsPanel, asset, _playerAssetsScrollerView->thumbnail(asset)));
        _assetsViews.back()->OnSelect.Add(*this, &AssetsSavePanel::OnSelectCard);
    }
    emptyHint->SetActive(assets.empty());
    // Comes last, since the new entries are unlit. A chosen asset that is still listed is lit
    // again.
    ShowSelection();
}

void AssetsSavePanel::OnSelectCard(Ref<AssetSaveView> entry) {
    _curretSelectAsset = entry->_saveData;
    _playerAssetsScrollerView->SetSelectedAsset(_curretSelectAsset);
    ShowSelection();
}

void AssetsSavePanel::ShowSelection() {
    const auto isChosen = [&](const Ref<AssetSaveView>& entry) { return entry->_saveData == _curretSelectAsset; };
    for (const Ref<AssetSaveView>& entry : _assetsViews) entry->ShowSelected(isChosen(entry));
    // With nothing chosen, or with a chosen asset that is no longer listed, no entry matches and
    // the buttons are greyed out.
    for (const Ref<Button>& button : entryButtons) button->interactable = std::ranges::any_of(_assetsViews, isChosen);
}

void AssetsSavePanel::Save() {
    // The filter lets only Latin letters and digits through, so a name of other letters ends up empty. That saves
    // nothing and the form closes as after any save, so the player is told why nothing came of it.
    if (_nameInputField->text().empty()) {
        _playerAssetsScrollerView->notice->ShowFailure("save", Failure{"the name needs Latin letters or digits"});
        return Replace();
    }
    // Picks up what another running game has saved, so that its names count in the check below.
    _playerAssetsScrollerView->Refresh();
    if (_playerAssetsScrollerView->ContaiseAsset(_nameInputField->text())) {
        // Nothing is saved yet. The form stays open with its name, and `Replace` runs when the
        // player confirms.
        _replaceSavePanel->SetActive(true);
    } else {
        Replace();
    }
}

void AssetsSavePanel::Replace() {
    // Serves new and taken names alike. The result can be dropped because `Change` shows a failure
    // itself.
    _playerAssetsScrollerView->SaveAsset(_nameInputField->text(), CaptureIcon());
    _savePanel->SetActive(false);
    _replaceSavePanel->SetActive(false);
}

void AssetsSavePanel::Delete() {
    if (_curretSelectAsset) _playerAssetsScrollerView->DeleteSave(_curretSelectAsset);
}

Image AssetsSavePanel::CaptureIcon() const { return _camera->Render(game().screenSize()); }

// Import and export

void PlayerAssetsImporterExporter::OnStart() {
    jsonFileType = FilePicker::TypeOfExtension("json");
    game().log().Info("JSON MIME/UTI: {}", jsonFileType);
}

void PlayerAssetsImporterExporter::ImportFileButtonClick() {
    picker->PickFile(jsonFileType).Add(*this, &PlayerAssetsImporterExporter::Import);
    game().log().Info("Permission result: {}", FilePicker::kPermission);
}

void PlayerAssetsImporterExporter::Import(const std::optional<fs::path>& path) {
    // The asset files' lines are in Russian on purpose, as they have always been; so is the export's below.
    if (!path) return game().log().Info("Операция отменена");
    // The file's name becomes the asset's: "Castle.json" is listed as "Castle", whatever name is
    // stored inside.
    playerAssetsScrollerView->ImportSingleAsset(*path, AsUtf8(path->stem().string()));
}

void PlayerAssetsImporterExporter::ExportFileButtonClick() {
    const PlayerAsset asset = playerAssetsScrollerView->GetSelectedAsset();
    // A selection can outlive its asset's deletion, so an empty library is tested for separately.
    if (!asset || !playerAssetsScrollerView->HasAssets()) return;
    const Result<fs::path> staged = StageForExport(*asset, game().dataFolder());
    if (!staged) return playerAssetsScrollerView->notice->ShowFailure("export", staged.failure());
    picker->ExportFile(*staged).Add(*this, &PlayerAssetsImporterExporter::Exported);
}

void PlayerAssetsImporterExporter::Exported(bool exported) {
    // The staged copy is cleared whether or not the export went through.
    ClearStaging(game().dataFolder());
    game().log().Info("Файл экспортирован: {}", exported ? "True" : "False");
}

void LatinOnlyInput::OnStart() { inputField->onChange.Add(*this, &LatinOnlyInput::Filter); }

void LatinOnlyInput::Filter(std::string text) {
    const auto isForeign = [](char c) { return (c < 'a' || c > 'z') && (c < 'A' || c > 'Z') && (c < '0' || c > '9'); };
    // The text is set only if something was removed, so a change event raised by `SetText` finds
    // nothing more to strip and ends there. "Base 2!" becomes "Base2", and every byte of a letter
    // outside ASCII is dropped.
    if (std::erase_if(text, isForeign) > 0) inputField->SetText(std::move(text));
}

}  // namespace rubble
