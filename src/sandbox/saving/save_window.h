// The window in which maps are saved under names, loaded, deleted, imported and exported.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "sandbox/saving/save_slots.h"

namespace rubble {

class FilePicker;
class JsonSaveLoadController;
class Notice;
class Text;
class TextField;

/// Shows the slots of `MapSaves` as cards and works on the chosen one, through the map's saver where there is a map. It
/// travels from the menu into the maps, and goes when the menu comes back with a window of its own. It hears of the
/// scenes, the slots, the saver and its loads as they come, and looks at nothing frame by frame.
class SaverWindowManager : public Component {
public:
    Ref<Object> _progress_saver_panel;
    /// The list that the game's `MapSaves` opens as the window starts.
    std::string json_file_name{kSlotListName};
    /// None outside the maps that can be saved. `MapSaves` tells of it.
    Ref<JsonSaveLoadController> json_saver_loader;
    std::string cur_saver_name;
    Ref<TextField> inputField;
    Ref<Object> panel_with_inputField;
    Ref<Object> panel_with_replaceAsk;
    /// Empty while no slot is chosen.
    std::string name_of_choosed_save;
    std::string path_of_choosed_save;
    /// A switched-off child of the cards' parent.
    Ref<Object> saver_card_ui_template;
    /// Newest first.
    std::vector<Ref<Object>> cards;
    Color pressed_but_color;
    Color unpressed_but_color;
    std::string last_opened_scene;
    int menu_scene_opened_num = 0;
    Ref<Object> _save_button;
    Ref<Object> _loading_panel;
    Ref<Object> _load_button;
    bool oneTimeClickFirstSaver = false;

    Ref<Text> replaceQuestion;
    /// Shown while there is no slot.
    Ref<Object> emptyHint;
    /// The buttons that are greyed out while no slot is chosen.
    std::vector<Ref<Object>> slotButtons;
    Ref<Notice> notice;

    void ChangeCurSaverName();
    /// Saves the map under the typed name, or asks first if that would replace a slot.
    void SaveCurScene();
    /// The same for the text of a map that comes from elsewhere.
    void UpdateSaverJsonData(const std::string& slot, std::string text);
    /// The answer "yes" to that question.
    void ReplaceSavingData();

    void LoadNeededSaver();
    /// In a map, loads only a slot of that map's scene.
    void LoadNeededSaverAfterReload();
    void DeleteFile();

    void SaveCardClick(const std::string& name, const std::string& path, Ref<Object> card);
    Result<std::filesystem::path> ReturnChoosedSaveDataPath() const;

    void OpenClosePanelWithInputField(bool open);
    /// Closing it is the answer "no".
    void OpenClosePanelWithReplaceAsk(bool open);
    void OpenCloseProgressSaverPanel(bool open);
    void OpenCloseLoadingPanel(bool open) { _loading_panel->SetActive(open); }

private:
    void Needs(References& needs) const override {
        needs("_progress_saver_panel", _progress_saver_panel)("inputField", inputField)(
            "panel_with_inputField", panel_with_inputField)("panel_with_replaceAsk", panel_with_replaceAsk)(
            "saver_card_ui_template", saver_card_ui_template)("_save_button", _save_button)(
            "_loading_panel", _loading_panel)("_load_button", _load_button)("replaceQuestion", replaceQuestion)(
            "emptyHint", emptyHint)("notice", notice);
    }
    struct NewSlot {
        std::string name;
        /// None for the map that is being played, which is captured as it is stored.
        std::string text;
        bool isOpenMap = false;
    };

    void OnStart() override;
    void OnDestroy() override { StopListening(); }
    void StopListening();
    void NoteArrival();
    void AttachSaver(Ref<JsonSaveLoadController> saver);
    void ShowButtons();

    void StoreOrAsk(NewSlot slot);
    void Store(const NewSlot& slot);
    void Stored(const std::string& name, bool isOpenMap, const Status& stored);
    void UpdateCardList();
    void LoadFromMenu();
    /// Reports a failure, and returns whether there was none.
    bool Loaded(const Status& status);
    void WaitingLoadServed(const Status& status);
    void GiveUpWaitingLoad();
    void LingerOnLoadingPanel();
    Routine TurnOffLoadingPanel();
    /// Unless a load still waits for its scene.
    void CloseLoadingPanel();

    /// What the replace question is about. Nothing of it is on the disk yet.
    std::optional<NewSlot> unconfirmed_;
    RoutineHandle lingering_;
};

/// A slot's card.
class SavedItemUICardManager : public Component {
public:
    Ref<SaverWindowManager> save_window_manager;
    std::string card_name;
    std::string card_path;
    Ref<Text> card_name_text;

    void SetUpCard(std::string name, std::string path);
    void ButtonClick() { save_window_manager->SaveCardClick(card_name, card_path, object()); }
};

/// The badge that a button of the window wears until the window has been opened once.
class ProgressSaverButScript : public Component {
public:
    Ref<Object> new_icon;

    void CheckInProgressSaverOpenCheck();

private:
    void OnStart() override;
};

/// Reads a slot where there is no map to do it. It sits on the window's object.
class JsonLoaderForMenu : public Component {
public:
    Result<std::string> ReturnNeededSceneFromExactScene(const std::string& slot) const;
};

/// Makes the window survive scene loads.
class AddToDontDestroyForSaverWindow : public Component {
    void OnStart() override { object().KeepAcrossScenes(); }
};

/// Moves the chosen slot's map file out of the game, and other map files into it.
class ImportExportSaverJsonFile : public Component {
public:
    std::string pdfFileType;
    Ref<SaverWindowManager> saver_win_manager;
    Ref<FilePicker> picker;

    void ImportFileButtonClick();
    void ExportFileButtonClick();

    /// The name of the slot that a picked file becomes: its own less the extension, after the part before the last dot
    /// of each folder of the path that has a dot, and without the build's identifier. A name without a dot gives
    /// nothing.
    static std::string GetFileName(const std::filesystem::path& path);
    static std::string Reverse(std::string text) { return {text.rbegin(), text.rend()}; }

private:
    void OnStart() override;
    void Import(const std::optional<std::filesystem::path>& path);
    void Exported(bool exported);
};

}  // namespace rubble
