/*
 * Carries a hero from a toolbar press to its place on the map. A press asks the roster for a
 * preview, the spawn manager moves it to where the screen's centre points, and confirming it lists
 * the hero, takes the price and spawns it. The spawn manager holds at most one preview and
 * destroys the old one whenever its status is set, so a confirmed hero must be let go first. The
 * toolbar checks the money at intervals, and the price is checked again on confirming.
 */
#include "modes/tower_defence/placement.h"

#include <algorithm>
#include <utility>

#include "engine/audio/audio.h"
#include "engine/game.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "modes/tower_defence/hero.h"
#include "modes/tower_defence/hero_upgrades.h"
#include "modes/tower_defence/hub.h"
#include "modes/tower_defence/level.h"
#include "modes/tower_defence/progress.h"
#include "modes/tower_defence/tutorial.h"
#include "sandbox/services/analytics.h"

namespace rubble::tower_defence {
namespace {

constexpr float kAimReach = 1000;
/// The share of its way to the aim that a preview covers in a real second.
constexpr float kFollowRate = 10;
constexpr float kAffordabilityPeriod = 0.1f;
constexpr float kUnaffordableAlpha = 0.6f;

SpawnedHeroesScrollManager& heroList() { return *GameplayHub::Instance->_spawned_hero_scroll_manager; }

}  // namespace

// The roster

void HeroesGameManager::SpawnOneMoreHero(Heroes kind) {
    Resources& resources = game().resources();
    // Only listed heroes count, not the preview. With a limit of 3, the third can still be made
    // while two are placed, and a fourth is refused. A kind seen for the first time gets an empty
    // list here.
    if (std::ssize(heroes_on_scene[kind]) >= resources.Load<HeroConfig>(HeroConfigPath(kind))->max_on_map) return;
    Object& preview = resources.Template(HeroTemplatePath(kind))->Copy(object().position());
    HeroSpawnManager::Instance->SetSpawningStatus(true, preview.Get<HeroBaseScript>());
}

void HeroesGameManager::NewHeroSpawned(HeroBaseScript& hero) {
    AddHeroToList(hero);
    // Takes the price without checking it; SpawnOnClick has compared it with the money just
    // before.
    _money_manager->MoneyMinus(hero._hero_config->price);
    heroList().AddButtonToSpawnedHeroesScroll(hero);
}

void HeroesGameManager::AddHeroToList(HeroBaseScript& hero) {
    auto& placed = heroes_on_scene[hero.Hero];
    // A hero listed twice would use up two places of its kind's limit.
    if (std::ranges::count(placed, Ref(hero)) == 0) placed.emplace_back(hero);
}

void HeroesGameManager::RemoveHeroFromTheList(HeroBaseScript& hero) {
    // The button goes only if the hero was listed, so a second call for the same hero, or one for
    // a preview, leaves the scroll alone.
    if (std::erase(heroes_on_scene[hero.Hero], Ref(hero)) > 0) heroList().DeleteButtonFromTheScroll(hero);
}

void HeroesGameManager::NewHeroUpgradePanelOpened(Ref<HeroUpgradeManager> opened) {
    // The new panel is recorded before the old one is closed. Opening the same panel again doesn't
    // close it, and passing none closes the last one.
    const Ref<HeroUpgradeManager> last = std::exchange(_last_opened_upgrade_panel, opened);
    if (last && last != opened) last->ShowUpgradePanel(false);
}

// The preview

void HeroSpawnManager::SetSpawningStatus(bool active, Ref<HeroBaseScript> preview) {
    if (selectedObject) selectedObject->object().Destroy();
    isActive = active;
    spawning_buttons->SetActive(active);
    selectedObject = preview;
    _additional_Yangle_to_spwaning_hero = 0;
}

void HeroSpawnManager::OnFrame() {
    if (!isActive || !selectedObject) return;
    const Ray aim = cam->ScreenPointToRay(game().screenSize() / 2);
    const auto hit = game().physics().Raycast(aim, kAimReach, {.layers = _layer_mask});
    // When the aim meets nothing, or something without the target tag, the preview stays where it
    // was.
    if (!hit || !hit->object->HasTag(targetTag)) return;

    Object& preview = selectedObject->object();
    // Real time keeps the preview equally quick at any game speed. A frame of 0.02 seconds covers
    // 0.2 of the remaining way.
    preview.SetPosition(Lerp(preview.position(), hit->point, game().clock().unscaledDeltaTime() * kFollowRate));
    // Only the camera's heading is used, so the preview stays upright when the camera looks down.
    // A heading of 30 with one turn of 90 gives 120.
    preview.SetEulerAngles({0, cam->object().eulerAngles().y + _additional_Yangle_to_spwaning_hero, 0});
}

void HeroSpawnManager::SpawnOnClick() {
    if (!selectedObject) return;
    HeroBaseScript& hero = *selectedObject;
    // Money equal to the price is enough.
    const bool allowed = hero.IsHeroCanBeSpawned() && LevelMoneyManager::Instance->money() >= hero._hero_config->price;
    game().audio().Play(game().audio().Clip(allowed ? "Place" : "Deny"));
    if (!allowed) return;

    HeroesGameManager::Instance->NewHeroSpawned(hero);
    AM_Analytics::OnCharacterSpawn(game(), NameOf(hero.Hero));
    hero.SpawnHero();
    // Without this, the next call would destroy the hero that has just been placed.
    selectedObject = nullptr;
    SetSpawningStatus(false, nullptr);
}

void HeroSpawnManager::DeclineSpawningOnClick() {
    // While the tutorial is open the preview can't be declined.
    if (!GameplayTutorial::IsOpen()) SetSpawningStatus(false, nullptr);
}

// The toolbar

void HeroToolBarCellManager::SetUpCard(Heroes kind, bool isOpen) {
    _hero_type = kind;
    is_card_enabled = isOpen;
    // A locked cell keeps its lock panel and gets neither button nor config, so the affordability
    // check passes over it.
    if (!isOpen) return;

    _lock_panel->SetActive(false);
    // A kind may have no button template; the cell is then unlocked but has nothing to press.
    if (const Ref<Object> original = game().resources().Template(ToolbarButtonPath(kind))) {
        new_card_button = original->Copy(object()).Get<Button>();
        new_card_button->onClick.Add(*this, &HeroToolBarCellManager::OnCardButtonClick);
    }
    hero_config = game().resources().Load<HeroConfig>(HeroConfigPath(kind));
}

void HeroToolBarCellManager::OnCardButtonClick() {
    HeroesGameManager::Instance->SpawnOneMoreHero(_hero_type);
    // The tutorial hears of the press even if the roster refused a preview because the kind's
    // limit was reached.
    if (GameplayTutorial::Instance) GameplayTutorial::Instance->OnHeroButtonClick();
}

void HeroToolBarCellManager::ShowWhetherAffordable(int money) {
    if (!hero_config) return;
    const bool affordable = money >= hero_config->price;
    if (new_card_button) new_card_button->interactable = affordable;
    _canvas_group->alpha = affordable ? 1 : kUnaffordableAlpha;
}

void HeroesToolBarManager::OnStart() {
    // A deck that can't be loaded counts as empty, and the cells stay as they are.
    const std::vector<HeroCard> deck = _current_cards_list_saver->LoadData().value_or(ChoosedCardsListItem()).itemList;
    // Stops at the shorter of the two: 4 cards in 6 cells leave the last two cells untouched.
    for (std::size_t cell = 0; cell < std::min(deck.size(), hero_button_cells.size()); ++cell) {
        hero_button_cells[cell]->SetUpCard(deck[cell]._hero_type, deck[cell].isCardEnabled);
    }
    // Asking ten times a second means that whatever changes the money needn't tell the toolbar.
    Every(0, kAffordabilityPeriod, &HeroesToolBarManager::ShowAffordableCards);
}

void HeroesToolBarManager::ShowAffordableCards() {
    for (const auto& cell : hero_button_cells) cell->ShowWhetherAffordable(LevelMoneyManager::Instance->money());
}

void HeroToolBarButtonManager::OnStart() { _money_text->SetText(std::to_string(_hero_config->price)); }

}  // namespace rubble::tower_defence
