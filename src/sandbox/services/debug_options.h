// The game's switches for developers, and the console that offers them as buttons.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace rubble {

class Button;

struct DebugOption {
    std::string name;
    std::function<void()> run;
};

class DebugOptions {
public:
    /// It lasts for the run. The game shows no advertisements, so nothing reads it.
    static inline bool isADSblocked = false;

    static void BlockADS() { isADSblocked = true; }
    static void UnBlockADS() { isADSblocked = false; }
    static std::vector<DebugOption> All() { return {{"BlockADS", BlockADS}, {"UnBlockADS", UnBlockADS}}; }
};

/// A small overlay with a button for each option, and one that opens each workbench. It goes away when one is pressed.
class DebugConsole : public Component {
public:
    Ref<Object> overlay;
    /// Switched off, in the list that its copies join.
    Ref<Object> buttonTemplate;
    /// Scenes for developers, which no map card leads to.
    std::vector<std::string> workbenches;

    /// Leaves out those that it has already.
    void AddOptions(const std::vector<DebugOption>& options);
    void Show(bool shown) const { overlay->SetActive(shown); }
    void OpenWorkbench(const std::string& scene);

private:
    void OnStart() override;
    /// A button named and labelled `name`, or none if there is one already.
    Ref<Button> AddButton(const std::string& name);
};

/// Hands the options to the console, if the game has only just started.
class DebugOptionsRegistrar : public Component {
    void OnStart() override;
};

}  // namespace rubble
