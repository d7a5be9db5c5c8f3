/*
 * Builds one canvas with the start, fight, win and lose screens and ties it to the controllers in
 * both directions. Buttons call controller methods, while labels, bars and pictures that change
 * during play are stored in controller fields and mostly start empty. The screens stay in place
 * and are faded in and out by their animators, but the gallery and the question about erasing are
 * windows that are switched on and off. All of it reads the board, the fighter templates and the
 * amounts of money while building, so those have to be set up first.
 */
#include "content/kit/clips.h"
#include "content/kit/hud.h"
#include "content/kit/windows.h"
#include "content/modes/merge_fight/merge_fight.h"
#include "engine/audio/audio.h"
#include "engine/game.h"
#include "modes/merge_fight/board.h"
#include "modes/merge_fight/fighter.h"
#include "modes/merge_fight/gallery.h"
#include "modes/merge_fight/game_flow.h"
#include "modes/merge_fight/stage.h"
#include "modes/merge_fight/tutorial.h"
#include "sandbox/menus/scene_flow.h"

namespace rubble::content::merge {
namespace {

using namespace merge_fight;

// Shared by the start and the fight screen, so that the counter does not jump when one fades into
// the other.
const Anchoring kMoneyPlace = At(Anchor::TopRight, {-24, -28}, {220, 56});

/// It is unseen and lets fingers through until it gets "Show".
Object& AddFadingScreen(Object& canvas, std::string name, const char* jingle = nullptr) {
    // The values set here are the hidden state: the clip for "Hide" is empty and names none of its
    // own. Pointer blocking has to go along with the alpha, or an unseen screen would catch the
    // taps meant for the one in view.
    Object& screen = AddArea(canvas, std::move(name));
    CanvasGroup& group = screen.Add<CanvasGroup>();
    group.alpha = 0;
    group.blocksPointer = false;
    Clip shown =
        Clip(0.1f).Field("", &CanvasGroup::alpha, {{0, 1}}).Field("", &CanvasGroup::blocksPointer, {{0, true}});
    // The lambda keeps only the pointer, so `jingle` must outlive the screen, as a string literal
    // does. Without a name the screen appears in silence.
    if (jingle) shown.Call(0, [jingle](Object& self) { self.game().audio().Play(self.game().audio().Clip(jingle)); });
    screen.Add<Animator>(
        AnimatorController().HoldOn("Show", shown, {.fade = 0.2f}).HoldOn("Hide", Clip(), {.fade = 0.2f}));
    return screen;
}

// It goes on the canvas and not on one of the screens, so it does not fade with them and Escape
// has a single button to press.
void AddHomeButton(Object& screen, SceneSwitcher& switcher) {
    WithKey(Key::Escape, AddRoundButton(screen, "Home", At(Anchor::TopLeft, {24, -24}, Vec2(68)), Icon::Home))
        .onClick.Add(switcher, &SceneSwitcher::BackToMenu);
}

// The tutorial

/// Where a hand points at a shop button without hiding its price.
const Anchoring kOnPortrait = At(Anchor::Left, {16, -6}, Vec2(84));

// Returns the plate and not its label, so that a tutorial phase holds the whole hint.
Object& AddAdvice(Object& screen, std::string text) {
    Picture& plate = AddPlate(screen, "Advice", At(Anchor::Top, {0, -160}, {640, 56}), theme::kGlass);
    AddLabel(plate, "Text", std::move(text), Fill(8), {.size = 28});
    return plate.object();
}

// The hand is a child of the control and thus follows it. The default place suits the fight
// button; the shop passes another.
Object& AddHandOver(Object& control, const Anchoring& at = At(Anchor::Right, {30, -26}, Vec2(84))) {
    Object& hand = AddIcon(control, "Hand", Icon::Point, at).object();
    hand.Add<Animator>(AnimatorController().Rest(clips::Pulse({}, 0.18f, 0.7f)));
    return hand;
}

/// A hand that slides from the second girl to the first.
Object& AddMergingHand(Scene& scene, const NewGirlsLevelUpController& board) {
    // The seats are read once, so the board must have its first two places by now and they must
    // not move later. They are neighbours in the front rank, at z = 0.23 and z = -0.23.
    const Vec3 from = board._places[1]->GetPlaceSitPosition();
    Object& hint = scene.Add("MergingHand", from + Vec3(0.1f, 0.2f, -0.2f));
    AddIcon(AddWorldCanvas(hint, "Hand", {}, Vec2(96), 0.26f), "Icon", Icon::Point, Fill());
    // Measured from seat to seat, not from the hint, which is shifted to keep the hand beside the
    // girl. The clip moves the hand within the unturned hint, so the way is the same there as in
    // the world.
    const Vec3 way = board._places[0]->GetPlaceSitPosition() - from;
    hint.Add<Animator>(AnimatorController().Rest(Clip(1.4f).Move("Hand", {{0.15f, {}}, {0.75f, way}})));
    return hint;
}

// The start screen

struct ShopButton {
    // Plain references to parts that the canvas owns. The price is kept apart because
    // BuyController has to get hold of it.
    Button& button;
    Text& price;
};

ShopButton AddShopButton(Object& row, std::string name, const NewSingleCharacter& girl, Color color) {
    Button& button = AddButton(row, "Buy" + name, Sized({250, 104}), {.color = color});
    // The picture comes from the template of the lowest level, the girl that a purchase starts
    // with.
    AddPicture(button, "Girl", girl.Icon, At(Anchor::Left, {2, 12}, Vec2(108)));
    AddLabel(button, "Kind", name, At(Anchor::TopRight, {-14, -8}, {128, 36}));
    AddIcon(button, "Coin", Icon::Coin, At(Anchor::BottomRight, {-112, 20}, Vec2(34)));
    return {button, AddLabel(button, "Price", "", At(Anchor::BottomRight, {-14, 16}, {96, 42}),
                             {.size = theme::kLargeText, .align = Anchor::Left})};
}

/// Returns the button for a melee girl.
Object& AddShop(Object& screen, Object& controllers) {
    // Needs the templates of both kinds, since the first of each supplies its button's picture.
    const auto board = controllers.Get<NewGirlsLevelUpController>();
    const auto shop = controllers.Get<BuyController>();
    Object& row = AddRow(screen, "Shop", At(Anchor::BottomLeft, {24, 24}, {760, 104}), Anchor::Left);

    const ShopButton melee = AddShopButton(row, "Melee", *board->Girls[0]->Get<NewSingleCharacter>(), theme::kBlue);
    // The purchase is added before the tutorial's listener, so that the tutorial hears of the
    // click second. The ranged button does not report to the tutorial at all.
    melee.button.onClick.Add(shop, [](BuyController& self) { self.BuyGirl(); });
    melee.button.onClick.Add(controllers.Get<TutorialController>(), &TutorialController::CharacterBought);
    shop->PriceText = melee.price;

    const ShopButton ranged =
        AddShopButton(row, "Ranged", *board->GirlsRanged[0]->Get<NewSingleCharacter>(), theme::kPurple);
    ranged.button.onClick.Add(shop, &BuyController::BuyRangedGirl);
    shop->RangedPriceText = ranged.price;

    const auto money = controllers.Get<MoneyController>();
    // The amount is written into the label once, here. A later change of ExtraMoney would alter
    // what the button gives but not what it says.
    AddButton(screen, "ExtraMoney", At(Anchor::TopRight, {-24, -96}, {170, 56}),
              {fmt::format("+{}", money->ExtraMoney), Icon::Coin, theme::kYellow})
        .onClick.Add(money, &MoneyController::AddMoneyExtra);
    return melee.button.object();
}

/// Covers the button for a ranged girl, so that the first purchase lands where the next hint points.
Object& AddRangedLock(Object& screen) {
    // The place is set by hand to match the second button of the shop's row: 288 is the row's
    // margin of 24, the first button's 250 and most of the gap. Move it whenever the row or the
    // size of its buttons changes.
    Picture& cover = AddPanel(screen, "RangedLock", At(Anchor::BottomLeft, {288, 22}, {254, 116}), theme::kSlate);
    AddIcon(cover, "Padlock", Icon::Lock, Sized(Vec2(56)));
    return cover.object();
}

void AddJourneyBar(Object& screen, EnvironmentController& environments) {
    // The two ends take 64 each of the 420, which leaves 292 for a bar of 290.
    Object& journey = AddArea(screen, "Journey", At(Anchor::Top, {0, -84}, {420, 64}));
    environments.ProgressBar = AddProgress(journey, "Bar", Sized({290, 28}), theme::kYellow);
    // The picture starts empty, and the environment controller gets it to fill in.
    const auto addEnd = [&](const char* name, Anchor side) -> Picture& {
        return AddPicture(AddPlate(journey, name, At(side, {}, Vec2(64)), theme::kPaper, 32), "Icon", nullptr, Fill(5));
    };
    environments.IconLast = addEnd("Here", Anchor::Left);
    environments.IconNext = addEnd("Ahead", Anchor::Right);
}

void AddGallery(Object& screen, Object& canvas, NewGirlsLevelUpController& board) {
    // The window hangs on the canvas, so it lies outside the start screen and its fading.
    const WindowParts window = AddWindow(canvas, "GalleryWindow", {"Your fighters", {700, 640}, theme::kPurple});
    auto& gallery = window.root.SetActive(false).Add<UI::UnlockedGirlsList>();
    gallery.girlsLevelUpController = board;
    Object& grid = AddGrid(window.body, "Pictures", Fill({.bottom = 40}), Vec2(144), 3);
    // One picture for each entry of a page, added in the order in which the grid shows them.
    for (int slot = 0; slot < gallery.PAGE_SIZE; ++slot) {
        gallery.girlImages.emplace_back(
            AddPicture(AddPlate(grid, "Slot", Sized({}), theme::kWell), "Girl", nullptr, Fill(4)));
    }
    Object& dots = AddRow(window.body, "Dots", Band(Anchor::Bottom, 32));
    gallery.progressDots = {AddButton(dots, "Dot", Sized(Vec2(28)), {.color = theme::kYellow, .round = true})};
    gallery.buttonBack = AddRoundButton(window.body, "Back", At(Anchor::Left, {0, 20}, Vec2(72)), Icon::ChevronLeft);
    gallery.buttonNext = AddRoundButton(window.body, "Next", At(Anchor::Right, {0, 20}, Vec2(72)), Icon::ChevronRight);

    Button& open =
        AddRoundButton(screen, "Gallery", At(Anchor::TopLeft, {104, -24}, Vec2(68)), Icon::People, theme::kPurple);
    // The window is switched on before the gallery is told to open, so that the gallery is already
    // active when it fills its pictures.
    open.onClick.Add(window.root, &Object::SetActive, true);
    open.onClick.Add(gallery, &UI::UnlockedGirlsList::Open);
}

void AddWipe(Object& screen, Object& canvas, MainGameController& main) {
    const QuestionParts question = AddQuestion(
        canvas, "WipeQuestion",
        {.title = "Erase all progress?",
         .text = "This erases the progress and settings of the whole game, not only of this mode. Saved maps stay.",
         .yes = "Erase",
         .no = "Keep",
         .dangerous = true});
    // The saves have to go before the scene restarts, or the new scene would load the old
    // progress. Nothing closes the question here, as the restart does away with it.
    question.yes.onClick.Add(main, &MainGameController::CleanSaves);
    question.yes.onClick.Add(main, &MainGameController::RestartScene);
    // SetActive returns its object, so this line also hides the question at the start, besides
    // binding the button to hide it later.
    question.no.onClick.Add(question.root.SetActive(false), &Object::SetActive, false);
    AddRoundButton(screen, "Wipe", At(Anchor::TopLeft, {184, -24}, Vec2(68)), Icon::Trash, theme::kSlate)
        .onClick.Add(question.root, &Object::SetActive, true);
}

void FillStartScreen(Object& screen, Object& controllers, UIController& ui) {
    ui.LevelNumber = AddLabel(screen, "Level", "", At(Anchor::Top, {0, -18}, {400, 64}), {.size = theme::kTitleText});
    ui.MoneyAmountStart = AddCounter(screen, "Money", kMoneyPlace, Icon::Coin);
    // Built before the tutorial's hints, because the first hand is attached to this button.
    Object& buyMelee = AddShop(screen, controllers);
    Button& fight = AddButton(screen, "Fight", At(Anchor::BottomRight, {-24, 24}, {300, 104}),
                              {"FIGHT", Icon::Swords, theme::kGreen});
    WithKey(Key::Enter, fight).onClick.Add(controllers.Get<MainGameController>(), &MainGameController::StartGame);

    TutorialController& tutorial = *controllers.Get<TutorialController>();
    tutorial.FightButton = fight.object();
    // One list for each step: buying, merging and fighting. The objects are made switched on, and
    // showing them at the right time is left to the tutorial controller.
    tutorial.FirstPhaseObjects = {AddAdvice(screen, "Buy a second melee fighter"), AddHandOver(buyMelee, kOnPortrait),
                                  AddRangedLock(screen)};
    tutorial.SecondPhaseObjects = {AddAdvice(screen, "Drag one onto her twin to merge them"),
                                   AddMergingHand(screen.scene(), *controllers.Get<NewGirlsLevelUpController>())};
    tutorial.ThirdPhaseObjects = {AddAdvice(screen, "Now fight! Every hit earns money"), AddHandOver(fight.object())};
}

// The other three

void FillFightScreen(Object& screen, UIController& ui) {
    ui.MoneyAmountInGame = AddCounter(screen, "Money", kMoneyPlace, Icon::Coin);
    // Each bar is 300 wide with its middle 190 from the center, so the two leave 80 between them,
    // enough for the icon of 68.
    ui.AllyHealthSlider = AddProgress(screen, "Allies", At(Anchor::Top, {-190, -38}, {300, 36}));
    ui.EnemyHealthSlider = AddProgress(screen, "Enemies", At(Anchor::Top, {190, -38}, {300, 36}), theme::kRed);
    AddIcon(screen, "Versus", Icon::Swords, At(Anchor::Top, {0, -22}, Vec2(68)));
}

/// Returns the line below the title.
Text& FillEndScreen(Object& screen, MainGameController& main, const WindowLook& look, Icon icon,
                    const ButtonLook& onward) {
    Object& body = AddWindow(screen, "Result", look).body;
    AddIcon(body, "Emblem", icon, At(Anchor::Top, {0, -4}, Vec2(130)));
    // Both end screens lead on by the same restart. "Next" and "Retry" differ only in their look,
    // and the choice of the level is not made here.
    WithKey(Key::Enter, AddButton(body, "Onward", At(Anchor::Bottom, {0, 8}, {300, 84}), onward))
        .onClick.Add(main, &MainGameController::RestartScene);
    return AddLabel(body, "Line", "", At(Anchor::Top, {0, -140}, {460, 56}), {.size = 40, .color = theme::kInk});
}

}  // namespace

void AddScreens(Scene& scene, Object& controllers, EnvironmentController& environments) {
    const Vec2 kResultSize{540, 430};
    // The controllers must already be on the object, as the results of these lookups are used at
    // once.
    MainGameController& main = *controllers.Get<MainGameController>();
    Object& canvas = AddScreen(scene, "Screens");
    UIController& ui = canvas.Add<UIController>();
    ui.StartUI = AddFadingScreen(canvas, "StartScreen");
    ui.InGameUI = AddFadingScreen(canvas, "FightScreen");
    ui.WinUI = AddFadingScreen(canvas, "WinScreen", "Win");
    ui.LoseUI = AddFadingScreen(canvas, "LoseScreen", "Lose");
    AddHomeButton(canvas, canvas.Add<SceneSwitcher>());

    FillStartScreen(*ui.StartUI, controllers, ui);
    AddJourneyBar(*ui.StartUI, environments);
    // Only after AddJourneyBar has made the bar; before that there would be nothing to share. Both
    // controllers then refer to the same one.
    ui.ProgressSlider = environments.ProgressBar;
    AddGallery(*ui.StartUI, canvas, *controllers.Get<NewGirlsLevelUpController>());
    AddWipe(*ui.StartUI, canvas, main);
    FillFightScreen(*ui.InGameUI, ui);
    // The window has no closing button, so that "Onward" is the way out. The line below the title
    // is kept for the level's number, while the defeat screen gets a fixed text at once.
    ui.WinLevelNumber = FillEndScreen(*ui.WinUI, main, {"Victory!", kResultSize, theme::kGreen, Closing::NoButton},
                                      Icon::Trophy, {"Next", Icon::Play, theme::kGreen});
    FillEndScreen(*ui.LoseUI, main, {"Defeat", kResultSize, theme::kRed, Closing::NoButton}, Icon::Skull,
                  {"Retry", Icon::Restart})
        .SetText("You keep the money");
}

}  // namespace rubble::content::merge
