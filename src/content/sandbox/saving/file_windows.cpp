/*
 * Builds the windows, forms, questions and rows from which the slot window and the asset window
 * are put together. The windows, questions and templates are switched off as they are made, and
 * the caller gets handles to the parts it still has to wire. Some buttons are wired here for good,
 * such as those of the file picker, while a name form or a replace question leaves its effect to
 * the caller. GuardUnsavedWork alone alters a button that exists already, so its place among the
 * calls that add listeners matters.
 */
#include "content/sandbox/saving/file_windows.h"

#include <utility>

#include "sandbox/saving/file_picker.h"
#include "sandbox/saving/map_saver.h"
#include "sandbox/saving/notice.h"

namespace rubble::content {
namespace {

using namespace theme;

// The width is used twice, for the column of actions and for the room the list leaves beside it,
// so both follow when it changes.
const Vec2 kActionSize{240, 72};

// Turns markup off for texts that can hold a name from outside, so that tags in a file or slot
// name appear as typed. Returns the same label, so that it can wrap the call that makes one.
Text& Plain(Text& label) {
    label.format.rich = false;
    return label;
}

// Closing is one more listener beside those that the caller adds to the same buttons, so an answer
// both acts and closes.
void CloseOnAnswer(const QuestionParts& question) {
    question.yes.onClick.Add(question.root, &Object::SetActive, false);
    question.no.onClick.Add(question.root, &Object::SetActive, false);
}

}  // namespace

LibraryWindow AddLibraryWindow(Parent parent, std::string name, const WindowLook& look) {
    const WindowParts window = AddWindow(parent, std::move(name), look);
    window.root.SetActive(false);
    // listAt is only a place, not an object: the caller puts its list there and AddHint uses it
    // again, so the hint covers the same area as the list.
    return {window, Fill({.right = kActionSize.x + kMargin}),
            AddColumn(window.body, "Actions", Band(Anchor::Right, kActionSize.x), Anchor::Top, 12)};
}

Button& LibraryWindow::AddAction(std::string name, const ButtonLook& look) const {
    return AddButton(actions, std::move(name), Sized(kActionSize), look);
}

Object& LibraryWindow::AddHint(Icon icon, std::string text) const {
    Object& hint = AddArea(window.body, "Hint", listAt);
    AddIcon(hint, "Icon", icon, At(Anchor::Center, {0, 60}, Vec2(120)), kWhite.WithAlpha(0.6f));
    AddLabel(hint, "Text", std::move(text), At(Anchor::Center, {0, -60}, {460, 90}),
             {.size = 26, .color = kSoftInk, .align = Anchor::Top, .wraps = true});
    return hint;
}

NameForm AddNameForm(Parent parent, std::string name, std::string title, std::string note) {
    const WindowParts window = AddWindow(parent, std::move(name), {std::move(title), {600, 340}, kGreen});
    window.root.SetActive(false);
    TextField& field = AddField(window.body, "Name", Band(Anchor::Top, 68, 6), "Name");
    AddLabel(window.body, "Note", std::move(note), At(Anchor::Top, {0, -84}, {540, 32}),
             {.size = 20, .color = kSoftInk});
    Button& confirm =
        AddButton(window.body, "Confirm", At(Anchor::Bottom, {}, kButtonSize), {"Save", Icon::Check, kGreen});
    // Enter raises the button's own click, so a caller wires `confirm` alone and both ways run the
    // same listeners, including those added after this.
    field.onSubmit.Add(confirm, [](Button& button) { button.onClick.Raise(); });
    return {window, field, confirm};
}

QuestionParts AddReplaceQuestion(Parent parent, std::string name, std::string text) {
    const QuestionParts question = AddQuestion(
        parent, std::move(name),
        {.title = "Name taken", .text = std::move(text), .yes = "Replace", .no = "Keep it", .dangerous = true});
    question.root.SetActive(false);
    // A caller may write a name into this text later, as the slot window does through the label it
    // keeps.
    Plain(question.text);
    return question;
}

Button& AddDeleteQuestion(Parent parent, std::string name, std::string text, Button& opener) {
    const QuestionParts question =
        AddQuestion(parent, std::move(name),
                    {.title = "Delete?", .text = std::move(text), .yes = "Delete", .no = "Keep it", .dangerous = true});
    // SetActive returns its object, so this hides the question and makes it the target of the
    // opener's click in one go. The opener itself deletes nothing: the caller adds that to the
    // returned button.
    opener.onClick.Add(question.root.SetActive(false), &Object::SetActive, true);
    CloseOnAnswer(question);
    return question.yes;
}

void GuardUnsavedWork(Parent parent, Button& button, std::string verb) {
    // The question is named after its button: "Restart" gives "ConfirmRestart".
    const QuestionParts question =
        AddQuestion(parent, "Confirm" + button.object().name(),
                    {.title = "Not saved",
                     .text = "What you have spawned and built since your last save will be lost.",
                     .yes = std::move(verb),
                     .no = "Go back",
                     .dangerous = true});
    auto& guard = question.root.SetActive(false).Add<UnsavedWorkQuestion>();
    // The button's listeners move into the guard and leave the button empty, and only then is Ask
    // added. The other way round, Ask would be among the actions that it holds back. A listener
    // added to the button after this call runs at once, without a question, so guard a button
    // last.
    guard.action = std::exchange(button.onClick, {});
    button.onClick.Add(guard, &UnsavedWorkQuestion::Ask);
    question.yes.onClick.Add(guard, &UnsavedWorkQuestion::GoAhead);
    // Only the refusal is closed from here. The other answer is left to GoAhead.
    question.no.onClick.Add(question.root, &Object::SetActive, false);
}

// Sizes follow from the height. At 74 the icon is 74 * 0.62 = 45.88 wide and starts at 14, the
// label starts at 73.88, and its letters are 29.6 high. AddSlotList finds the label by its name
// "Label", so keep that name.
Object& AddNameRow(Parent parent, std::string name, float height, Icon icon, Color iconColor) {
    Button& row = AddButton(parent, std::move(name), Sized({kButtonSize.x, height}), {.color = kWhite});
    row.pressedScale = 0.985f;
    row.Get<Picture>()->relief = {.radius = 16, .outline = 3, .outlineColor = kInk, .lip = 5};
    AddIcon(row, "Icon", icon, At(Anchor::Left, {14, 2}, Vec2(height * 0.62f)), iconColor);
    Plain(AddLabel(row, "Label", "", Fill({height * 0.62f + 28, 16, 4, 9}),
                   {.size = height * 0.4f, .color = kInk, .align = Anchor::Left}));
    return row.object().SetActive(false);
}

Notice& AddNotice(Parent parent, std::string name) {
    Picture& plate = AddShape(parent, std::move(name), At(Anchor::Bottom, {0, 14}, {900, 64}), kWhite,
                              {.radius = 22, .outline = kOutline, .outlineColor = kInk, .shading = 0.1f, .shadow = 12});
    // The component sits on the very plate that it shows, which is off from the start.
    Notice& notice = plate.object().SetActive(false).Add<Notice>();
    notice.plate = plate;
    notice.label = Plain(AddLabel(plate, "Text", "", Fill({20, 20, 6, 8}), {.wraps = true}));
    notice.successColor = kGreen;
    notice.failureColor = kRed;
    notice.waitingColor = kSlate;
    return notice;
}

FilePicker& AddFilePicker(Parent parent, std::string name, Notice& notice) {
    constexpr float kBar = 60;
    constexpr float kRowHeight = 56;
    const WindowParts window = AddWindow(parent, std::move(name), {.size{860, 560}, .color = kPurple});
    // The picker sits on the window's root, so it is inactive while the window is closed.
    FilePicker& picker = window.root.SetActive(false).Add<FilePicker>();
    picker.notice = notice;
    picker.title = Plain(window.title);

    Button& up = AddButton(window.body, "Up", At(Anchor::TopLeft, {}, {76, kBar}), {.icon = Icon::ArrowUp});
    up.onClick.Add(picker, &FilePicker::GoUp);
    picker.upButton = up.object();
    Picture& address = AddPlate(AddArea(window.body, "Bar", Band(Anchor::Top, kBar)), "Address",
                                Fill({.left = 88, .top = 2, .bottom = 2}), kWell);
    picker.location =
        Plain(AddLabel(address, "Text", "", Fill({18, 18, 6, 6}), {.color = kInk, .align = Anchor::Left}));

    // The list leaves 60 + 12 = 72 at the top and 60 + 16 = 76 at the bottom. The answers there
    // are 64 high, so a gap of 12 remains at both ends.
    picker.list = AddScrollColumn(window.body, "Files", Fill({.top = kBar + 12, .bottom = kBar + 16}));
    // Both templates are children of the body and not of the list, so the list starts out empty.
    picker.folderRow = AddNameRow(window.body, "Folder", kRowHeight, Icon::Folder, kYellow);
    picker.fileRow = AddNameRow(window.body, "File", kRowHeight, Icon::Save, kBlue);
    picker.remark = AddLabel(window.body, "Remark", "", At(Anchor::BottomLeft, {8, 0}, {340, kBar}),
                             {.color = kSoftInk, .align = Anchor::Left});

    Object& answers = AddRow(window.body, "Answers", Band(Anchor::Bottom, kBar + 4), Anchor::Right);
    // Cancel calls no method of the picker: it just switches off the window on which the picker
    // sits.
    AddButton(answers, "Cancel", Sized({170, kBar + 4}), {.text = "Cancel", .color = kSlate})
        .onClick.Add(window.root, &Object::SetActive, false);
    Button& here = AddButton(answers, "ExportHere", Sized({260, kBar + 4}), {"Export here", Icon::Export, kGreen});
    here.onClick.Add(picker, &FilePicker::ExportHere);
    picker.exportButton = here.object();

    // As a child of the picker's window, the question disappears along with it.
    const QuestionParts overwrite =
        AddReplaceQuestion(window.root, "Overwrite", "This folder already has a file of that name. Replace it?");
    overwrite.yes.onClick.Add(picker, &FilePicker::Overwrite);
    CloseOnAnswer(overwrite);
    picker.overwriteQuestion = overwrite.root;
    return picker;
}

}  // namespace rubble::content
