/*
 * Lets the player upgrade and sell placed heroes. The panel's texts change only with the level,
 * while a timer refreshes the button as the money changes. UpgradeHero takes the payment, raises
 * the level, passes the new values to the hero and then tells the listeners, among them the hero's
 * entry in the list. A tap finds its hero by a ray from the camera, and a sale goes through the
 * pop-up, which remembers one hero.
 */
#include "modes/tower_defence/hero_upgrades.h"

#include <fmt/core.h>

#include <utility>

#include "engine/core/float_text.h"
#include "engine/game.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/picture.h"
#include "engine/ui/text.h"
#include "modes/tower_defence/hero.h"
#include "modes/tower_defence/level.h"
#include "modes/tower_defence/placement.h"
#include "modes/tower_defence/tutorial.h"
#include "sandbox/services/analytics.h"

namespace rubble::tower_defence {
namespace {

constexpr float kAffordabilityPeriod = 0.1f;
constexpr Color kAffordable{0, 1, 0, 1};
constexpr Color kUnaffordable{0.5f, 0.5f, 0.5f, 1};
/// In canvas units. A finger that has gone further was turning the view or walking.
constexpr float kLongestTap = 12;

}  // namespace

std::string PriceText(int price) {
    // 12345 gives "12,345" and 1005 gives "1,005", since the rest is padded to three digits; 1000
    // itself stays "1000".
    return price > 1000 ? fmt::format("{},{:03}", price / 1000, price % 1000) : std::to_string(price);
}

// Upgrades

const HeroLvl& HeroUpgradeManager::level() const { return _hero_base->_hero_config->hero_lvls[Hero_Current_Level]; }

const HeroLvl* HeroUpgradeManager::nextLevel() const {
    const std::vector<HeroLvl>& levels = _hero_base->_hero_config->hero_lvls;
    // With three levels, index 1 yields the address of levels[2], and index 2 yields null, as 3 <
    // 3 fails.
    return Hero_Current_Level + 1 < std::ssize(levels) ? &levels[Hero_Current_Level + 1] : nullptr;
}

void HeroUpgradeManager::OnCreate() {
    FillPanel();
    Every(0, kAffordabilityPeriod, &HeroUpgradeManager::ShowWhetherAffordable);
}

void HeroUpgradeManager::FillPanel() {
    cur_damage_text->SetText(std::to_string(level().new_damage));
    cur_speed_text->SetText(FloatText(level().new_speed));
    cur_distance_text->SetText(FloatText(level().new_distance));
    attack_distance_effect->SetLocalScale(level().new_distance);

    const HeroLvl* const next = nextLevel();
    upgraded_damage_text->SetText(next ? std::to_string(next->new_damage) : "MAX");
    upgraded_speed_text->SetText(next ? FloatText(next->new_speed) : "MAX");
    upgraded_distance_text->SetText(next ? FloatText(next->new_distance) : "MAX");
    upgrade_price_text->SetText(next ? PriceText(next->cost) : "MAX");
    if (upgrade_price_icon) upgrade_price_icon->SetActive(next != nullptr);
    // ShowWhetherAffordable returns early at the top level, so the button stays off from here on.
    if (!next) upgrade_button->interactable = false;
}

bool HeroUpgradeManager::canUpgrade() const {
    return nextLevel() && LevelMoneyManager::Instance->money() >= nextLevel()->cost;
}

void HeroUpgradeManager::ShowWhetherAffordable() {
    if (!nextLevel()) return;
    upgrade_button->interactable = canUpgrade();
    upgrade_button->Get<Picture>()->color = canUpgrade() ? kAffordable : kUnaffordable;
}

void HeroUpgradeManager::UpgradeHero() {
    game().log().Info("UpgradeHero()");
    // The button can be about a tenth of a second behind the money, so the price is tested again.
    if (!canUpgrade()) return;
    // Has to come before the level is raised: afterwards nextLevel() is the level after that, or
    // null.
    LevelMoneyManager::Instance->MoneyMinus(nextLevel()->cost);
    ++Hero_Current_Level;
    FillPanel();
    _hero_base->ApplyLevel();
    upgrade_vfx_effect->Copy(object().position(), {}, object());
    AM_Analytics::OnCharacterUpgrade(game(), NameOf(_hero_base->Hero), Hero_Current_Level + 1);
    _OnHeroUpgrade.Raise(Hero_Current_Level + 1);
}

void HeroUpgradeManager::ShowUpgradePanel(bool shown) {
    if (!_hero_base->_hero_spawn_script->isSpawned) return;
    _upgrade_panel->SetActive(shown);
    attack_distance_effect->SetActive(shown);
    if (shown) HeroesGameManager::Instance->NewHeroUpgradePanelOpened(*this);
}

// Taps

void ImageClickerDetector::OnClick(const PointerEvent& event) {
    // Pixels are turned into canvas units, so at a scale of 2 a finger may move 24 pixels and
    // still tap.
    const float travel = Distance(event.position, event.pressPosition) / Canvas::ScaleFor(game().screenSize());
    if (event.source == PointerEvent::Source::Touch && travel <= kLongestTap) OnPointerClick(event.position);
}

void ImageClickerDetector::OnPointerClick(Vec2 screenPoint) {
    const auto hit = game().physics().Raycast(_player_main_camera->ScreenPointToRay(screenPoint));
    if (!hit) return;
    // A preview that is hit ends here too: ShowUpgradePanel ignores it, and a panel open elsewhere
    // is left alone.
    if (const auto hero = hit->object->Get<HeroUpgradeManager>()) return hero->ShowUpgradePanel(true);
    HeroesGameManager::Instance->NewHeroUpgradePanelOpened(nullptr);
}

// Selling

void SellHeroPopUpManager::SetUpPopUp(HeroBaseScript& hero) {
    _title->SetText(fmt::format("Sell hero for {} coins?", hero._hero_config->refund()));
    _last_hero = hero;
    OpenPopUp(true);
}

void SellHeroPopUpManager::SellHero() {
    // Emptying _last_hero means that a second call, before another hero is chosen, sells nothing.
    if (const Ref<HeroBaseScript> hero = std::exchange(_last_hero, nullptr)) hero->SellTheHero();
    OpenPopUp(false);
}

// The list

void SpawnedHeroButton::SetUpButton(HeroBaseScript& hero) {
    _hero_base = hero;
    // ShowLevel runs only on an upgrade; until then the label keeps the template's text.
    hero._hero_upgrade_manager->_OnHeroUpgrade.Add(*this, &SpawnedHeroButton::ShowLevel);
    _button->onClick.Add(hero._hero_upgrade_manager, &HeroUpgradeManager::ShowHideUpgradyPanel);
}

void SpawnedHeroButton::ShowLevel(int level) { _lvl_text->SetText(fmt::format("LVL: {}", level)); }

void SpawnedHeroesScrollManager::AddButtonToSpawnedHeroesScroll(HeroBaseScript& hero) {
    Object& button = game().resources().Template(ListButtonPath(hero.Hero))->Copy(_heroes_scroll_content);
    hero_buttons.emplace_back(button.Get<SpawnedHeroButton>())->SetUpButton(hero);
}

void SpawnedHeroesScrollManager::DeleteButtonFromTheScroll(HeroBaseScript& hero) {
    // Buttons destroyed by an earlier call are still in the list, and have to go before the loop
    // reads them.
    PruneDead(hero_buttons);
    for (const Ref<SpawnedHeroButton>& button : hero_buttons) {
        if (button->_hero_base == hero) button->object().Destroy();
    }
}

void SpawnedHeroesScrollManager::OpenHeroButtonsScroll() {
    if (!GameplayTutorial::IsOpen()) _scroll_object->SetActive(!_scroll_object->activeSelf());
}

}  // namespace rubble::tower_defence
