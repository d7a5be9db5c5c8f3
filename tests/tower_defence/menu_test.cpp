/*
 * Checks the tower defence menu, from the map cards, camera and buying video to the deck window
 * and the toolbar it fills. Tests prepare preferences or config files first and open the menu
 * afterwards, because opening it is what brings the new values in. Deck results are read from the
 * JSON file on disk and not from the window, so a change that is only displayed does not pass.
 * Relaunching the game in between shows what survives a restart.
 */
#include "modes/tower_defence/menu.h"

#include <array>
#include <climits>

#include "defence_test.h"
#include "engine/core/files.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/ui/scroll_list.h"
#include "engine/ui/ui.h"
#include "engine/ui/widget.h"
#include "modes/tower_defence/deck.h"
#include "modes/tower_defence/tutorial.h"
#include "sandbox/services/preference_keys.h"

namespace rubble::tower_defence {
namespace {

using enum Heroes;
using Deck = std::vector<Heroes>;

// Returns a new path on each call, so a caller may append to it without harm.
std::filesystem::path DeckFile(DefenceGame& play) {
    return play.game().dataFolder() / SaverCurrentCardsToJson::kFileName;
}

// Reads the file anew on each call. Position in the result is position in the deck: element 0
// belongs to the cell that the controls call Cell1.
Deck StoredDeck(DefenceGame& play) {
    const ChoosedCardsListItem stored = Require(ReadJsonFile<ChoosedCardsListItem>(DeckFile(play)));
    Deck deck;
    for (const HeroCard& card : stored.itemList) deck.push_back(card._hero_type);
    return deck;
}

void OpenDeckWindow(DefenceGame& play) {
    play.OpenMenu();
    play.Tap("Deck");
    play.Wait(0.5f);
}

// Cells count from 0 here but from 1 in control names, so the card under "Cell1" lies in cell 0.
// The drag wants an offset, hence the subtraction of the starting point. The extra frame lets the
// drop be handled before the caller reads the file.
void Carry(DefenceGame& play, const std::string& card, int cell) {
    const Widget& target = *play.game().Find<CellsWindowManager>()->hero_cells[cell]->Get<Widget>();
    const Vec2 from = play.game().ui().FindControl(card).value().point;
    play.Drag(Driver::Point(from), target.LocalToScreen({}).value() - from, 0.2f);
    play.Frames(1);
}

TEST(DefenceMenu, TheCardsShowTheProgressAndGlideBackToTheCurrentOne) {
    DefenceGame play;
    // More than fit beside the buttons.
    GameLocationsConfig locations = *ReadConfig<GameLocationsConfig>(play.game(), "locations");
    // The two extra locations bring the three existing ones to five, each with a single level that
    // follows the last index in use.
    for (const int level : {9, 10}) locations.LocationObj.push_back({"locations/frost_pass", {level}, "Frost Pass"});
    play.Author("locations", locations);
    play.game().prefs().SetInt(ChoosedLevelSettings::kKey, 4);
    play.OpenMenu();
    const auto cards = play.game().FindAll<MapCardManager>();
    ASSERT_EQ(cards.size(), 5u);
    for (const Ref<MapCardManager>& card : cards) {
        const int index = card->location_index;
        // Level index 4 means four levels done: all three of the first location and one of the
        // second. The cards are told apart by their own index, so the order in which they are
        // found does not matter.
        EXPECT_EQ(card->map_progress_text->text(), (std::array{"3/3", "1/3", "0/3", "0/1", "0/1"}[index]));
        EXPECT_EQ(card->lock_panel->active(), index >= 2);
        EXPECT_EQ(card->frame_of_choose->active(), index == 1);
    }

    const ScrollToCurrentMapScript& scroller = *play.game().Find<ScrollToCurrentMapScript>();
    EXPECT_GT(scroller.targetPosition, 0);
    play.Drag("Maps", {120, 0}, 0.3f);
    // Dragging to the right scrolls back towards the start. The list must really leave its target
    // by more than 0.2, or the return checked below would prove nothing.
    EXPECT_LT(scroller.scrollRect->normalizedPosition(), scroller.targetPosition - 0.2f);
    play.Wait(5);
    EXPECT_NEAR(scroller.scrollRect->normalizedPosition(), scroller.targetPosition, 0.001f);
}

TEST(DefenceMenu, EveryLocationsCardShowsFrom4To3To21To9) {
    for (const IVec2 size : {IVec2(1024, 768), IVec2(1920, 1080), IVec2(2560, 1080)}) {
        DefenceGame play({.screenSize = size});
        // Index 7 lies in the third and last location, whose card would be the first to need
        // scrolling. A target of 0 therefore means that the whole row fits at this width.
        play.game().prefs().SetInt(ChoosedLevelSettings::kKey, 7);
        play.OpenMenu();
        EXPECT_EQ(play.game().Find<ScrollToCurrentMapScript>()->targetPosition, 0) << size.x;
    }
}

TEST(DefenceMenu, CardsThatFitTheirListAreNotScrolled) {
    DefenceGame play;
    play.Author("locations", GameLocationsConfig{{{"locations/clover_vale", {0}, "Clover Vale"},
                                                  {"locations/amber_dunes", {1}, "Amber Dunes"}}});
    // Makes the second card the current one. A target worked out from the card's place alone,
    // without asking whether the row overflows, would not be 0.
    play.game().prefs().SetInt(ChoosedLevelSettings::kKey, 1);
    play.OpenMenu();
    EXPECT_EQ(play.game().Find<ScrollToCurrentMapScript>()->targetPosition, 0);
}

// Takes the camera's orbit from the menu and replays it in each location, one degree at a time,
// looking for solid colliders within the clearance.
TEST(DefenceMenu, TheCameraGoesRoundEveryLocationFarFromAllThatIsInIt) {
    // So far that nothing fills the view, however near the camera passes.
    constexpr float kClearance = 18;
    DefenceGame play;
    play.OpenMenu();
    const Ref<Object> pivot = play.game().FindObject("CameraPivot");
    // Centre and offset are copied as plain values before the loop, because loading a location
    // replaces the scene that holds the pivot.
    const Vec3 centre = pivot->position();
    const Vec3 offset = pivot->Find("Camera")->localPosition();
    for (const LocationObj& location : ReadConfig<GameLocationsConfig>(play.game(), "locations")->LocationObj) {
        SCOPED_TRACE(location.location_scene_name);
        play.Load(location.location_scene_name);
        for (int degrees = 0; degrees < 360; ++degrees) {
            const Vec3 camera = centre + glm::angleAxis(glm::radians(float(degrees)), kUp) * offset;
            // Triggers have no visible surface of their own, so they are left out of the search.
            auto near = play.game().physics().OverlapSphere(camera, kClearance, {.triggers = false});
            // They are not seen.
            std::erase_if(near, [](const Ref<Collider>& wall) { return wall->object().parent()->name() == "Borders"; });
            // The text after the check is put together only when it fails, so near[0] is read only
            // when there is an element.
            EXPECT_TRUE(near.empty()) << degrees << "° from the start, by " << near[0]->object().parent()->name();
        }
    }
}

TEST(DefenceMenu, TheBuyingVideoShowsOnceAt120Crystals) {
    DefenceGame play;
    play.game().prefs().SetInt(keys::kBuyVideoShown, 0);
    // The order matters, since all three steps share one game: 119 is one short, 120 shows the
    // video, and the second 120 finds that it has been shown.
    for (const auto& [crystals, shows] : {std::pair{119, false}, {120, true}, {120, false}}) {
        play.game().prefs().SetInt(CrystalManager::kKey, crystals);
        play.OpenMenu();
        EXPECT_EQ(GameplayTutorial::Instance->gameplay_how_to_spawn_video_panel->active(), shows) << crystals;
        if (shows) {
            EXPECT_EQ(GameplayTutorial::Instance->_videoPlayer->speed, 1);
        }
        // The video leaves the engine's speed alone.
        EXPECT_EQ(play.game().clock().timeScale, 1) << crystals;
        // The button can be tapped only while the window is open, so the other two rounds skip it.
        if (shows) play.Tap("GotIt");
        EXPECT_FALSE(GameplayTutorial::Instance->gameplay_how_to_spawn_video_panel->active()) << crystals;
    }
}

TEST(DefenceMenu, ALevelBelowTheFirstIsTheFirst) {
    // INT_MIN is the hardest case, as subtracting from it or negating it overflows an int.
    for (const int stored : {-5, INT_MIN}) {
        SCOPED_TRACE(stored);
        DefenceGame play;
        play.game().prefs().SetInt(ChoosedLevelSettings::kKey, stored);
        OpenDeckWindow(play);
        EXPECT_TRUE(play.game().Find<CellsWindowManager>()->hero_cells[0]->isCellAvailable);
        // The log has to name the value as it was stored, not the level that is used in its place.
        EXPECT_TRUE(play.Logged(fmt::format("\"cur_lvl_index\" holds {},", stored)));
        play.Tap("Close");
        play.Fight();
        EXPECT_TRUE(play.WaitForText("Level #1 \n Location #1", 3));
    }
}

TEST(DefenceDeck, AHeroIsPaidForOnceAndOnlyWithEnoughCrystals) {
    DefenceGame play;
    OpenDeckWindow(play);
    const int price = play.game().Find<CellsWindowManager>()->CardOf(Hero3)->price;
    // A hero that has not been bought cannot be put into the deck, so the first cell keeps Hero1.
    Carry(play, "Cards/Hero3Card", 0);
    EXPECT_EQ(StoredDeck(play)[0], Hero1);

    // One crystal short of the price: the question still appears, but Yes cannot be pressed.
    play.game().prefs().SetInt(CrystalManager::kKey, price - 1);
    play.Tap("Hero3Card/Lock/Buy");
    play.Wait(1);
    EXPECT_TRUE(play.Shows(fmt::format("buy new hero\nfor <sprite=0>{}?", price)));
    EXPECT_FALSE(play.CanReach("Yes"));
    play.Tap("No");
    play.Wait(1.1f);

    // Enough for two purchases, so that a second payment would be possible. With the exact price,
    // a double tap on Yes could not show the mistake; here it would leave 0 instead of one price.
    play.game().prefs().SetInt(CrystalManager::kKey, 2 * price);
    play.Tap("Hero3Card/Lock/Buy");
    play.Wait(1);
    play.Tap("Yes");
    play.Tap("Yes");
    EXPECT_EQ(play.crystals(), price);
    EXPECT_TRUE(play.Shows(fmt::format("<sprite=0> {}", price)));

    // The purchase has to come from storage now, as nothing in memory is left of it.
    play.Relaunch();
    OpenDeckWindow(play);
    Carry(play, "Cards/Hero3Card", 0);
    EXPECT_EQ(StoredDeck(play)[0], Hero3);
}

TEST(DefenceDeck, ADroppedCardStaysInItsCellAndIsOnTheToolbarAfterARestart) {
    DefenceGame play;
    play.game().prefs().SetInt("isHero3Bought", 1);
    play.game().prefs().SetInt(ChoosedLevelSettings::kKey, 1);
    OpenDeckWindow(play);
    // With level index 1 the third cell does not take the card. The next drag moves a card from
    // one cell to another, which also changes nothing, so the deck stays as it was.
    Carry(play, "Cards/Hero3Card", 2);
    Carry(play, "Cell1/Hero1Card(Clone)", 1);
    EXPECT_EQ(StoredDeck(play), (Deck{Hero1, Hero2, None}));

    play.game().prefs().SetInt(ChoosedLevelSettings::kKey, 2);
    OpenDeckWindow(play);
    // Traced through: the first drag gives Hero1, Hero2, Hero3. The second goes from cell to cell
    // and does nothing. The third replaces Hero2, which gives Hero1, Hero3, Hero3, so one hero may
    // fill several cells.
    Carry(play, "Cards/Hero3Card", 2);
    Carry(play, "Cell3/Hero3Card", 0);
    Carry(play, "Cards/Hero3Card", 1);
    EXPECT_EQ(StoredDeck(play), (Deck{Hero1, Hero3, Hero3}));
    EXPECT_FALSE(play.CanReach("Cell2/Hero2Card(Clone)"));

    play.Relaunch();
    OpenDeckWindow(play);
    EXPECT_FALSE(play.CanReach("Hero3Card(Clone)/Lock/Buy"));
    play.Tap("Close");
    play.Fight();
    play.Tap("Cell3/Hero3Button(Clone)");
    EXPECT_EQ(play.preview()->Hero, Hero3);
}

TEST(DefenceDeck, AnyFileGivesADeckAndADamagedOneIsKept) {
    struct Case {
        std::string text;
        Deck deck;
        bool damaged = false;
    };
    // The first two texts cannot be read as a deck and give the default one. In the third, the
    // cells without an entry take their default: Hero2 from the file, then Hero2 and None. In the
    // last, the unknown 99 becomes None and the fourth entry is dropped, as there are three cells.
    const Case cases[] = {
        {R"({"itemList": [{"_hero_t)", {Hero1, Hero2, None}, true},
        {R"({"itemList": 7})", {Hero1, Hero2, None}, true},
        {R"({"itemList": [{"_hero_type": 2}]})", {Hero2, Hero2, None}},
        {R"({"itemList": [{"_hero_type": 99}, {"_hero_type": 7}, {"_hero_type": 1}, {}]})", {None, Hero7, Hero1}},
    };
    DefenceGame play;
    const std::filesystem::path aside = DeckFile(play) += ".damaged";
    for (const auto& [text, deck, damaged] : cases) {
        SCOPED_TRACE(text);
        Require(WriteFile(DeckFile(play), text));
        // Opening the menu also has to write the repaired deck, because the next line reads it
        // from the disk.
        play.OpenMenu();
        EXPECT_EQ(StoredDeck(play), deck);
        EXPECT_EQ(std::filesystem::exists(aside), damaged);
        // For a damaged file the copy must hold the very text that was written. Otherwise there is
        // no copy to read, and the text is compared with itself.
        EXPECT_EQ(damaged ? Require(ReadFile(aside)) : text, text);
        // Cleared so that the next case does not find the copy of this one.
        Require(RemoveFile(aside));
    }
    // The deck of the last case is still stored: None, Hero7, Hero1. On the first level it must
    // not put a single hero button on the toolbar.
    play.Fight();
    EXPECT_FALSE(play.game().Find<HeroToolBarButtonManager>());
}

TEST(DefenceDeck, AFailedWriteLeavesTheOldDeck) {
    DefenceGame play;
    OpenDeckWindow(play);
    // Lets each step of a write go on except the sync, which fails for as long as this object
    // lives. It is created after the window has opened, so the writes made until then succeed.
    const FileInterference failure([](FileStep step, const auto&) { return step != FileStep::Sync; });
    Carry(play, "Cards/Hero2Card", 0);
    EXPECT_EQ(StoredDeck(play), (Deck{Hero1, Hero2, None}));
}

TEST(DefenceDeck, ToolbarCellsWithoutAnEntryStayLocked) {
    DefenceGame play;
    play.OpenMenu();
    // Removed after the menu has opened and before the fight, so the level finds no deck at all.
    Require(RemoveFile(DeckFile(play)));
    play.Fight();
    for (const auto& cell : play.game().FindAll<HeroToolBarCellManager>()) EXPECT_TRUE(cell->_lock_panel->active());
}

}  // namespace
}  // namespace rubble::tower_defence
