/*
 * Works the spawn menu as a player would and checks its tabs, entries, badges and the hints on the
 * box that opens it. Open brings up the menu and turns to a tab, while Part and Shows look pieces
 * up by name under the HUD. What is chosen ends up in the gravity gun and is put down by firing,
 * and what has been seen is kept in the preferences.
 */
#include "sandbox/menus/spawn_menu.h"

#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/core/preferences.h"
#include "engine/ui/picture.h"
#include "sandbox/player/choosing_weapon.h"
#include "support/played_sandbox.h"

namespace rubble {
namespace {

class SpawnMenu : public testing::Test {
protected:
    void Open(const std::string& tab) {
        play.Tap("Spawn");
        play.Wait(0.3f);
        play.Tap(tab);
        play.Frames(2);
    }
    Object& Part(std::string_view name) { return *play.sandbox().hud.screen.FindDescendant(name); }
    // Reads the part's own switch, so the answer does not depend on whether the menu around it is
    // open.
    bool Shows(std::string_view owner, std::string_view part) { return Part(owner).Find(part)->activeSelf(); }

    PlayedSandbox play;
};

TEST_F(SpawnMenu, APickedEntryIsPlacedByFiring) {
    Open("BuildingsTab");
    EXPECT_EQ(Part("BuildingsTab").Get<Picture>()->color.ToBytes(), (Color32{255, 143, 0}));
    EXPECT_EQ(Part("NextBotsTab").Get<Picture>()->color.ToBytes(), (Color32{149, 149, 149}));
    EXPECT_EQ(play.game().prefs().GetInt("NextBotsPage"), 1);
    EXPECT_EQ(play.game().prefs().GetInt("BuildingsPage"), 1);
    EXPECT_FALSE(Part("LighthouseEntry").activeSelf());

    play.Tap("BarnEntry");
    EXPECT_EQ(play.selector().cur_Weapon_name, weapon_names::kGravityGun);
    play.AimAt({0, 0, 30});
    play.Wait(0.3f);
    play.Fire();
    // Tapping the entry only arms the gun; the building is registered when the gun is fired.
    ASSERT_EQ(play.registry().buildings.size(), 1u);
    EXPECT_EQ(play.registry().buildings.front()->name(), "Barn(Clone)");

    Open("BuildingsTab");
    play.Tap("CastleEntryReward");
    EXPECT_TRUE(Shows("CastleEntry", "Chosen"));
    EXPECT_FALSE(Shows("CastleEntry", "CastleEntryReward"));
    // Choosing the castle must also take the mark off the barn that was chosen before.
    EXPECT_FALSE(Shows("BarnEntry", "Chosen"));
}

TEST_F(SpawnMenu, ANewEntryLosesItsBadgeForGoodButTheBoxKeepsItsOwn) {
    Open("BuildingsTab");
    EXPECT_TRUE(Shows("WindmillEntry", "New"));
    EXPECT_TRUE(Shows("BuildingsTab", "Notice"));
    play.Tap("WindmillEntry");

    // Loading the scene anew rebuilds the menu, so a badge that stays away must have been
    // remembered outside it.
    play.Load(PlayedSandbox::kSceneName);
    Open("BuildingsTab");
    EXPECT_FALSE(Shows("WindmillEntry", "New"));
    EXPECT_FALSE(Shows("BuildingsTab", "Notice"));
    EXPECT_TRUE(Shows("Spawn", "Notice"));
}

TEST_F(SpawnMenu, TheBoxIsPointedAtUntilOpenedAndThenPulsesUntilThereIsACreature) {
    const ShineController& box = *play.game().Find<ShineController>();
    EXPECT_TRUE(box.pointing_hand->activeSelf());
    EXPECT_FALSE(box.boxAnimator->GetBool("pulse"));
    // The same key opens the menu on the first press and closes it on the second.
    for (const bool open : {true, false}) {
        play.KeyDown(Key::Q);
        play.KeyUp(Key::Q);
        play.Wait(0.3f);
        EXPECT_EQ(Part("SpawnMenu").activeSelf(), open);
    }
    EXPECT_FALSE(box.pointing_hand->activeSelf());
    EXPECT_TRUE(box.boxAnimator->GetBool("pulse"));

    // Any registered creature should end the hint, so a bare object without parts of its own is
    // enough here.
    play.registry().Register(play.game().Create("Creature"), SpawnKind::Ally);
    play.Frames(1);
    EXPECT_FALSE(box.shining->activeSelf());
    EXPECT_FALSE(box.boxAnimator->GetBool("pulse"));
}

}  // namespace
}  // namespace rubble
