#pragma once

#include <string_view>

#include "engine/core/preferences.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "modes/tower_defence/hero.h"
#include "modes/tower_defence/hub.h"
#include "modes/tower_defence/level.h"
#include "modes/tower_defence/placement.h"
#include "modes/tower_defence/progress.h"
#include "support/played_game.h"

namespace rubble::tower_defence {

/// Tower defence, played by a finger: `OpenMenu`, `Fight`, then `Place` heroes.
class DefencePlay : public PlayedGame {
public:
    static constexpr std::string_view kMenu = "Tower Defence";

    using PlayedGame::PlayedGame;

    void OpenMenu() { Load(kMenu); }
    /// From the mode's menu into the chosen level.
    void Fight() {
        Tap("Fight");
        if (!WaitUntil([] { return !!GameplayHub::Instance; })) throw DriveError("the level did not open");
        // The toolbar sees the level's money at its second look.
        Wait(0.15f);
    }
    /// Presses a control that leads to that scene.
    void Leave(const Target& control, std::string_view scene) {
        Tap(control);
        const Scenes& scenes = game().scenes();
        if (!WaitUntil([&] { return scenes.active().name() == scene && !scenes.loading(); })) {
            throw DriveError(control + " did not lead there");
        }
        Frames(3);
    }

    GameplayHub& hub() { return *GameplayHub::Instance; }
    Object& player() { return *hub()._player; }
    int money() { return LevelMoneyManager::Instance->money(); }
    int crystals() { return game().prefs().GetInt(CrystalManager::kKey); }
    Ref<HeroBaseScript> preview() { return HeroSpawnManager::Instance->selectedObject; }

    /// Looks at a place, and waits for the preview to get there and test it.
    void AimAt(Vec3 spot) {
        player().LookAt(spot);
        Wait(1.05f);
    }
    void Pick(Heroes kind) { Tap(NameOf(kind) + "Button(Clone)"); }
    HeroBaseScript& Place(Heroes kind, Vec3 spot) {
        Pick(kind);
        HeroBaseScript& hero = *preview();
        AimAt(spot);
        Tap("Confirm");
        if (preview()) throw DriveError("the hero was not placed");
        return hero;
    }
    void TapWorld(Vec3 point) { Tap(Point(Vec2(hub()._player_main_camera->WorldToScreenPoint(point)))); }
    void TapHero(const HeroBaseScript& hero) { TapWorld(hero.object().position() + kUp * 2.0f); }
};

}  // namespace rubble::tower_defence
