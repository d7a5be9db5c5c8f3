/*
 * Drives the weapon selector through its slots, lists and direct switches, and checks which weapon
 * objects, slot images and counters are switched on afterwards. The last choice of each slot lives
 * in the preferences, so the tests read or overwrite those as well as the scene. One counter text
 * is shared by several firearms, which is why its content is followed across a series of switches.
 */
#include <gtest/gtest.h>

#include "engine/core/preferences.h"
#include "engine/ui/text.h"
#include "sandbox/combat/firearms.h"
#include "sandbox/player/choosing_weapon.h"
#include "sandbox/player/player_manager.h"
#include "sandbox/services/preference_keys.h"
#include "sandbox/world/weapon.h"
#include "support/played_sandbox.h"

namespace rubble {
namespace {

/// The names of those that are switched on, run together.
std::string Shown(const std::vector<Ref<Object>>& objects) {
    // No separator is added, so a match with a single name also proves that nothing else is on,
    // and an empty result means that none is. Only an object's own switch counts, not that of its
    // parents.
    std::string names;
    for (const Ref<Object>& object : objects) {
        if (object->activeSelf()) names += object->name();
    }
    return names;
}

TEST(Selector, EachSlotRemembersItsLastChoiceAndTheGravityGunIsInNeither) {
    PlayedSandbox play;
    const ChoosingWeapon& selector = play.selector();
    play.Tap("WeaponList");
    play.Tap("tnt_button");
    EXPECT_EQ(Shown(selector.weapons), "tnt");
    play.Tap("ToolList");
    play.Tap("mine_button");
    play.Choose("GravityGun");
    EXPECT_TRUE(play.CanReach("Take"));
    EXPECT_EQ(Shown(selector.weapons_images), "tnt_image");
    EXPECT_EQ(Shown(selector.non_weapons_images), "mine_image");

    play.Tap("WeaponSlot");
    EXPECT_EQ(Shown(selector.weapons), "tnt");
    EXPECT_FALSE(play.CanReach("Take"));
    play.Tap("ToolSlot");
    EXPECT_EQ(Shown(selector.weapons), "mine");

    // A name that no weapon has puts every weapon away, yet the name of the current one stays as
    // it was.
    play.selector().Switch_Cur_Weapon("spoon");
    EXPECT_EQ(Shown(selector.weapons), "");
    EXPECT_EQ(selector.cur_Weapon_name, "mine");

    // With the choices forgotten, each slot gives its first weapon rather than none.
    play.game().prefs().DeleteAll();
    play.Tap("WeaponSlot");
    EXPECT_EQ(Shown(selector.weapons), "hammer");
    play.Tap("ToolSlot");
    EXPECT_EQ(Shown(selector.weapons), "shooting_hand");

    play.Load(PlayedSandbox::kSceneName);
    EXPECT_EQ(play.game().prefs().GetString(keys::kWeaponSlot), "hammer");
}

TEST(Selector, TheToolSlotShowsTheGravityGunLitWhileItIsInHandAndThenTheToolThatItGoesBackTo) {
    PlayedSandbox play;
    play.Tap("ToolList");
    play.Tap("mine_button");
    const Object& slot = *play.game().FindObject("ToolSlot", Search::Everything);
    const auto shows = [&](std::string_view part) { return slot.Find(part)->activeSelf(); };
    play.Frames(1);
    EXPECT_TRUE(shows("Icons") && shows("Highlight"));
    EXPECT_FALSE(shows("GravityGun_in_slot"));

    play.Tap("ToolList");
    play.Tap("GravityGun_button");
    play.Frames(1);
    EXPECT_TRUE(shows("GravityGun_in_slot") && shows("Highlight"));
    EXPECT_FALSE(shows("Icons"));

    // The gravity gun never became the slot's remembered tool, so leaving it brings back the icons
    // with the mine chosen earlier.
    play.Tap("WeaponSlot");
    play.Frames(1);
    EXPECT_TRUE(shows("Icons"));
    EXPECT_FALSE(shows("GravityGun_in_slot") || shows("Highlight"));
    EXPECT_EQ(Shown(play.selector().non_weapons_images), "mine_image");
}

TEST(Selector, TheCounterShowsTheFirearmInHandFromTheMomentItIsTaken) {
    PlayedSandbox play;
    const Text& counter = *play.sandbox().Weapon("ak").Get<ShootBehaviour>()->bullets_counter;
    ShootBehaviour& dynamite = *play.Choose("tnt").Get<ShootBehaviour>();
    dynamite.numberOfBullets = 26;
    dynamite.ShowCount();
    ShootBehaviour& rifle = *play.sandbox().Weapon("ak").Get<ShootBehaviour>();
    // The rifle's count is set without a call to ShowCount, so 17 can reach the counter only when
    // the rifle is taken in hand.
    rifle.numberOfBullets = 17;
    // The hammer has no count of its own and leaves the text alone, so 26 stays from the dynamite.
    // The second turn of the rifle shows that 17 replaces it at once, with no frame played in
    // between.
    for (const auto& [weapon, shown] : {std::pair{"ak", "17"}, {"tnt", "26"}, {"hammer", "26"}, {"ak", "17"}}) {
        play.selector().Switch_Cur_Weapon(weapon);
        EXPECT_EQ(counter.text(), shown) << weapon;
    }
}

TEST(Selector, AnEmptyFirearmGivesWayToExactlyOneWeapon) {
    PlayedSandbox play;
    play.AimAt({0, 100, 100});
    play.Choose("ak").Get<ShootBehaviour>()->numberOfBullets = 1;
    play.Fire(0.5f);
    EXPECT_EQ(Shown(play.selector().weapons), "hammer");

    play.playerManager().FacedBonus("ak");
    EXPECT_EQ(play.sandbox().controls.weaponCounter->text(), "30");
    play.Press("Fire");
    // Fire is still held when the count drops to zero, so giving way to another weapon and the
    // choice of the mine meet. Only the mine may be left on, and the hitting must have ended.
    play.selector().cur_Weapon->Get<ShootBehaviour>()->numberOfBullets = 0;
    play.Choose("mine");
    EXPECT_EQ(Shown(play.selector().weapons), "mine");
    EXPECT_FALSE(play.selector().isHitting);
}

TEST(Selector, OnlyAttacksWakeTheWorld) {
    PlayedSandbox play;
    play.AimAt({0, 100, 100});
    // A world without creatures falls asleep by itself.
    play.registry().Register(play.game().Create("Sleeper"), SpawnKind::Ally);
    const std::pair<const char*, bool> cases[] = {{"GravityGun", false}, {"rocketBooster", false}, {"syringe", false},
                                                  {"hammer", true},      {"boxing_gloves", true},  {"ak", true},
                                                  {"stinger", true}};
    for (const auto& [weapon, wakes] : cases) {
        // Each weapon starts with the world asleep; otherwise the hammer would leave it awake and
        // the rows after it would pass without doing anything.
        play.registry().StopAllMobs();
        play.Choose(weapon);
        play.Fire();
        EXPECT_EQ(play.registry().isSmthActive, wakes) << weapon;
    }
}

TEST(Selector, EachWeaponOfTheRigIsOneWeaponThatKeepsItsSlotAndShowsTheCountersOfItsKind) {
    // Under a counter: 's' it shows, 'h' it hides, 'k' it stays as it was.
    struct Case {
        std::string_view name;
        WeaponSlot slot;
        // The first letter is for the weapon counter and the second for the tool counter: "sk"
        // shows the first and leaves the second alone.
        const char* weaponAndToolCounter;
    };
    const Case cases[] = {
        {"hammer", WeaponSlot::Weapon, "hh"},
        {"ak", WeaponSlot::Weapon, "sk"},
        {"tnt", WeaponSlot::Weapon, "sk"},
        {"shooting_hand", WeaponSlot::Tool, "kh"},
        {"stinger", WeaponSlot::Tool, "hs"},
        {"mine", WeaponSlot::Tool, "kh"},
        {"boxing_gloves", WeaponSlot::Tool, "kk"},
        {"drill", WeaponSlot::Tool, "kk"},
        {"nanites", WeaponSlot::Tool, "kh"},
        {"GravityGun", WeaponSlot::None, "kh"},
        {"portal_gun", WeaponSlot::Tool, "hh"},
        {"rocketBooster", WeaponSlot::Tool, "hh"},
        {"balloon_gun", WeaponSlot::Tool, "hh"},
        {"syringe", WeaponSlot::Tool, "hh"},
        {"laser", WeaponSlot::Tool, "hh"},
        {"builder_mode_weapon", WeaponSlot::None, "kk"},
        {"car_builder_mode_weapon", WeaponSlot::None, "kk"},
    };
    PlayedSandbox play;
    ChoosingWeapon& selector = play.selector();
    // The table has to cover the whole rig, so a weapon added there needs a row here. The order is
    // free, because each row is looked up by name.
    ASSERT_EQ(selector.weapons.size(), std::size(cases));
    Object& weaponCounter = *selector.bullets_counter_textObj;
    Object& toolCounter = *selector.nonweapon_bullets_counter_textObj;
    const auto expected = [](char effect, bool before) { return effect == 'k' ? before : effect == 's'; };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const auto weapon = std::ranges::find(selector.weapons, each.name, &Object::name);
        ASSERT_NE(weapon, selector.weapons.end());
        EXPECT_EQ((*weapon)->GetAll<Weapon>().size(), 1);
        // One starting state cannot tell the effects apart: from shown, 's' and 'k' both end
        // shown, and from hidden, 'h' and 'k' both end hidden. Running both separates all three.
        for (const bool before : {true, false}) {
            // The marker is no weapon's name, so a slot that still holds it was not written. A
            // weapon of slot None must leave both markers in place.
            play.game().prefs().SetString(keys::kWeaponSlot, "before");
            play.game().prefs().SetString(keys::kToolSlot, "before");
            weaponCounter.SetActive(before);
            toolCounter.SetActive(before);
            selector.Switch_Cur_Weapon(each.name);
            EXPECT_EQ(weaponCounter.activeSelf(), expected(each.weaponAndToolCounter[0], before));
            EXPECT_EQ(toolCounter.activeSelf(), expected(each.weaponAndToolCounter[1], before));
            const bool inWeaponSlot = each.slot == WeaponSlot::Weapon, inToolSlot = each.slot == WeaponSlot::Tool;
            EXPECT_EQ(play.game().prefs().GetString(keys::kWeaponSlot), inWeaponSlot ? each.name : "before");
            EXPECT_EQ(play.game().prefs().GetString(keys::kToolSlot), inToolSlot ? each.name : "before");
        }
    }
}

}  // namespace
}  // namespace rubble
