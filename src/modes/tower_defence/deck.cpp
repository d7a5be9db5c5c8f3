/*
 * Runs the deck window, from buying a hero to dropping its card into a cell. A drag lifts the card
 * out of its parent and sets the cells swinging; a cell that accepts the drop makes itself the
 * card's next parent, and the end of the drag puts the card there. The cells hold the deck while
 * the window lives, and it is saved after each accepted drop. Purchases are kept apart from it, in
 * the preferences, and go through the pop-up, which takes the crystals.
 */
#include "modes/tower_defence/deck.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/audio/audio.h"
#include "engine/core/float_text.h"
#include "engine/core/preferences.h"
#include "engine/game.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "modes/tower_defence/panels.h"
#include "modes/tower_defence/progress.h"
#include "sandbox/services/analytics.h"

namespace rubble::tower_defence {
namespace {

constexpr float kDraggedAlpha = 0.6f;
// For cells that the saved deck has no entry for, in the order of the cells.
constexpr Heroes kStartingDeck[] = {Heroes::Hero1, Heroes::Hero2};

// For Hero3 the key is "isHero3Bought". Purchases are found again by this text, so a change to it
// or to NameOf would lose them.
std::string BoughtKey(Heroes hero) { return fmt::format("is{}Bought", NameOf(hero)); }

}  // namespace

// Cards

void DraggableHeroCardUIMenu::OnStart() {
    _price_text->SetText("<sprite=0>" + FloatText(price));
    // The flag is only ever raised here, so a card that was set up as available is unlocked
    // without a purchase.
    if (isBought()) isButtonAvailable = true;
    if (isButtonAvailable) _lock_panel->SetActive(false);
}

bool DraggableHeroCardUIMenu::isBought() const { return game().prefs().GetInt(BoughtKey(_hero_type)) != 0; }

// Buys nothing yet: the pop-up keeps the card and calls its HeroWasBought once the player agrees.
void DraggableHeroCardUIMenu::BuyHero() {
    game().log().Info("BuyHero");
    if (BuyHeroPopUpManager::Instance) BuyHeroPopUpManager::Instance->SetUpPanel(*this);
}

void DraggableHeroCardUIMenu::HeroWasBought() {
    game().prefs().SetInt(BoughtKey(_hero_type), 1);
    _lock_panel->SetActive(false);
    isButtonAvailable = true;
}

// A refused drag leaves isDragged_ false, which makes OnDrag and OnEndDrag ignore the rest of it.
void DraggableHeroCardUIMenu::OnBeginDrag(const PointerEvent&) {
    if (!isButtonAvailable || isDragged_) return;
    parentAfterDrag = object().parent();
    // The copy is made before the card is moved and faded, so that it takes over the card's place
    // in the list with its normal look.
    if (parentAfterDrag == heroes_content) {
        object().Copy(heroes_content).SetName(object().name()).SetSiblingIndex(object().siblingIndex());
    }
    object().SetParent(object().root());
    ShowDragged(true);
}

void DraggableHeroCardUIMenu::OnDrag(const PointerEvent& event) {
    if (isDragged_) object().SetPosition({event.position, 0});
}

void DraggableHeroCardUIMenu::OnEndDrag(const PointerEvent&) {
    if (!isDragged_) return;
    ShowDragged(false);
    object().SetParent(parentAfterDrag).SetLocalRotation({});
    // The parent is still the list when no cell took the card. Its copy already fills the place
    // there, so the card itself is hidden. OnDrop must therefore have run before this.
    if (parentAfterDrag == heroes_content) object().SetActive(false);
}

void DraggableHeroCardUIMenu::ShowDragged(bool dragged) {
    isDragged_ = dragged;
    canvasGroup->alpha = dragged ? kDraggedAlpha : 1;
    // The drop must reach the cell below the card.
    canvasGroup->blocksPointer = !dragged;
    _cells_window_manager->StartHeroCardDragging(dragged);
}

// Cells

void HeroCellShakeManager::StartSwing() {
    swingTime = 0;
    isShaking = true;
}

void HeroCellShakeManager::StopSwing() {
    object().SetLocalRotation(originalRotation);
    isShaking = false;
}

void HeroCellShakeManager::OnFixedStep() {
    if (!isShaking) return;
    swingTime += game().deltaTime() * swingSpeed;
    // The angle is added to the resting rotation and not to the current one, so errors do not
    // build up. At swingSpeed 2, swingTime is 0.25 after 0.125 seconds, where the sine is 1 and
    // the cell leans by the full swingAmount.
    object().SetLocalRotation(originalRotation * Euler(0, 0, swingAmount * std::sin(2 * kPi * swingTime)));
}

void DropZoneCellManager::OnCreate() {
    // The chosen level counts from 0 and _lvl_to_open_cell from 1, so a cell for level 3 opens at
    // index 2.
    isCellAvailable = ChoosedLevelSettings::Of(game()).GetCurrentLvlIndex() >= _lvl_to_open_cell - 1;
    _lock_panel->SetActive(!isCellAvailable);
    _lvl_open_text->SetText(fmt::format("LVL {}", _lvl_to_open_cell));
}

void DropZoneCellManager::SetUpCell(Heroes hero) {
    _hero_type = hero;
    if (current_hero_button) current_hero_button->object().SetActive(false);
    const Ref<DraggableHeroCardUIMenu> card = _cells_window_manager->CardOf(hero);
    if (isCellAvailable && card) current_hero_button = card->object().Copy(object()).Get<DraggableHeroCardUIMenu>();
}

void DropZoneCellManager::StartShaking(bool shaking) {
    shaking ? _cell_shake_manager->StartSwing() : _cell_shake_manager->StopSwing();
}

void DropZoneCellManager::OnDrop(const PointerEvent& event) {
    const auto card = event.dragged ? event.dragged->Get<DraggableHeroCardUIMenu>() : nullptr;
    if (!card || !isCellAvailable || !card->isButtonAvailable) return;
    _hero_type = card->_hero_type;
    // The card is not moved yet; its own OnEndDrag does that with this parent.
    card->parentAfterDrag = object();
    if (current_hero_button && current_hero_button != card) current_hero_button->object().SetActive(false);
    current_hero_button = card;
    game().audio().Play(game().audio().Clip("Place"));
    _cells_window_manager->RewriteChoosedCardJcon();
}

void DropZoneCellManager::OnLateFrame() {
    // A dropped card arrives with the flag set, and OnStart raises it for any owned hero. Clearing
    // it every frame keeps the card in the cell from being dragged out.
    if (current_hero_button) current_hero_button->isButtonAvailable = false;
}

// The window

void CellsWindowManager::OnStart() {
    LoadCurrentChoosedCards();
    RewriteChoosedCardJcon();
}

Ref<DraggableHeroCardUIMenu> CellsWindowManager::CardOf(Heroes hero) const {
    for (const auto& card : hero_cards_content->GetAllInChildren<DraggableHeroCardUIMenu>()) {
        if (card->_hero_type == hero) return card;
    }
    return nullptr;
}

void CellsWindowManager::StartHeroCardDragging(bool dragging) {
    for (const Ref<DropZoneCellManager>& cell : hero_cells) cell->StartShaking(dragging);
}

void CellsWindowManager::LoadCurrentChoosedCards() {
    // With no saved deck the list is empty and the starting deck is used. A cell beyond both keeps
    // the hero it was set up with.
    const std::vector<HeroCard> deck = _card_list_saver->LoadData().value_or(ChoosedCardsListItem()).itemList;
    for (std::size_t cell = 0; cell < hero_cells.size(); ++cell) {
        if (cell < deck.size()) {
            hero_cells[cell]->SetUpCell(deck[cell]._hero_type);
        } else if (cell < std::size(kStartingDeck)) {
            hero_cells[cell]->SetUpCell(kStartingDeck[cell]);
        }
    }
}

// Closed cells are written too, because an entry belongs to a cell by its position alone.
void CellsWindowManager::RewriteChoosedCardJcon() {
    ChoosedCardsListItem deck;
    for (const Ref<DropZoneCellManager>& cell : hero_cells) {
        deck.itemList.push_back({cell->_hero_type, cell->isCellAvailable});
        game().log().Info("{} - {}", cell->object().name(), NameOf(cell->_hero_type));
    }
    _card_list_saver->SaveData(deck);
}

void CellsWindowOpenerManager::TurnPanel(bool shown) {
    canvasGroup->blocksPointer = shown;
    Run(Fade(canvasGroup, shown ? 0 : 1, shown ? 1 : 0, fadeDuration));
}

// Buying

void BuyHeroPopUpManager::SetUpPanel(DraggableHeroCardUIMenu& card) {
    game().log().Info("BuyHero");
    _cur_drag_hero_card_manager = card;
    panel_text->SetText(fmt::format("buy new hero\nfor <sprite=0>{}?", FloatText(card.price)));
    buy_button->interactable = isAffordable();
    TurnPanel(true);
}

bool BuyHeroPopUpManager::isAffordable() const {
    return _cur_drag_hero_card_manager->price <= CrystalManager::Of(game()).GetCurrentCrystallsNum();
}

void BuyHeroPopUpManager::OnBuyHeroClick() {
    DraggableHeroCardUIMenu& card = *_cur_drag_hero_card_manager;
    // The button can still be pressed while the pop-up fades.
    if (card.isBought() || !isAffordable()) return;
    // Marking the hero as bought comes first, so a second press during the fade is turned away by
    // isBought and takes no more crystals.
    card.HeroWasBought();
    TurnPanel(false);
    AM_Analytics::OnCharacterBought(game(), NameOf(card._hero_type));
    CrystalManager::Of(game()).MinusCrystals(static_cast<int>(card.price));
    game().audio().Play(game().audio().Clip("Upgrade"));
}

// The group's object must be active before it fades in, and may be switched off only after it has
// faded out.
Routine BuyHeroPopUpManager::FadePanel(bool shown) {
    if (shown) canvasGroup->object().SetActive(true);
    co_await Fade(canvasGroup, shown ? 0 : 1, shown ? 1 : 0, fadeDuration);
    if (!shown) canvasGroup->object().SetActive(false);
}

}  // namespace rubble::tower_defence
