/*
 * Seats girls on the board and keeps the seats in the preferences. A place reads its stored number
 * when it is created and has the controller copy the matching template onto it. New, restored and
 * merged girls all go through Seat, which leads by SitOn to TakePlace and so to a save. In a merge
 * the place has the controller put the next level in the seated girl's stead, then dismisses the
 * dragged one.
 */
#include "modes/merge_fight/board.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/anim/tweens.h"
#include "engine/core/preferences.h"
#include "engine/game.h"
#include "engine/render/sprite_renderer.h"
#include "modes/merge_fight/dragging.h"
#include "modes/merge_fight/effects.h"
#include "modes/merge_fight/fighter.h"
#include "modes/merge_fight/tags.h"
#include "modes/merge_fight/tutorial.h"

namespace rubble::merge_fight {
namespace {

// Garbled on purpose: players' preference files hold the mini game's board under these keys.
constexpr std::string_view kBoardStartedKey = "isdfwwy";
constexpr const char* kPlaceKeyPrefix = "plqwddddawcwd2y";
// Also what a place without a saved value reads. It cannot be 0, which stands for a melee girl of
// level 0.
constexpr int kEmptyPlace = -1;

constexpr float kMergePulse = 1.25f;
constexpr float kMergePulseSeconds = 0.5f;

/// She holds the place from this moment, so that a second girl of the same frame cannot take it too.
Object& Seat(const Object& original, NewSinglePlace& place, Quat rotation = Euler(0, 90, 0)) {
    Object& girl = original.Copy(place.GetPlaceSitPosition(), rotation);
    girl.Get<SingleDragableCharacter>()->SitOn(place);
    return girl;
}

void MakeSmokeFor(const Object& original, const NewSinglePlace& place) {
    ParticlesManager::Instance->MakeSmokeParticles(place.GetPlaceSitPosition(),
                                                   original.Get<NewSingleCharacter>()->SpawnColor);
}

// Leaves her place as it is. Whether that is to be freed is for the caller to decide.
void Dismiss(const SingleDragableCharacter& girl) {
    girl.Get<NewSingleCharacter>()->Withdraw();
    girl.object().Destroy();
}

}  // namespace

// Places need different names: two of the same name would read and overwrite one saved value.
std::string NewSinglePlace::key() const { return kPlaceKeyPrefix + object().name(); }

void NewSinglePlace::OnCreate() {
    SelectPlace(false);
    board_ = game().Find<NewGirlsLevelUpController>();
    const int value = game().prefs().GetInt(key(), kEmptyPlace);
    if (value >= 0) board_->PlaceGirl(*this, value);
}

// Counts only while the place is taken, which callers check for themselves: FreePlace leaves the
// last girl in girl_, and she would still be compared here.
bool NewSinglePlace::CanMerge(const SingleDragableCharacter& dragged) const {
    return girl_ && girl_->IsRanged == dragged.IsRanged && girl_->GirlLevel == dragged.GirlLevel &&
           board_->HasNextLevel(dragged);
}

void NewSinglePlace::TakePlace(SingleDragableCharacter& girl) {
    girl_ = girl;
    taken_ = true;
    SaveData();
}

void NewSinglePlace::FreePlace() {
    taken_ = false;
    SaveData();
}

void NewSinglePlace::SaveData() {
    // A ranged girl of level 3 is saved as 3 * 2 + 1 = 7, a melee one as 6. The girl is read only
    // while the place is taken.
    game().prefs().SetInt(key(), taken_ ? girl_->GirlLevel << 1 | girl_->IsRanged : kEmptyPlace);
    game().prefs().Save();
}

void NewSinglePlace::SelectPlace(bool selected) { object().GetInChildren<SpriteRenderer>()->SetEnabled(selected); }

// Ask CanMerge first: the dragged girl is dismissed even if LevelUpGirl finds no next level and
// does nothing. Her old place is freed by PlaceCharacter, not here.
void NewSinglePlace::UpgradeCharacter(SingleDragableCharacter& dragged) {
    board_->LevelUpGirl(*girl_);
    Dismiss(dragged);
}

void NewGirlsLevelUpController::OnStart() {
    if (game().prefs().GetInt(kBoardStartedKey) == 0) game().prefs().SetInt(kBoardStartedKey, 1);
}

Ref<NewSinglePlace> NewGirlsLevelUpController::FirstFreePlace() const {
    const auto free = std::ranges::find_if(_places, [](const Ref<NewSinglePlace>& place) { return !place->IsTaken(); });
    return free == _places.end() ? nullptr : *free;
}

void NewGirlsLevelUpController::AddGirl(GirlType type) {
    const Object& original = *TemplatesOf(IsRangedType(type)).at(0);
    const Ref<NewSinglePlace> place = FirstFreePlace();
    // On a full board nothing happens, not even the smoke.
    if (!place) return;
    MakeSmokeFor(original, *place);
    Seat(original, *place);
}

void NewGirlsLevelUpController::AddGirl(NewSinglePlace& place) {
    if (!place.IsTaken()) Seat(*Girls.at(0), place);
}

void NewGirlsLevelUpController::PlaceGirl(NewSinglePlace& place, int value) {
    if (value < 0) return;
    const auto& templates = TemplatesOf(value & 1);
    const int level = value >> 1;
    // Nothing is saved on this path, so the stored value stays until the place is next taken or
    // freed.
    if (level >= std::ssize(templates)) {
        return game().log().Warning("{} is left empty: there is no girl of level {}", place.object().name(), level);
    }
    Seat(*templates[level], place);
}

bool NewGirlsLevelUpController::HasNextLevel(const SingleDragableCharacter& girl) const {
    // With four templates the levels run from 0 to 3: a girl of level 2 has a next one, a girl of
    // level 3 has none.
    return girl.GirlLevel + 1 < std::ssize(TemplatesOf(girl.IsRanged));
}

void NewGirlsLevelUpController::LevelUpGirl(SingleDragableCharacter& seated) {
    if (!HasNextLevel(seated)) return;
    Get<TutorialController>()->CharacterUpgraded();
    // In a fight she may have walked off her place, and it is there that the new girl belongs.
    NewSinglePlace& place = *seated.place();
    const Object& next = *TemplatesOf(seated.IsRanged)[seated.GirlLevel + 1];
    MakeSmokeFor(next, place);
    Object& girl = Seat(next, place, seated.object().rotation());
    girl.GetInChildren<Animator>()->SetTrigger("Spin");
    game().tweens().Scale(girl, Vec3(kMergePulse), kMergePulseSeconds, {.loops = 2, .yoyo = true});
    // The place is not freed, because Seat has already given it to the new girl. Freeing it now
    // would save it as empty under her.
    Dismiss(seated);
}

std::vector<Ref<NewSingleCharacter>> NewGirlsLevelUpController::GetUnlockedGirls() const {
    // The highest level by kind, melee first; -1 means that there is no girl of that kind. With
    // melee girls up to level 1 and ranged ones up to 0, the result is melee 0, ranged 0, melee 1.
    // With no girls the loop below does not run.
    int highest[2] = {-1, -1};
    for (const Ref<Object>& object : game().FindAllWithTag(TagManager::GetTag(TagType::Character))) {
        const auto girl = object->Get<NewSingleCharacter>();
        highest[girl->IsRanged] = std::max(highest[girl->IsRanged], girl->GirlLevel);
    }
    std::vector<Ref<NewSingleCharacter>> unlocked;
    for (int level = 0; level <= std::ranges::max(highest); ++level) {
        for (const bool ranged : {false, true}) {
            if (level <= highest[ranged]) unlocked.push_back(TemplatesOf(ranged).at(level)->Get<NewSingleCharacter>());
        }
    }
    return unlocked;
}

}  // namespace rubble::merge_fight
