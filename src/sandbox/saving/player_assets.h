// Player assets in a map: their cards in the spawn menu, and the panel that saves, deletes, imports and exports them.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "sandbox/saving/asset_library.h"

namespace rubble {

class Button;
class Camera;
class DistributedLoader;
class FilePicker;
class GravityGun;
class Notice;
class ObjectsContainerScript;
class Picture;
class Text;
class TextField;

/// An asset's name and icon on a button.
class AssetTile : public Component {
public:
    Ref<Button> _button;
    Ref<Text> _name;
    Ref<Picture> _icon;
    PlayerAsset _saveData;

    virtual void Init(PlayerAsset asset, Sprite thumbnail);

private:
    void OnEnable() override;
    void OnDisable() override;
    virtual void Select() = 0;
};

/// An asset in the spawn menu.
class PlayerAssetCard : public AssetTile {
public:
    Event<PlayerAsset> OnSelect;

private:
    void Select() override { OnSelect.Raise(_saveData); }
};

/// An asset in the save panel.
class AssetSaveView : public AssetTile {
public:
    Event<Ref<AssetSaveView>> OnSelect;
    Ref<Picture> _image;
    /// Misspelt on purpose: the save panel's entries set it by this name.
    Color _defauldColor;
    Color _selectColor;

    void Init(PlayerAsset asset, Sprite thumbnail) override;
    void ShowSelected(bool selected);

private:
    void Select() override { OnSelect.Raise(*this); }
};

/// Keeps the library, lists it in the spawn menu and places the chosen asset where the gravity gun fires.
/// A change that fails is shown to the player, and returns false.
class PlayerAssetsScrollerView : public Component {
public:
    static constexpr std::string_view SaveFileKey = "PlayerAssets.json";

    Event<std::vector<PlayerAsset>> OnUpdate;
    Ref<ObjectsContainerScript> _objectsContainer;
    Ref<DistributedLoader> _distributedLoader;
    Ref<GravityGun> _gravityGun;
    Ref<PlayerAssetCard> _playerAssetCard;
    Ref<Object> _playerAssetParent;
    std::vector<Ref<PlayerAssetCard>> _playerAssetCards;
    AssetLibrary _assetsList;
    /// It can still be placed once it is deleted.
    PlayerAsset _selectedAsset;
    Ref<Notice> notice;

    /// Lists what another running game has saved meanwhile.
    void Refresh();
    /// Saves the map's objects, in the place of any assets of that name. Does nothing without a name.
    /// Each of these returns whether the change is made already: one that waits for another game is made later.
    bool SaveAsset(const std::string& name, const Image& icon);
    bool DeleteSave(const PlayerAsset& asset);
    /// Adds a file's asset under `name`, even if another has that name.
    bool ImportSingleAsset(const std::filesystem::path& path, const std::string& name);
    /// Adds a file's asset under its own name, unless another has it.
    bool LoadCustomData(const std::filesystem::path& path);
    /// Places an asset at the origin.
    void LoadAsset(const std::string& name);

    void SetSelectedAsset(PlayerAsset asset) { _selectedAsset = std::move(asset); }
    PlayerAsset GetSelectedAsset() const { return _selectedAsset; }
    const std::vector<PlayerAsset>& GetAssets() const { return _assetsList.assets(); }
    bool HasAssets() const { return !GetAssets().empty(); }
    /// Misspelt on purpose: the save window and the import know it by this name.
    bool ContaiseAsset(std::string_view name) const { return _assetsList.Find(name) != nullptr; }
    std::filesystem::path GetSaveFilePath() const;
    /// Of an asset in the library.
    Sprite thumbnail(const PlayerAsset& asset) const { return thumbnails_.at(asset); }

private:
    void OnCreate() override;
    void OnStart() override;
    bool Import(PlayerAssetSaveData asset);
    bool Changed(std::string_view action, const Status& outcome);
    /// Makes a change of the library, which may wait for another game, and tells of it. Returns whether it is made
    /// already.
    bool Change(std::string_view action, std::function<Status(AssetLibrary&)> change, std::string success = "",
                std::string logged = "");
    void UpdateThumbnails();
    void UpdateAssetPanel();
    void OnSelectCard(const PlayerAsset& asset);
    void Create(Vec3 point);

    std::map<PlayerAsset, Sprite> thumbnails_;
};

/// The window that lists the assets, with the form that saves a new one.
class AssetsSavePanel : public Component {
public:
    Ref<PlayerAssetsScrollerView> _playerAssetsScrollerView;
    /// Takes the icon.
    Ref<Camera> _camera;
    Ref<Button> _openPanelButton;
    Ref<Button> _closePanelButton;
    Ref<Object> _assetsSavePanel;
    Ref<Button> _openSavePanelButton;
    Ref<Button> _closeSavePanelButton;
    Ref<Object> _savePanel;
    Ref<TextField> _nameInputField;
    Ref<Button> _saveButton;
    Ref<Button> _replaceSaveButton;
    Ref<Button> _closeReplaceSavePanelButton;
    Ref<Object> _replaceSavePanel;
    Ref<Button> _deleteButton;
    /// The parent of the entries.
    Ref<Object> _assetsPanel;
    Ref<AssetSaveView> _assetSaveView;
    PlayerAsset _curretSelectAsset;
    std::vector<Ref<AssetSaveView>> _assetsViews;

    /// Shown while there is no asset.
    Ref<Object> emptyHint;
    /// The buttons that are greyed out while no entry is lit.
    std::vector<Ref<Button>> entryButtons;

private:
    void Needs(References& needs) const override {
        needs("_playerAssetsScrollerView", _playerAssetsScrollerView)("_camera", _camera)(
            "_openPanelButton", _openPanelButton)("_closePanelButton", _closePanelButton)(
            "_assetsSavePanel", _assetsSavePanel)("_openSavePanelButton", _openSavePanelButton)(
            "_closeSavePanelButton", _closeSavePanelButton)("_savePanel", _savePanel)(
            "_nameInputField", _nameInputField)("_saveButton", _saveButton)("_replaceSaveButton", _replaceSaveButton)(
            "_closeReplaceSavePanelButton", _closeReplaceSavePanelButton)("_replaceSavePanel", _replaceSavePanel)(
            "_deleteButton", _deleteButton)("_assetsPanel", _assetsPanel)("_assetSaveView", _assetSaveView)("emptyHint",
                                                                                                            emptyHint);
    }
    void OnCreate() override;
    void OpenPanel();
    void OpenForm();
    void UpdateAssetsPanel(const std::vector<PlayerAsset>& assets);
    void OnSelectCard(Ref<AssetSaveView> entry);
    void ShowSelection();
    void Save();
    void Replace();
    void Delete();
    Image CaptureIcon() const;
};

/// Moves the chosen asset out of the game, and other asset files into it.
class PlayerAssetsImporterExporter : public Component {
public:
    std::string jsonFileType;
    Ref<PlayerAssetsScrollerView> playerAssetsScrollerView;
    Ref<FilePicker> picker;

    void ImportFileButtonClick();
    void ExportFileButtonClick();

private:
    void OnStart() override;
    void Import(const std::optional<std::filesystem::path>& path);
    void Exported(bool exported);
};

/// Lets only ASCII letters and digits into a text field.
class LatinOnlyInput : public Component {
public:
    Ref<TextField> inputField;

private:
    void OnStart() override;
    void Filter(std::string text);
};

}  // namespace rubble
