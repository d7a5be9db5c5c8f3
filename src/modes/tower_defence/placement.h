// Placing heroes: the toolbar makes a preview, the preview follows the aim, and the roster takes it in.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/material.h"
#include "modes/tower_defence/config.h"
#include "modes/tower_defence/sole.h"

namespace rubble {
class Button;
class Camera;
class CanvasGroup;
class Picture;
class Text;
}  // namespace rubble

namespace rubble::tower_defence {

class HeroBaseScript;
class HeroUpgradeManager;
class LevelMoneyManager;
class SaverCurrentCardsToJson;

/// The roster of placed heroes. Previews appear where its object stands.
class HeroesGameManager : public Sole<HeroesGameManager> {
public:
    std::map<Heroes, std::vector<Ref<HeroBaseScript>>> heroes_on_scene;
    Ref<LevelMoneyManager> _money_manager;

    /// Makes a preview, unless as many of the kind as may are placed.
    void SpawnOneMoreHero(Heroes kind);
    /// Lists the hero and pays for it.
    void NewHeroSpawned(HeroBaseScript& hero);
    void AddHeroToList(HeroBaseScript& hero);
    void RemoveHeroFromTheList(HeroBaseScript& hero);
    /// Closes the panel that was open before this one, which may be none.
    void NewHeroUpgradePanelOpened(Ref<HeroUpgradeManager> opened);

private:
    Ref<HeroUpgradeManager> _last_opened_upgrade_panel;
};

/// Moves the preview to where the player aims, and confirms, turns or declines it.
class HeroSpawnManager : public Sole<HeroSpawnManager> {
public:
    static constexpr std::string_view targetTag = "Target";
    static constexpr int kTurnDegrees = 90;

    Ref<Camera> cam;
    /// The preview, or none.
    Ref<HeroBaseScript> selectedObject;
    /// Whether the preview follows the aim.
    bool isActive = false;
    LayerMask _layer_mask;
    Material enable_to_spawn_mat;
    Material restricted_to_spawn_mat;
    Ref<Object> spawning_buttons;
    int _additional_Yangle_to_spwaning_hero = 0;

    /// Destroys the preview that there is.
    void SetSpawningStatus(bool active, Ref<HeroBaseScript> preview);
    void SpawnOnClick();
    void DeclineSpawningOnClick();
    void TurnHeroRight() { _additional_Yangle_to_spwaning_hero += kTurnDegrees; }
    void ToggleMode() { isActive = !isActive; }

private:
    void OnFrame() override;
};

/// A cell of the toolbar, which is locked until it is given an open card.
class HeroToolBarCellManager : public Component {
public:
    Ref<Object> _lock_panel;
    Ref<CanvasGroup> _canvas_group;
    Heroes _hero_type = Heroes::None;
    bool is_card_enabled = false;
    /// Both are none in a cell without a hero.
    std::shared_ptr<const HeroConfig> hero_config;
    Ref<Button> new_card_button;

    void SetUpCard(Heroes kind, bool isOpen);
    void OnCardButtonClick();
    /// Dims it if its hero costs more.
    void ShowWhetherAffordable(int money);
};

/// Shows the deck during a level.
class HeroesToolBarManager : public Component {
public:
    std::vector<Ref<HeroToolBarCellManager>> hero_button_cells;
    Ref<SaverCurrentCardsToJson> _current_cards_list_saver;

private:
    void OnStart() override;
    void ShowAffordableCards();
};

/// The parts of a hero's toolbar button.
struct HeroButton {
    Ref<Button> hero_but;
    Ref<Picture> hero_icon;
    Ref<Text> hero_price_text;
};

/// The price on a hero's toolbar button.
class HeroToolBarButtonManager : public Component {
public:
    std::shared_ptr<const HeroConfig> _hero_config;
    Ref<Text> _money_text;

private:
    void OnStart() override;
};

}  // namespace rubble::tower_defence
