// Upgrading and selling a placed hero, and the two ways to its panel: a tap on the hero, and the list of heroes.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/event.h"
#include "engine/ui/pointer.h"
#include "modes/tower_defence/config.h"
#include "modes/tower_defence/sole.h"

namespace rubble {
class Button;
class Camera;
class Text;
}  // namespace rubble

namespace rubble::tower_defence {

class HeroBaseScript;

/// With a comma before the last three digits if it is above 1000.
std::string PriceText(int price);

/// A hero's level, and the panel that compares it with the next.
class HeroUpgradeManager : public Component {
public:
    Ref<HeroBaseScript> _hero_base;
    Ref<Object> _upgrade_panel;
    Ref<Text> cur_damage_text, upgraded_damage_text;
    Ref<Text> cur_speed_text, upgraded_speed_text;
    Ref<Text> cur_distance_text, upgraded_distance_text;
    Ref<Text> upgrade_price_text;
    /// The coin beside the price, which goes when there is no price.
    Ref<Object> upgrade_price_icon;
    Ref<Button> upgrade_button;
    /// A template that removes itself.
    Ref<Object> upgrade_vfx_effect;
    /// Has a radius of 1 at a scale of 1.
    Ref<Object> attack_distance_effect;
    /// With the new level, counted from 1.
    Event<int> _OnHeroUpgrade;
    /// Counted from 0.
    int Hero_Current_Level = 0;

    const HeroLvl& level() const;
    /// Null at the top level.
    const HeroLvl* nextLevel() const;

    void UpgradeHero();
    /// A preview has no panel to show.
    void ShowUpgradePanel(bool shown);
    void ShowHideUpgradyPanel() { ShowUpgradePanel(!_upgrade_panel->activeSelf()); }

private:
    void OnCreate() override;
    void FillPanel();
    bool canUpgrade() const;
    void ShowWhetherAffordable();
};

/// Opens the panel of a hero that is tapped, and closes it at a tap on anything else.
class ImageClickerDetector : public Component, public PressHandler {
public:
    Ref<Camera> _player_main_camera;

    void OnPointerClick(Vec2 screenPoint);

private:
    void OnClick(const PointerEvent& event) override;
};

/// Asks before a hero is sold.
class SellHeroPopUpManager : public Sole<SellHeroPopUpManager> {
public:
    Ref<Object> PopUp;
    Ref<Text> _title;

    void SetUpPopUp(HeroBaseScript& hero);
    void SellHero();
    void BackToGame() { OpenPopUp(false); }
    void OpenPopUp(bool open) { PopUp->SetActive(open); }

private:
    Ref<HeroBaseScript> _last_hero;
};

/// A hero's entry in the list, which shows its level and toggles its panel.
class SpawnedHeroButton : public Component {
public:
    Ref<HeroBaseScript> _hero_base;
    Ref<Button> _button;
    Ref<Text> _lvl_text;

    void SetUpButton(HeroBaseScript& hero);

private:
    void ShowLevel(int level);
};

/// The list of placed heroes.
class SpawnedHeroesScrollManager : public Component {
public:
    Ref<Object> _scroll_object;
    Ref<Object> _heroes_scroll_content;

    void AddButtonToSpawnedHeroesScroll(HeroBaseScript& hero);
    void DeleteButtonFromTheScroll(HeroBaseScript& hero);
    /// Opens or closes it, but not during the first tutorial.
    void OpenHeroButtonsScroll();

private:
    std::vector<Ref<SpawnedHeroButton>> hero_buttons;
};

}  // namespace rubble::tower_defence
