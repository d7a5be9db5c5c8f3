// What the windows of slots and of assets share. All of it is made switched off.
#pragma once

#include <string>

#include "content/kit/windows.h"

namespace rubble {
class FilePicker;
class Notice;
}  // namespace rubble

namespace rubble::content {

/// A list beside a column of actions, with a hint to show while the list is empty.
struct LibraryWindow {
    WindowParts window;
    Anchoring listAt;
    Object& actions;

    Button& AddAction(std::string name, const ButtonLook& look) const;
    Object& AddHint(Icon icon, std::string text) const;
};
LibraryWindow AddLibraryWindow(Parent parent, std::string name, const WindowLook& look);

/// A field for a name. Enter presses `confirm`, which is named "Confirm" and does nothing by itself.
struct NameForm {
    WindowParts window;
    TextField& field;
    Button& confirm;
};
NameForm AddNameForm(Parent parent, std::string name, std::string title, std::string note);

/// A question whose answers do nothing by themselves.
QuestionParts AddReplaceQuestion(Parent parent, std::string name, std::string text);
/// A question that `opener` opens and either answer closes. Returns "Yes".
Button& AddDeleteQuestion(Parent parent, std::string name, std::string text, Button& opener);
/// Makes the actions that `button` has by now wait for a "Yes" whenever the map holds unsaved work. `verb` names them.
void GuardUnsavedWork(Parent parent, Button& button, std::string verb);

/// Its parent must stay active, for it to go again in time.
Notice& AddNotice(Parent parent, std::string name);
FilePicker& AddFilePicker(Parent parent, std::string name, Notice& notice);

/// A wide button with an icon and a child "Label" for a name from outside: the template of a row.
Object& AddNameRow(Parent parent, std::string name, float height, Icon icon, Color iconColor);

}  // namespace rubble::content
