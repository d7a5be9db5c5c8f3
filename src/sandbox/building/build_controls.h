// The HUD of the two building modes, which the player knows together as creative mode.
#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace rubble {

class Button;
class ChoosingWeapon;
class Picture;
class Slider;
class Text;

/// Opens creative mode, at its block building mode.
class CreativeModeButton : public Component {
public:
    Ref<Button> build_mode_but;
    Ref<Object> close_creative_mode_but;

    /// Clicks the block-building button, whichever way it is turned.
    void TurnCreativeMode(bool turn);
};

/// The block building mode's button. Its object's name is the preference that says it has been used.
class BuildModeButton : public Component {
public:
    Ref<Object> notif_icon;
    Ref<Object> shining_effect;
    Ref<Object> close_build_mode_but;
    /// The holder of the pickups; may be none.
    Ref<Object> bonuses_contr_Obj;
    /// The spawn menu.
    Ref<Object> ObjectsCont;
    /// The pickups were there at the start, and so come back after the mode.
    bool isBonusesContrTurnedOfInitially = true;

    void TurnBuildMode(bool turn);
    void TurnOffTheNotificatorIcon();

private:
    void OnStart() override;
    void ShowBadge(bool shown) const;
};

/// The car-build mode's button.
class CarBuildModeButton : public Component {
public:
    Ref<ChoosingWeapon> choose_weapon_script;
    Ref<Object> close_mode_button;
    /// When the mode opens, for as long as the player has not been shown how to build a vehicle.
    Event<> OnVehSpawn;

    void TurnCarBuildMode(bool turn);
};

/// Marks creative mode as new until the car-build button has been used.
class CreativeModeButtonNewNotificatorManager : public Component {
public:
    Ref<Object> car_build_mode_but;
    std::vector<Ref<Object>> notificator_icons;
    Event<> OnFirstCreativeModeOpen;

    void ButtonClicked(Ref<Object> button);
    void FirstTimeOpenCreativeModeTutorialOn();

private:
    void OnStart() override;
    void ShowIcons(bool shown) const;
};

/// Tabs, of which one is lit.
class LitTabs : public Component {
public:
    std::vector<Ref<Picture>> button_images;
    Color highlighted;
    Color un_highlighted;

protected:
    void Light(Ref<Picture> lit) const;
};

/// The tabs of the two modes.
class CreativeModeButtonsManager : public LitTabs {
public:
    void TurnOnButton(Ref<Picture> image) { Light(image); }
};

/// The car-build mode's tabs, and the bar that each of them shows.
class CarBuildModeBottomButtons : public LitTabs {
public:
    std::vector<Ref<Object>> car_build_buttons;
    std::vector<Ref<Object>> bottom_bars;

    void TurnOnButton(int index) { Light(button_images.at(index)); }
    void TurnOnNeededBar(int index);
    void TurnOnAllTheButtons();
};

/// A block's button in a bar.
class BlockButtonScript : public Component {
public:
    Ref<Object> _highlight_image;

    void ChangeHighlightState(bool shown) { _highlight_image->SetActive(shown); }
};

/// A bar of blocks to choose from. Its buttons are the children of its first child.
class BuildingInventoryBarScript : public Component {
public:
    std::vector<Ref<Object>> block_buttons;

    void TurnOffHighlightOfOtherButtons(Ref<Object> clicked);

private:
    void OnStart() override { block_buttons = object().child(0).children(); }
};

/// Spells out the size slider's value.
class BlockSizeTextForSliderController : public Component {
public:
    Ref<Text> block_size_text;
    Ref<Slider> block_size_slider;

private:
    void OnCreate() override;
    void Show(float size);
};

/// Marks the panel that covers the screen while the ways around new blocks are worked out.
class LoadingAfterBuildingPanelScript : public Component {};

/// Makes a block that is used on its own a loose thing that others notice.
class SeparateBlockBuildingController : public Component {
public:
    bool isObjAlreadySetUp = false;

    void SetUp();
};

}  // namespace rubble
