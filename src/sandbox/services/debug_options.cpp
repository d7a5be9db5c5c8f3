/*
 * Builds the developer console's buttons from one template and ties each to an option or to the
 * loading of a scene. Options from the registrar and scenes from the console's own list both go
 * through AddButton, which refuses a name that the list already holds.
 */
#include "sandbox/services/debug_options.h"

#include "engine/game.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace rubble {

void DebugConsole::AddOptions(const std::vector<DebugOption>& options) {
    for (const DebugOption& option : options) {
        if (const Ref<Button> button = AddButton(option.name)) {
            // The function is copied into the handler, because the registrar's list of options is
            // a temporary that is gone before a press.
            button->onClick.Add(*this, [run = option.run](DebugConsole& console) {
                run();
                console.Show(false);
            });
        }
    }
}

void DebugConsole::OpenWorkbench(const std::string& scene) {
    Show(false);
    game().scenes().Load(scene);
}

void DebugConsole::OnStart() {
    for (const std::string& scene : workbenches) {
        if (const Ref<Button> button = AddButton(scene))
            button->onClick.Add(*this, &DebugConsole::OpenWorkbench, scene);
    }
}

Ref<Button> DebugConsole::AddButton(const std::string& name) {
    Object& list = *buttonTemplate->parent();
    if (list.Find(name)) return {};
    Object& button = buttonTemplate->Copy(list).SetName(name).SetActive(true);
    button.GetInChildren<Text>(Search::Everything)->SetText(name);
    return button.Get<Button>();
}

void DebugOptionsRegistrar::OnStart() {
    constexpr float kStartUpSeconds = 10;
    // From 10 s on it returns before KeepAcrossScenes, so neither registers nor outlives its
    // scene.
    if (game().clock().unscaledTime() >= kStartUpSeconds) return;
    object().KeepAcrossScenes();
    game().Find<DebugConsole>()->AddOptions(DebugOptions::All());
}

}  // namespace rubble
