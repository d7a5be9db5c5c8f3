// The spawn menu, or "box": pages of entries that hand the gravity gun its template, and the badges and the shine
// that draw the player to it.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace rubble {

class Animator;
class GravityGun;
class MobsController;

/// Turns the menu's pages and keeps one entry and one category lit.
class ObjectsContainerScript : public Component {
public:
    using List = std::vector<Ref<Object>>;

    /// The pages.
    List scrolls;
    /// Each has an `ObjButtonActivationScript`.
    List allObjButtons;
    List categoryButtons;
    Ref<GravityGun> _gravity_gun;
    /// Shown when the menu first opens, if the index is 1.
    Ref<Object> _nextbots_scroll;
    int _index_of_next_page_after_nextbots = 0;

    void TurnOnExactPage(int page);
    /// Takes out the gravity gun and loads it with `original`.
    void SetObjectForSpawn(Ref<Object> original);
    /// Lights that entry alone; none puts them all out.
    void TurnOnHighlight(Ref<Object> button);
    void HighlightCategoryButton(Ref<Object> button);
    /// Counts an opening under the preference `name`.
    void BuildModeOpened(const std::string& name);

private:
    void OnStart() override;
    void CountOpening(const Object& page);
};

/// The preference under which the openings of a page are counted.
class BoxPageName : public Component {
public:
    std::string page_name = "NextBotsPage";

    const std::string& ReturnPageName() const { return page_name; }
};

/// An entry's frame, and the badge that a new one wears until it is first chosen.
class ObjButtonActivationScript : public Component {
public:
    Ref<Object> _highlightFrame;
    /// Only a new entry needs one.
    Ref<Object> notification_icon;
    bool isNew = false;

    void TurnHighLightFrameOn();
    void TurnHighLightFrameOff() { _highlightFrame->SetActive(false); }

private:
    void OnStart() override;
    bool wearsBadge() const;
};

/// Shows a category's badge while its page has a new entry that is on show and was never chosen.
class NotificationControllerForCategoryButton : public Component {
public:
    std::vector<Ref<Object>> buttons;
    bool isNotificationOn = false;
    Ref<Object> notification_icon;
    Ref<Object> buttons_parent_obj;

private:
    void OnStart() override;
    void OnFrame() override;
};

/// Shows the box button's badge while the preference under some new entry's bare name is not 1.
class BoxButtonNotificationIconManager : public Component {
public:
    /// Carries the `ObjectsContainerScript`.
    Ref<Object> object_container;
    std::vector<Ref<Object>> buttons;
    Ref<Object> notification_icon;
    bool isNotificationOn = false;

private:
    void OnStart() override;
    void OnFrame() override;
};

/// Points at the box button until it has been opened, and makes it shine while the map has no creature.
class ShineController : public Component {
public:
    Ref<MobsController> _mobs_controller;
    Ref<Object> shining;
    /// Has the flag "pulse".
    Ref<Animator> boxAnimator;
    Ref<Object> pointing_hand;

private:
    void OnFrame() override;
};

}  // namespace rubble
