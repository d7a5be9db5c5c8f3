// The board on which the girls stand between battles. Every change of it is saved at once.
#pragma once

#include <string>
#include <vector>

#include "modes/merge_fight/shop.h"

namespace rubble::merge_fight {

class NewGirlsLevelUpController;
class NewSingleCharacter;
class SingleDragableCharacter;

/// A place for one girl. Its object's name is a part of its preference key.
class NewSinglePlace : public Component {
public:
    Ref<Object> CharacterPlace;

    bool IsTaken() const { return taken_; }
    Vec3 GetPlaceSitPosition() const { return CharacterPlace->position(); }
    bool CanMerge(const SingleDragableCharacter& dragged) const;

    void TakePlace(SingleDragableCharacter& girl);
    void FreePlace();
    /// Lights it up as the place that a dragged girl would land on.
    void SelectPlace(bool selected);
    /// Merges `dragged` into the girl who is seated here.
    void UpgradeCharacter(SingleDragableCharacter& dragged);

private:
    void OnCreate() override;
    std::string key() const;
    void SaveData();

    Ref<NewGirlsLevelUpController> board_;
    Ref<SingleDragableCharacter> girl_;
    bool taken_ = false;
};

/// Puts girls on the board: new ones, stored ones and merged ones.
class NewGirlsLevelUpController : public Component {
public:
    /// The templates of each kind, by level.
    std::vector<Ref<Object>> Girls, GirlsRanged;
    /// In the order they are filled.
    std::vector<Ref<NewSinglePlace>> _places;

    bool CanAddGirl() const { return static_cast<bool>(FirstFreePlace()); }
    /// A girl of the lowest level on the first free place, if there is one.
    void AddGirl(GirlType type);
    /// A melee girl of the lowest level on that place, if it is free.
    void AddGirl(NewSinglePlace& place);
    /// The girl that a stored value stands for: her level, doubled, plus 1 if she is ranged.
    void PlaceGirl(NewSinglePlace& place, int value);
    bool HasNextLevel(const SingleDragableCharacter& girl) const;
    void LevelUpGirl(SingleDragableCharacter& seated);
    /// The templates of each kind up to the highest level that is on the board now, by level.
    std::vector<Ref<NewSingleCharacter>> GetUnlockedGirls() const;

private:
    void OnStart() override;
    const std::vector<Ref<Object>>& TemplatesOf(bool ranged) const { return ranged ? GirlsRanged : Girls; }
    Ref<NewSinglePlace> FirstFreePlace() const;
};

}  // namespace rubble::merge_fight
