/*
 * Builds the window of saved maps on a screen of its own, and the button that opens it. One
 * SaverWindowManager on that screen is at the centre: the list, the form, the questions and most
 * actions report to it, and it holds the parts that it has to show or hide. Import and export go
 * to a second component, which reaches the manager by reference. AddSaveWindow makes the manager
 * before anything else, because the helpers wire their controls to it.
 */
#include "content/kit/hud.h"
#include "content/sandbox/menus/menu_scenes.h"
#include "content/sandbox/saving/file_windows.h"
#include "content/sandbox/saving/saving.h"
#include "engine/scene/scene.h"
#include "sandbox/saving/file_picker.h"
#include "sandbox/saving/notice.h"
#include "sandbox/saving/save_window.h"

namespace rubble::content {
namespace {

using namespace theme;

/// Above every scene's own screens.
constexpr int kScreenOrder = 50;

void AddSlotList(SaverWindowManager& manager, const LibraryWindow& library) {
    const ScrollList& list = AddScrollColumn(library.window.body, "Slots", library.listAt);
    // The row template lies in the list's own content and is switched off. It must have its card
    // component and its click before copies are made of it.
    Object& original = AddNameRow(*list.content, "Slot", 74, Icon::Save, kBlue);
    auto& card = original.Add<SavedItemUICardManager>();
    card.save_window_manager = manager;
    card.card_name_text = original.Find("Label")->Get<Text>();
    original.Get<Button>()->onClick.Add(card, &SavedItemUICardManager::ButtonClick);

    manager.saver_card_ui_template = original;
    manager.pressed_but_color = kYellow;
    manager.unpressed_but_color = kWhite;
    manager.emptyHint = library.AddHint(Icon::Save, "Nothing here yet. Build something in a map and save it!");
}

void AddSaveAction(SaverWindowManager& manager, const LibraryWindow& library) {
    Button& save = library.AddAction("SaveMap", {"Save map", Icon::Save, kOrange});
    // This only opens the form. Saving starts at the form's own button, further down.
    save.onClick.Add(manager, &SaverWindowManager::OpenClosePanelWithInputField, true);
    manager._save_button = save.object();

    const NameForm form =
        AddNameForm(library.window.root, "SlotForm", "Save this map", "Keeps all that you have spawned and built.");
    // SaveCurScene is wired without a name: the manager learns it beforehand, through this
    // listener, whenever the field changes.
    form.field.onChange.Add(manager, &SaverWindowManager::ChangeCurSaverName);
    form.confirm.onClick.Add(manager, &SaverWindowManager::SaveCurScene);
    manager.inputField = form.field;
    manager.panel_with_inputField = form.window.root;

    // The text is left empty and its label handed to the manager, which can thus write a question
    // that fits the slot. The answers go to the manager too, so no closing is added here.
    const QuestionParts question = AddReplaceQuestion(library.window.root, "ReplaceSlot", "");
    question.yes.onClick.Add(manager, &SaverWindowManager::ReplaceSavingData);
    question.no.onClick.Add(manager, &SaverWindowManager::OpenClosePanelWithReplaceAsk, false);
    manager.panel_with_replaceAsk = question.root;
    manager.replaceQuestion = question.text;
}

void AddSlotActions(SaverWindowManager& manager, ImportExportSaverJsonFile& transfer, const LibraryWindow& library) {
    Button& load = library.AddAction("LoadSlot", {"Load", Icon::Play, kGreen});
    load.onClick.Add(manager, &SaverWindowManager::LoadNeededSaver);
    // Must follow the line above, since the guard holds back only the listeners that it finds.
    // Loading replaces the map, so unsaved work would be lost with it.
    GuardUnsavedWork(library.window.root, load, "Load");
    library.AddAction("ImportSlot", {"Import", Icon::Import})
        .onClick.Add(transfer, &ImportExportSaverJsonFile::ImportFileButtonClick);
    Button& share = library.AddAction("ExportSlot", {"Export", Icon::Export});
    share.onClick.Add(transfer, &ImportExportSaverJsonFile::ExportFileButtonClick);
    Button& erase = library.AddAction("DeleteSlot", {"Delete", Icon::Trash, kRed});
    // The returned button is the question's "Delete", so DeleteFile runs only after a second
    // click.
    AddDeleteQuestion(library.window.root, "ConfirmDelete", "The chosen save will be gone for good.", erase)
        .onClick.Add(manager, &SaverWindowManager::DeleteFile);

    manager._load_button = load.object();
    // The buttons that work on a chosen slot. Import and saving do without one, so they are not in
    // this list.
    manager.slotButtons = {load.object(), share.object(), erase.object()};
}

}  // namespace

SaverWindowManager& AddSaveWindow(Scene& scene) {
    Object& screen = AddScreen(scene, "SaveScreen", kScreenOrder);
    SaverWindowManager& manager = screen.Add<SaverWindowManager>();
    screen.Add<JsonLoaderForMenu>();
    // It sits on the screen's root, so what lies below it, the window, the notice and the loading
    // panel, stays with it from scene to scene.
    screen.Add<AddToDontDestroyForSaverWindow>();
    auto& transfer = screen.Add<ImportExportSaverJsonFile>();
    transfer.saver_win_manager = manager;

    const LibraryWindow library = AddLibraryWindow(screen, "SavedMaps", {.title = "Saved maps", .size{920, 540}});
    manager._progress_saver_panel = library.window.root;
    AddSlotList(manager, library);
    AddSaveAction(manager, library);
    AddSlotActions(manager, transfer, library);

    manager._loading_panel = AddLoadingPanel(screen, "SlotLoadingPanel");
    // The notice is a child of the screen, which stays active while the window is closed, and it
    // has to exist before the picker takes it.
    manager.notice = AddNotice(screen, "SlotNotice");
    transfer.picker = AddFilePicker(library.window.root, "SlotPicker", *manager.notice);
    return manager;
}

// Nothing about the button is stored in the window, so the window can outlive the scene with the
// button, and several scenes can each have one. The badge belongs to the button, and a click
// reaches both: it opens the window, then lets the badge check its dot.
void AddSavesButton(Parent parent, const Anchoring& at, const ButtonLook& look, SaverWindowManager& window) {
    Button& button = AddButton(parent, "Saves", at, look);
    auto& badge = button.object().Add<ProgressSaverButScript>();
    badge.new_icon = AddAlertDot(button, Anchor::TopRight, {8, 8});
    button.onClick.Add(window, &SaverWindowManager::OpenCloseProgressSaverPanel, true);
    button.onClick.Add(badge, &ProgressSaverButScript::CheckInProgressSaverOpenCheck);
}

}  // namespace rubble::content
