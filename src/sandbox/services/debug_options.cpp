#include "sandbox/services/debug_options.h"

#include "engine/game.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace rubble {

void DebugConsole::AddOptions(const std::vector<DebugOption>& options) {
    Object& list = *buttonTemplate->parent();
    for (const DebugOption& option : options) {
        if (list.Find(option.name)) continue;
        Object& button = buttonTemplate->Copy(list).SetName(option.name).SetActive(true);
        button.GetInChildren<Text>(Search::Everything)->SetText(option.name);
        button.Get<Button>()->onClick.Add(*this, [run = option.run](DebugConsole& console) {
            run();
            console.Show(false);
        });
    }
}

void DebugOptionsRegistrar::OnStart() {
    constexpr float kStartUpSeconds = 10;
    if (game().clock().unscaledTime() >= kStartUpSeconds) return;
    object().KeepAcrossScenes();
    game().Find<DebugConsole>()->AddOptions(DebugOptions::All());
}

}  // namespace rubble
