// The deck window: heroes are bought with crystals, and their cards dragged from a list into the cells of the deck.
#pragma once

#include <vector>

#include "engine/ui/pointer.h"
#include "modes/tower_defence/config.h"
#include "modes/tower_defence/sole.h"

namespace rubble {
class Button;
class CanvasGroup;
class Text;
}  // namespace rubble

namespace rubble::tower_defence {

class CellsWindowManager;
class SaverCurrentCardsToJson;

/// A hero's card. Dragged from the list, it leaves a copy in its place.
class DraggableHeroCardUIMenu : public Component, public DragHandler {
public:
    Ref<CellsWindowManager> _cells_window_manager;
    /// Where it goes when it is let go.
    Ref<Object> parentAfterDrag;
    Ref<CanvasGroup> canvasGroup;
    /// The list.
    Ref<Object> heroes_content;
    Heroes _hero_type = Heroes::None;
    /// Whether it may be dragged: it is owned and not in a cell.
    bool isButtonAvailable = false;
    /// In crystals.
    float price = 1500;
    Ref<Object> _lock_panel;
    Ref<Text> _price_text;

    void BuyHero();
    void HeroWasBought();
    /// Whether the store says so.
    bool isBought() const;

private:
    void Needs(References& needs) const override {
        needs("_cells_window_manager", _cells_window_manager)("canvasGroup", canvasGroup)(
            "heroes_content", heroes_content)("_lock_panel", _lock_panel)("_price_text", _price_text);
    }
    void OnStart() override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void ShowDragged(bool dragged);

    bool isDragged_ = false;
};

/// Swings a cell to invite a drop.
class HeroCellShakeManager : public Component {
public:
    /// In degrees each way.
    float swingAmount = 10;
    /// In swings a second.
    float swingSpeed = 2;

    void StartSwing();
    void StopSwing();

private:
    void OnStart() override { originalRotation = object().localRotation(); }
    void OnFixedStep() override;

    Quat originalRotation;
    float swingTime = 0;
    bool isShaking = false;
};

/// A cell of the deck. Its card stays until another is dropped on it.
class DropZoneCellManager : public Component, public DropHandler {
public:
    Ref<CellsWindowManager> _cells_window_manager;
    Ref<HeroCellShakeManager> _cell_shake_manager;
    /// Counted from 1.
    int _lvl_to_open_cell = 3;
    Heroes _hero_type = Heroes::Hero1;
    Ref<DraggableHeroCardUIMenu> current_hero_button;
    Ref<Text> _lvl_open_text;
    Ref<Object> _lock_panel;
    bool isCellAvailable = false;

    /// A closed cell keeps the hero and shows no card.
    void SetUpCell(Heroes hero);
    void StartShaking(bool shaking);

private:
    void OnCreate() override;
    void OnDrop(const PointerEvent& event) override;
    void OnLateFrame() override;
};

/// Keeps the cells and the deck file alike, from its first frame on.
class CellsWindowManager : public Component {
public:
    /// At least two.
    std::vector<Ref<DropZoneCellManager>> hero_cells;
    Ref<Object> hero_cards_content;
    Ref<SaverCurrentCardsToJson> _card_list_saver;

    void StartHeroCardDragging(bool dragging);
    void LoadCurrentChoosedCards();
    /// Writes the deck file. Misspelt on purpose: the deck's windows call it by this name.
    void RewriteChoosedCardJcon();
    /// The list's card of a hero, or none.
    Ref<DraggableHeroCardUIMenu> CardOf(Heroes hero) const;

private:
    void OnStart() override;
};

/// Fades the window in and out. It stays active, so that the deck is written without being opened.
class CellsWindowOpenerManager : public Component {
public:
    Ref<CanvasGroup> canvasGroup;
    float fadeDuration = 1;

    void TurnPanel(bool shown);
};

/// Asks before crystals are spent on a hero. Its group is on another object, which is inactive while it is hidden.
class BuyHeroPopUpManager : public Sole<BuyHeroPopUpManager> {
public:
    float fadeDuration = 1;
    Ref<Text> panel_text;
    Ref<CanvasGroup> canvasGroup;
    Ref<Button> buy_button;

    void SetUpPanel(DraggableHeroCardUIMenu& card);
    void TurnPanel(bool shown) { Run(FadePanel(shown)); }
    void OnBuyHeroClick();

private:
    Routine FadePanel(bool shown);
    bool isAffordable() const;

    Ref<DraggableHeroCardUIMenu> _cur_drag_hero_card_manager;
};

}  // namespace rubble::tower_defence
