/*
 * Plays the merge-and-fight scene through taps and drags, and reads the outcome from the stored
 * preferences. Open writes a board, level and money there before loading the scene; Board and
 * Money read them back later. PlayBattle chains the rest: it shops and merges, fights, waits for
 * the result and works out what the battle paid.
 */
#include "support/merge_play.h"

#include <algorithm>
#include <string>

#include "engine/core/preferences.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/ui/text.h"
#include "modes/merge_fight/shop.h"

namespace rubble {
namespace {

using namespace merge_fight;

constexpr int kPlaces = 12;
constexpr std::string_view kLevelKey = "Currentlevefeedwqq";
constexpr std::string_view kWinsKey = "LevelsfefweCqq";

/// Whether a girl of that stored value has a level above her own.
bool CanGrow(const NewGirlsLevelUpController& girls, int girl) {
    // Even values are in Girls and odd ones in GirlsRanged, with the level in value / 2. Value 5
    // is ranged at index 2, so it can grow if GirlsRanged has at least 4 entries. Rule out kEmpty
    // first: -1 would count as ranged.
    return girl / 2 + 1 < std::ssize(girl % 2 == 0 ? girls.Girls : girls.GirlsRanged);
}

// Places count from 0 but keys from 1: place 0 has the key that ends in "Place1".
std::string PlaceKey(int place) { return fmt::format("plqwddddawcwd2yPlace{}", place + 1); }

}  // namespace

void MergePlay::Open(const std::vector<int>& board, int level, int money) {
    Preferences& prefs = game().prefs();
    for (const char* done : {"f32wsdaxcdsd", "wdsdsqqqd", "wdsddddddddsqqqd", "isFicceqq"}) prefs.SetInt(done, 1);
    // Writes all 12 places, so nothing of an earlier board remains. Values past the twelfth are
    // ignored.
    for (int place = 0; place < kPlaces; ++place)
        prefs.SetInt(PlaceKey(place), place < std::ssize(board) ? board[place] : kEmpty);
    prefs.SetInt(kLevelKey, level);
    prefs.SetInt("cascqq", money);
    Load(kScene);
    Wait(0.3f);
}

std::vector<int> MergePlay::Board() {
    std::vector<int> board;
    for (int place = 0; place < kPlaces; ++place) board.push_back(game().prefs().GetInt(PlaceKey(place), kEmpty));
    while (!board.empty() && board.back() == kEmpty) board.pop_back();
    // Gaps between girls stay in as kEmpty, so an index into the result is still a place.
    return board;
}

int MergePlay::Money() { return game().prefs().GetInt("cascqq"); }

std::vector<Ref<NewSingleCharacter>> MergePlay::Fighters(bool enemies) {
    auto fighters = game().FindAll<NewSingleCharacter>();
    std::erase_if(fighters, [&](const auto& fighter) { return fighter->IsDead() || fighter->IsEnemy != enemies; });
    return fighters;
}

Vec3 MergePlay::SeatOf(int place) {
    return game().Find<NewGirlsLevelUpController>()->_places.at(place)->GetPlaceSitPosition();
}

Vec2 MergePlay::OnScreen(Vec3 feet) {
    return Vec2(game().graphics().mainCamera()->WorldToScreenPoint(feet + kUp * 0.3f));
}

// The start point names the finger for the whole gesture, while each drag is relative to where the
// finger is now. From (100, 200) to a seat at (160, 180) it moves by (60, -20), and exchange
// stores the new position. The frame after each step lets the game notice that place.
void MergePlay::Carry(Vec3 feet, const std::vector<int>& places) {
    Vec2 finger = OnScreen(feet);
    const Target start = Point(finger);
    Press(start);
    Frames(1);
    for (const int place : places) {
        const Vec2 next = OnScreen(SeatOf(place));
        // In one leap, so that no place on the way is chosen.
        Drag(start, next - std::exchange(finger, next), 0);
        Frames(1);
    }
    Release(start);
    Frames(1);
}

void MergePlay::FinishBattle() {
    // A side without living fighters ends the wait, so both sides must already be on the field
    // when this is called.
    if (!WaitUntil([&] { return Fighters().empty() || Fighters(true).empty(); }, 120))
        throw DriveError("the fight does not end");
    Wait(2.4f);
    Tap("Onward");
    Wait(0.4f);
}

void MergePlay::BuyAndMerge() {
    const NewGirlsLevelUpController& girls = *game().Find<NewGirlsLevelUpController>();
    // Each pass taps both buy buttons and makes at most one merge, then reads the board anew,
    // because a merge outdates the copy. It stops once a pass leaves the board unchanged.
    for (std::vector<int> before; before != Board();) {
        before = Board();
        for (const char* button : {"BuyMelee", "BuyRanged"}) Tap(button);
        const std::vector<int> board = Board();
        for (auto girl = board.begin(); girl != board.end(); ++girl) {
            const auto twin = std::find(girl + 1, board.end(), *girl);
            if (*girl == kEmpty || twin == board.end() || !CanGrow(girls, *girl)) continue;
            // Carries the later twin onto the earlier. On {0, 1, 0} the girl at place 2 goes to
            // place 0, provided that value 0 can still grow.
            Carry(static_cast<int>(twin - board.begin()), {static_cast<int>(girl - board.begin())});
            break;
        }
    }
}

MergePlay::Battle MergePlay::PlayBattle() {
    Preferences& prefs = game().prefs();
    Battle battle{.level = prefs.GetInt(kLevelKey), .balance = Money()};
    const int wins = prefs.GetInt(kWinsKey);
    BuyAndMerge();
    const BuyController& shop = *game().Find<BuyController>();
    // Read after shopping, since buying may change the prices, and before the fight.
    battle.cheapest = std::min(std::stoi(shop.PriceText->text()), std::stoi(shop.RangedPriceText->text()));
    const int spent = battle.balance - Money();
    Tap("Fight");
    FinishBattle();
    battle.won = prefs.GetInt(kWinsKey) > wins;
    // Leaves out what the shop took. With 500 at first, 420 spent and 230 at the end, the pay is
    // 230 - (500 - 420) = 150.
    battle.pay = Money() - (battle.balance - spent);
    return battle;
}

}  // namespace rubble
