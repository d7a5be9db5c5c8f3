#include "support/merge_play.h"

#include "engine/core/preferences.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"

namespace rubble {
namespace {

using namespace merge_fight;

constexpr int kPlaces = 12;

std::string PlaceKey(int place) { return fmt::format("plqwddddawcwd2yPlace{}", place + 1); }

}  // namespace

void MergePlay::Open(const std::vector<int>& board, int level, int money) {
    Preferences& prefs = game().prefs();
    for (const char* done : {"f32wsdaxcdsd", "wdsdsqqqd", "wdsddddddddsqqqd", "isFicceqq"}) prefs.SetInt(done, 1);
    for (int place = 0; place < kPlaces; ++place)
        prefs.SetInt(PlaceKey(place), place < std::ssize(board) ? board[place] : kEmpty);
    prefs.SetInt("Currentlevefeedwqq", level);
    prefs.SetInt("cascqq", money);
    Load(kScene);
    Wait(0.3f);
}

std::vector<int> MergePlay::Board() {
    std::vector<int> board;
    for (int place = 0; place < kPlaces; ++place) board.push_back(game().prefs().GetInt(PlaceKey(place), kEmpty));
    while (!board.empty() && board.back() == kEmpty) board.pop_back();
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
    if (!WaitUntil([&] { return Fighters().empty() || Fighters(true).empty(); }, 120))
        throw DriveError("the fight does not end");
    Wait(2.4f);
    Tap("Onward");
    Wait(0.4f);
}

}  // namespace rubble
