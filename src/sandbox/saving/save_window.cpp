/*
 * Turns button clicks and picked files into requests to `MapSaves` and the map's saver, and
 * redraws cards, buttons and panels from the events that come back. A save runs from `StoreOrAsk`
 * through `Store` to `Stored`, with the replace question in between when something would be
 * overwritten. A load goes straight to the saver where there is one; otherwise the slot's scene is
 * read, the request is left with `MapSaves`, and `WaitingLoadServed` or `GiveUpWaitingLoad` ends
 * it. Loading, deleting, exporting and the cards' colours all follow `name_of_choosed_save`.
 */
#include "sandbox/saving/save_window.h"

#include <algorithm>
#include <ranges>
#include <utility>

#include "engine/core/json.h"
#include "engine/core/preferences.h"
#include "engine/game.h"
#include "engine/scene/scenes.h"
#include "engine/ui/picture.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "sandbox/menus/scene_flow.h"
#include "sandbox/saving/file_picker.h"
#include "sandbox/saving/map_record.h"
#include "sandbox/saving/map_saver.h"
#include "sandbox/saving/map_saves.h"
#include "sandbox/saving/notice.h"
#include "sandbox/services/preference_keys.h"

namespace rubble {
namespace {

namespace fs = std::filesystem;

/// How long after its scene has opened a waiting load may still find a map to rebuild.
constexpr float kPendingLoadSeconds = 2;
constexpr float kLoadingPanelSeconds = 0.5f;
/// The identifier of this build, which a picked path may hold where a system keeps each game's files apart.
constexpr std::string_view kApplicationId = "org.rubbleyard.Rubbleyard";

}  // namespace

// The listeners go in before the list is opened, so they hear whatever is raised while it opens.
void SaverWindowManager::OnStart() {
    MapSaves& saves = MapSaves::Of(game());
    // Opening the same scene again is an arrival too.
    game().scenes().onLoaded.Add(*this, &SaverWindowManager::NoteArrival);
    saves.onSlotsChanged.Add(*this, &SaverWindowManager::UpdateCardList);
    saves.onSaverArrived.Add(*this, &SaverWindowManager::AttachSaver);
    saves.onLoadWaits.Add(*this, &SaverWindowManager::OpenCloseLoadingPanel, true);
    saves.onWaitingLoadServed.Add(*this, &SaverWindowManager::WaitingLoadServed);
    if (saves.Open(json_file_name)) game().log().Info("Loaded");
    // The scene that is already open, and a saver that is already there, came before the window
    // listened, so both are taken up by hand.
    NoteArrival();
    if (const Ref<JsonSaveLoadController> saver = saves.saver()) AttachSaver(saver);
}

// Each listener added in `OnStart` needs its removal here. A window that `NoteArrival` retires
// comes through twice, there and again from `OnDestroy`, so a removal has to bear finding nothing.
void SaverWindowManager::StopListening() {
    game().scenes().onLoaded.Remove(*this);
    MapSaves& saves = MapSaves::Of(game());
    saves.onSlotsChanged.Remove(*this);
    saves.onSaverArrived.Remove(*this);
    saves.onLoadWaits.Remove(*this);
    saves.onWaitingLoadServed.Remove(*this);
}

void SaverWindowManager::NoteArrival() {
    last_opened_scene = game().scenes().active().name();
    const bool inMenu = last_opened_scene == kMenuSceneName;
    _save_button->SetActive(!inMenu);
    OpenCloseProgressSaverPanel(false);
    // The saver of the scene that waits for a load must come within that time.
    CancelCalls(&SaverWindowManager::GiveUpWaitingLoad);
    // The time runs from the arrival of the scene, not from the click, so a scene that is slow to
    // open does not use it up.
    if (MapSaves::Of(game()).load_new_saver) After(kPendingLoadSeconds, &SaverWindowManager::GiveUpWaitingLoad);
    // Only arrivals in the menu are counted, as the increment is skipped in a map. The first makes
    // the count 1 and the window stays; the second makes it 2 and the window goes.
    if (!inMenu || ++menu_scene_opened_num < 2) return;
    // The menu's own window must not meet this one.
    StopListening();
    object().SetActive(false).Destroy();
}

void SaverWindowManager::AttachSaver(Ref<JsonSaveLoadController> saver) {
    // The same saver can come both from `OnStart` and from the event, and is set up only once.
    if (!saver || saver == json_saver_loader) return;
    json_saver_loader = saver;
    saver->SetSaverWindow(*this);
}

// Depends on the slot list and on the choice, so whatever changes either has to call this
// afterwards.
void SaverWindowManager::ShowButtons() {
    const bool anySlot = !MapSaves::Of(game()).slots().entries().empty();
    _load_button->SetActive(anySlot);
    emptyHint->SetActive(!anySlot);
    for (const Ref<Object>& button : slotButtons) button->Get<Control>()->interactable = !name_of_choosed_save.empty();
}

// Saving

void SaverWindowManager::ChangeCurSaverName() { cur_saver_name = inputField->text(); }

void SaverWindowManager::SaveCurScene() {
    // The text stays empty here, because the saver writes the map only once the name is settled.
    if (json_saver_loader) StoreOrAsk({.name = cur_saver_name, .isOpenMap = true});
}

void SaverWindowManager::UpdateSaverJsonData(const std::string& slot, std::string text) {
    StoreOrAsk({slot, std::move(text)});
}

void SaverWindowManager::StoreOrAsk(NewSlot slot) {
    MapSaves& saves = MapSaves::Of(game());
    // The open map has no text to compare yet, so it is checked by name alone, while an import is
    // checked with its text.
    if (!(slot.isOpenMap ? saves.WouldReplace(slot.name) : saves.WouldReplace(slot.name, slot.text))) {
        return Store(slot);
    }
    // The question has to be worded first, since the next step moves the name out of `slot`.
    replaceQuestion->SetText(fmt::format("There already is a save named \"{}\". Replace it?", slot.name));
    unconfirmed_ = std::move(slot);
    OpenClosePanelWithReplaceAsk(true);
}

void SaverWindowManager::ReplaceSavingData() {
    // Must come before the panel closes, which empties `unconfirmed_`. A second click then finds
    // nothing and stores nothing.
    if (unconfirmed_) Store(*unconfirmed_);
    OpenClosePanelWithReplaceAsk(false);
}

void SaverWindowManager::Store(const NewSlot& slot) {
    if (slot.isOpenMap && !json_saver_loader) return;
    const Ref<SaverWindowManager> window = *this;
    // Both closures hold their own copies, since they can outlive this call: `slot` may refer to
    // `unconfirmed_`, which `ReplaceSavingData` resets right after. For the same reason the window
    // and the saver are tested again when the work runs.
    const auto store = [window, slot]() -> Status {
        if (!window) return Failure{"the window has gone"};
        if (!slot.isOpenMap) return MapSaves::Of(window->game()).Store(slot.name, slot.text);
        if (!window->json_saver_loader) return Failure{"the map has gone"};
        return window->json_saver_loader->SaveFileWithExactName(slot.name);
    };
    Run(Persist(notice, store, [window, name = slot.name, isOpenMap = slot.isOpenMap](const Status& stored) {
        if (window) window->Stored(name, isOpenMap, stored);
    }));
}

void SaverWindowManager::Stored(const std::string& name, bool isOpenMap, const Status& stored) {
    // After a failure the name panel is left as it is, so the player can try again without typing
    // the name anew.
    if (!stored) return notice->ShowFailure("save", stored.failure());
    game().log().Info("saved");
    notice->ShowSuccess(fmt::format("{} \"{}\"", isOpenMap ? "Saved" : "Imported", name));
    OpenClosePanelWithInputField(false);
}

void SaverWindowManager::DeleteFile() {
    if (name_of_choosed_save.empty()) return;
    const Ref<SaverWindowManager> window = *this;
    const auto remove = [window, slot = name_of_choosed_save]() -> Status {
        return window ? MapSaves::Of(window->game()).Delete(slot) : Failure{"the window has gone"};
    };
    // The name is copied because another card may be chosen before the deletion ends. Only a
    // choice that still is the deleted slot is cleared.
    Run(Persist(notice, remove, [window, slot = name_of_choosed_save](const Status& deleted) {
        if (!window) return;
        if (!deleted) return window->notice->ShowFailure("delete", deleted.failure());
        // The cards follow the list before the choice is forgotten, and no card is of the deleted slot.
        if (window->name_of_choosed_save == slot) window->name_of_choosed_save.clear();
        // The cards' own update ran while the old choice still stood, so the buttons are set once
        // more.
        window->ShowButtons();
    }));
}

// Loading

void SaverWindowManager::LoadNeededSaver() {
    if (name_of_choosed_save.empty()) return;
    // Without a saver there is no map to rebuild in, so the slot is loaded by way of its scene.
    if (!json_saver_loader) return LoadFromMenu();
    // A failed load leaves the window open under the notice, so another slot can be chosen.
    if (!Loaded(json_saver_loader->LoadFileWithExactName(name_of_choosed_save))) return;
    OpenCloseProgressSaverPanel(false);
    LingerOnLoadingPanel();
}

void SaverWindowManager::LoadNeededSaverAfterReload() {
    if (name_of_choosed_save.empty()) return;
    if (!json_saver_loader) return LoadFromMenu();
    if (Loaded(json_saver_loader->LoadDataWithouSceneReload(name_of_choosed_save))) OpenCloseProgressSaverPanel(false);
}

void SaverWindowManager::LoadFromMenu() {
    const Result<std::string> scene = Get<JsonLoaderForMenu>()->ReturnNeededSceneFromExactScene(name_of_choosed_save);
    // A slot of the scene that is already active is not handed on, and no notice is shown for it.
    if (!Loaded(scene) || *scene == game().scenes().active().name()) return;
    MapSaves::Of(game()).AnotherSceneShouldBeLoadedFromSaver(name_of_choosed_save, *scene);
}

void SaverWindowManager::WaitingLoadServed(const Status& status) {
    // Otherwise the timer of `NoteArrival` would still run for a load that has had its answer.
    CancelCalls(&SaverWindowManager::GiveUpWaitingLoad);
    if (Loaded(status)) OpenCloseProgressSaverPanel(false);
    // Runs after a failure too, as the panel opened for the wait has to close either way.
    LingerOnLoadingPanel();
}

void SaverWindowManager::GiveUpWaitingLoad() {
    MapSaves& saves = MapSaves::Of(game());
    // The load may have been served or dropped since the timer was set, and then there is nothing
    // to report.
    if (!saves.load_new_saver) return;
    saves.ForgetWaitingLoad();
    OpenCloseLoadingPanel(false);
    Loaded(Failure{fmt::format("\"{}\" is not a map that takes saves", saves.needed_scene_name_for_saver)});
}

bool SaverWindowManager::Loaded(const Status& status) {
    if (!status) notice->ShowFailure("load", status.failure());
    return static_cast<bool>(status);
}

void SaverWindowManager::LingerOnLoadingPanel() {
    OpenCloseLoadingPanel(true);
    // An earlier countdown would close the panel too soon. With a second load 0.3 seconds after
    // the first, the panel stays until 0.8 seconds, not 0.5.
    lingering_.Stop();
    lingering_ = Run(TurnOffLoadingPanel());
}

Routine SaverWindowManager::TurnOffLoadingPanel() {
    // Real time, or a window that stops the clock would be left behind the panel for good.
    co_await RealSeconds(kLoadingPanelSeconds);
    CloseLoadingPanel();
}

void SaverWindowManager::CloseLoadingPanel() {
    // A new load may have begun to wait during the countdown, and it still needs the panel.
    if (!MapSaves::Of(game()).load_new_saver) OpenCloseLoadingPanel(false);
}

// Cards and panels

void SaverWindowManager::UpdateCardList() {
    // The member is emptied before the old cards are destroyed, so it never holds a card that is
    // on its way out.
    for (const Ref<Object>& card : std::exchange(cards, {})) card->SetActive(false).Destroy();
    // The list is oldest first, so the reversed walk puts the newest slot in `cards.front()`.
    for (const SaverItem& entry : MapSaves::Of(game()).slots().entries() | std::views::reverse) {
        Object& card = saver_card_ui_template->Copy(saver_card_ui_template->parent());
        card.Get<SavedItemUICardManager>()->SetUpCard(entry.saving_name, entry.saving_path);
        card.Get<Picture>()->color =
            entry.saving_name == name_of_choosed_save ? pressed_but_color : unpressed_but_color;
        cards.emplace_back(card.SetName("Slot " + entry.saving_name).SetActive(true));
    }
    // Chooses the newest slot once in the window's life. The flag is touched only when there are
    // cards, so an empty list does not use up that one time.
    if (!cards.empty() && !std::exchange(oneTimeClickFirstSaver, true)) {
        cards.front()->Get<SavedItemUICardManager>()->ButtonClick();
    }
    ShowButtons();
}

void SaverWindowManager::SaveCardClick(const std::string& name, const std::string& path, Ref<Object> card) {
    name_of_choosed_save = name;
    path_of_choosed_save = path;
    for (const Ref<Object>& each : cards) {
        each->Get<Picture>()->color = each == card ? pressed_but_color : unpressed_but_color;
    }
    ShowButtons();
}

Result<fs::path> SaverWindowManager::ReturnChoosedSaveDataPath() const {
    // Goes by name, since `path_of_choosed_save` only tells where the file was when its entry was
    // made.
    return MapSaves::Of(game()).PathOf(name_of_choosed_save);
}

void SaverWindowManager::OpenClosePanelWithInputField(bool open) {
    panel_with_inputField->SetActive(open);
    if (open) inputField->Focus();
}

void SaverWindowManager::OpenClosePanelWithReplaceAsk(bool open) {
    panel_with_replaceAsk->SetActive(open);
    if (!open) unconfirmed_.reset();
}

void SaverWindowManager::OpenCloseProgressSaverPanel(bool open) {
    _progress_saver_panel->SetActive(open);
    // Another running game may have changed the list while the window was closed.
    if (open) MapSaves::Of(game()).Refresh();
    if (open) return;
    OpenClosePanelWithInputField(false);
    // Also drops a save that still waits for its answer, so the question cannot return with an old
    // map.
    OpenClosePanelWithReplaceAsk(false);
}

void SavedItemUICardManager::SetUpCard(std::string name, std::string path) {
    card_name = std::move(name);
    card_path = std::move(path);
    card_name_text->SetText(card_name);
}

void ProgressSaverButScript::OnStart() { new_icon->SetActive(game().prefs().GetInt(keys::kSaveWindowOpened) == 0); }

void ProgressSaverButScript::CheckInProgressSaverOpenCheck() {
    game().prefs().SetInt(keys::kSaveWindowOpened, 1);
    new_icon->SetActive(false);
}

Result<std::string> JsonLoaderForMenu::ReturnNeededSceneFromExactScene(const std::string& slot) const {
    // The whole record is read, so that a slot which would not rebuild opens no empty map.
    const Result<MapRecord> item = MapSaves::Of(game()).Read(slot);
    if (!item) return item.failure();
    return item->_opened_scene_name;
}

// Import and export

void ImportExportSaverJsonFile::OnStart() {
    // Whatever the field's name says, it holds the picker's type for JSON files.
    pdfFileType = FilePicker::TypeOfExtension("json");
    game().log().Info("pdf's MIME/UTI is: {}", pdfFileType);
}

void ImportExportSaverJsonFile::ImportFileButtonClick() {
    picker->PickFile(pdfFileType).Add(*this, &ImportExportSaverJsonFile::Import);
    game().log().Info("Permission result: {}", FilePicker::kPermission);
}

void ImportExportSaverJsonFile::Import(const std::optional<fs::path>& path) {
    if (!path) return game().log().Info("Operation cancelled");
    Result<MapFile> file = ReadMapFile(*path);
    // A file that cannot be read passes its own failure on, so both kinds of refusal end in the
    // one notice below.
    const Status importable = file ? CheckImport(file->record, game()) : file;
    if (!importable) return saver_win_manager->notice->ShowFailure("import", importable.failure());
    saver_win_manager->UpdateSaverJsonData(GetFileName(*path), std::move(file->text));
}

// For example, "/saves/v1.2/castle.json" gives "v1castle": "castle" from the file, "v1" from the
// folder with a dot, and nothing from "saves". "castle.v2.json" gives "castle.v2".
std::string ImportExportSaverJsonFile::GetFileName(const fs::path& path) {
    // The slot list keeps names as UTF-8 text, so the file is given the name that the list will show.
    const std::string text = AsUtf8(path.generic_string());
    // Read from the end, a dot starts what is taken and a slash ends it: so the extension goes, and each folder with a
    // dot in its name gives what lies before its last dot.
    std::string name;
    bool taking = false;
    for (auto c = text.rbegin(); c != text.rend(); ++c) {
        // The order of the three tests matters. A slash stops the taking before it could be added,
        // and a dot starts it only after the adding, so the extension's dot stays out while
        // earlier dots of the same part are kept.
        if (*c == '/') taking = false;
        if (taking) name += *c;
        if (*c == '.') taking = true;
    }
    // The bytes were gathered backwards, so this also puts characters of several UTF-8 bytes
    // together again.
    std::ranges::reverse(name);
    // The search resumes where the last match was cut out, so matches side by side all go.
    for (std::size_t at = 0; (at = name.find(kApplicationId, at)) != name.npos;) name.erase(at, kApplicationId.size());
    return name;
}

void ImportExportSaverJsonFile::ExportFileButtonClick() {
    const Result<fs::path> path = saver_win_manager->ReturnChoosedSaveDataPath();
    // Without a path no export starts, and the player gets no notice.
    if (path) picker->ExportFile(*path).Add(*this, &ImportExportSaverJsonFile::Exported);
}

void ImportExportSaverJsonFile::Exported(bool exported) {
    game().log().Info("File exported: {}", exported ? "True" : "False");
}

}  // namespace rubble
