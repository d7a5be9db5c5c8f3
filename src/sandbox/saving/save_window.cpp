#include "sandbox/saving/save_window.h"

#include <ranges>
#include <utility>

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
#include "sandbox/saving/notice.h"
#include "sandbox/services/preference_keys.h"

namespace rubble {
namespace {

namespace fs = std::filesystem;

/// How long after its scene has opened a waiting load may still find a map to rebuild.
constexpr float kPendingLoadSeconds = 2;
constexpr float kLoadingPanelSeconds = 0.5f;

}  // namespace

void SaverWindowManager::OnStart() {
    // Opening the same scene again is an arrival too.
    game().scenes().onLoaded.Add(*this, [](SaverWindowManager& window) { window.last_opened_scene.clear(); });
    const bool listed = save_manager.Open(game().dataFolder(), json_file_name, game().log());
    UpdateCardList();
    if (listed) game().log().Info("Loaded");
}

void SaverWindowManager::OnFrame() {
    if (game().scenes().active().name() != last_opened_scene) NoteArrival();
    if (!json_saver_loader) FindController();
    if (load_new_saver) ServePendingLoad();
    if (!cards.empty() && !std::exchange(oneTimeClickFirstSaver, true)) {
        cards.front()->Get<SavedItemUICardManager>()->ButtonClick();
    }
    ShowButtons();
}

void SaverWindowManager::NoteArrival() {
    last_opened_scene = game().scenes().active().name();
    const bool inMenu = last_opened_scene == kMenuSceneName;
    _save_button->SetActive(!inMenu);
    OpenCloseProgressSaverPanel(false);
    if (!inMenu || ++menu_scene_opened_num < 2) return;
    // The menu's own window must not meet this one.
    object().SetActive(false).Destroy();
}

void SaverWindowManager::FindController() {
    json_saver_loader = game().Find<JsonSaveLoadController>();
    if (json_saver_loader) json_saver_loader->SetSaverWindow(*this);
}

void SaverWindowManager::ServePendingLoad() {
    OpenCloseLoadingPanel(true);
    if (game().scenes().loading()) return;
    const bool arrived = last_opened_scene == needed_scene_name_for_saver;
    const bool inTime = game().clock().timeSinceSceneLoad() < kPendingLoadSeconds;
    if (inTime && !(arrived && json_saver_loader)) return;

    load_new_saver = false;
    if (inTime) {
        LingerOnLoadingPanel();
        LoadNeededSaver();
    } else {
        OpenCloseLoadingPanel(false);
        Loaded(Failure{fmt::format("\"{}\" is not a map that takes saves", needed_scene_name_for_saver)});
    }
}

void SaverWindowManager::ShowButtons() {
    const bool anySlot = !save_manager.entries().empty();
    _load_button->SetActive(anySlot);
    emptyHint->SetActive(!anySlot);
    for (const Ref<Object>& button : slotButtons) button->Get<Control>()->interactable = !name_of_choosed_save.empty();
}

// Saving

void SaverWindowManager::ChangeCurSaverName() { cur_saver_name = inputField->text(); }

void SaverWindowManager::SaveCurScene() {
    if (!json_saver_loader) return;
    json_saver_loader->SetUpSaving();
    Result<std::string> text = ToJson(*json_saver_loader->item);
    if (!text) return notice->ShowFailure("save", text.failure());
    StoreOrAsk({.name = cur_saver_name, .text = *std::move(text), .isOpenMap = true});
}

void SaverWindowManager::UpdateSaverJsonData(const std::string& slot, std::string text) {
    StoreOrAsk({slot, std::move(text)});
}

void SaverWindowManager::StoreOrAsk(NewSlot slot) {
    if (!save_manager.WouldReplace(slot.name, slot.text)) return Store(slot);
    replaceQuestion->SetText(fmt::format("There already is a save named \"{}\". Replace it?", slot.name));
    unconfirmed_ = std::move(slot);
    OpenClosePanelWithReplaceAsk(true);
}

void SaverWindowManager::ReplaceSavingData() {
    if (unconfirmed_) Store(*unconfirmed_);
    OpenClosePanelWithReplaceAsk(false);
}

void SaverWindowManager::Store(const NewSlot& slot) {
    const Status stored = save_manager.Store(slot.name, slot.text);
    if (!stored) return notice->ShowFailure("save", stored.failure());
    if (slot.isOpenMap) json_saver_loader->MarkAsSaved();
    game().log().Info("saved");
    notice->ShowSuccess(fmt::format("Saved \"{}\"", slot.name));
    OpenClosePanelWithInputField(false);
    UpdateCardList();
}

void SaverWindowManager::DeleteFile() {
    if (name_of_choosed_save.empty()) return;
    const Status deleted = save_manager.Delete(name_of_choosed_save);
    if (!deleted) return notice->ShowFailure("delete", deleted.failure());
    name_of_choosed_save.clear();
    UpdateCardList();
}

// Loading

void SaverWindowManager::LoadNeededSaver() {
    if (name_of_choosed_save.empty()) return;
    if (!json_saver_loader) return LoadFromMenu();
    if (!Loaded(json_saver_loader->LoadFileWithExactName(name_of_choosed_save))) return;
    OpenCloseProgressSaverPanel(false);
    LingerOnLoadingPanel();
}

void SaverWindowManager::LoadNeededSaverAfterReload() {
    if (name_of_choosed_save.empty()) return;
    if (!json_saver_loader) return LoadFromMenu();
    if (!Loaded(json_saver_loader->LoadDataWithouSceneReload(name_of_choosed_save))) return;
    OpenCloseProgressSaverPanel(false);
    if (json_saver_loader->rebuilding()) LingerOnLoadingPanel();
}

void SaverWindowManager::LoadFromMenu() {
    const Result<std::string> scene = Get<JsonLoaderForMenu>()->ReturnNeededSceneFromExactScene(name_of_choosed_save);
    if (!Loaded(scene) || *scene == game().scenes().active().name()) return;
    AnotherSceneShouldBeLoadedFromSaver(*scene);
    game().scenes().LoadAsync(*scene);
}

void SaverWindowManager::AnotherSceneShouldBeLoadedFromSaver(const std::string& scene) {
    needed_scene_name_for_saver = scene;
    load_new_saver = true;
}

bool SaverWindowManager::Loaded(const Status& status) {
    if (!status) notice->ShowFailure("load", status.failure());
    return static_cast<bool>(status);
}

void SaverWindowManager::LingerOnLoadingPanel() {
    OpenCloseLoadingPanel(true);
    lingering_.Stop();
    lingering_ = Run(TurnOffLoadingPanel());
}

Routine SaverWindowManager::TurnOffLoadingPanel() {
    // Real time, or a window that stops the clock would be left behind the panel for good.
    co_await RealSeconds(kLoadingPanelSeconds);
    // Nobody may play on a map that is half rebuilt.
    while (json_saver_loader && json_saver_loader->rebuilding()) co_await NextFrame();
    if (!load_new_saver) OpenCloseLoadingPanel(false);
}

// Cards and panels

void SaverWindowManager::UpdateCardList() {
    for (const Ref<Object>& card : std::exchange(cards, {})) card->SetActive(false).Destroy();
    for (const SaverItem& entry : save_manager.entries() | std::views::reverse) {
        Object& card = saver_card_ui_template->Copy(saver_card_ui_template->parent());
        card.Get<SavedItemUICardManager>()->SetUpCard(entry.saving_name, entry.saving_path);
        card.Get<Picture>()->color =
            entry.saving_name == name_of_choosed_save ? pressed_but_color : unpressed_but_color;
        cards.emplace_back(card.SetName("Slot " + entry.saving_name).SetActive(true));
    }
}

void SaverWindowManager::SaveCardClick(const std::string& name, const std::string& path, Ref<Object> card) {
    name_of_choosed_save = name;
    path_of_choosed_save = path;
    for (const Ref<Object>& each : cards) {
        each->Get<Picture>()->color = each == card ? pressed_but_color : unpressed_but_color;
    }
}

Result<fs::path> SaverWindowManager::ReturnChoosedSaveDataPath() const {
    return save_manager.PathOf(name_of_choosed_save);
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
    if (open && save_manager.Refresh()) UpdateCardList();
    if (open) return;
    OpenClosePanelWithInputField(false);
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
    const Result<fs::path> path = Get<SaverWindowManager>()->save_manager.PathOf(slot);
    if (!path) return path.failure();
    // The whole record is read, so that a slot which would not rebuild opens no empty map.
    const Result<MapRecord> item = ReadLoadableMap(*path, game());
    if (!item) return item.failure();
    return item->_opened_scene_name;
}

// Import and export

void ImportExportSaverJsonFile::OnStart() {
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
    const Status importable = file ? CheckImport(file->record, game()) : file;
    if (!importable) return saver_win_manager->notice->ShowFailure("import", importable.failure());
    saver_win_manager->UpdateSaverJsonData(GetFileName(*path), std::move(file->text));
}

std::string ImportExportSaverJsonFile::GetFileName(const fs::path& path) {
    const std::string name = path.filename().string();
    return name.substr(0, name.rfind('.'));
}

void ImportExportSaverJsonFile::ExportFileButtonClick() {
    const Result<fs::path> path = saver_win_manager->ReturnChoosedSaveDataPath();
    if (path) picker->ExportFile(*path).Add(*this, &ImportExportSaverJsonFile::Exported);
}

void ImportExportSaverJsonFile::Exported(bool exported) {
    game().log().Info("File exported: {}", exported ? "True" : "False");
}

}  // namespace rubble
