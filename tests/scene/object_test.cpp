/*
 * Checks copying of objects, lookup of components and the arithmetic of poses. The small
 * components below give Copy the kinds of fields it has to treat differently, and share an
 * interface by which lookups can find them. The copy tests build a template, copy it and use the
 * copy, then look at which side changed. The pose tests compare with a small tolerance, because
 * rotations are rounded.
 */
#include <gtest/gtest.h>

#include "engine/scene/container.h"
#include "engine/scene/event.h"
#include "engine/scene/scenes.h"
#include "support/test_game.h"

namespace rubble {
namespace {

// Not a component itself, so a Ref to it or a lookup by it has to find the component behind the
// interface.
class Counter {
public:
    virtual ~Counter() = default;
    virtual void Count(int amount) = 0;
};

class Tally : public Component, public Counter {
public:
    void Count(int amount) override { total += amount; }
    void OnInject(Container& container) override { total = container.Resolve<int>(); }
    // Keeps what total was at this moment: 42 if injection came first, 0 if it came later.
    void OnCreate() override { totalAtCreation = total; }

    int total = 0;
    int totalAtCreation = 0;
};

/// A second class behind the same interface, met only after the interface has been looked up.
class Abacus : public Component, public Counter {
public:
    void Count(int) override {}
};

class Wiring : public Component {
public:
    std::vector<Ref<Object>> objects;
    Ref<Counter> counter;
    Event<> onPress;
    // Copy does not carry this value over: the copy's voice is 0 although the original's is 7.
    Native<int> voice;
};

TEST(Copy, InnerReferencesAndBindingsFollowTheCopy) {
    TestGame game;
    Object& outside = game.Create("Outside");
    Object& original = game.scenes().active().AddTemplate("Machine");
    Wiring& wiring = original.Add<Wiring>();
    Tally& tally = original.AddChild("Part").Add<Tally>();
    // One reference inside the copied tree and one outside. The first must turn to the copy's own
    // part, the second must stay as it is.
    wiring.objects = {tally.object(), outside};
    wiring.counter = tally;
    wiring.onPress.Add(tally, &Tally::Count, 10);
    wiring.voice = 7;

    Object& copy = original.Copy({1, 2, 3});
    const auto copied = copy.Get<Wiring>();
    // Raising adds the bound 10 and the direct call adds 1, both to the copy's tally, which makes
    // 11. The original's stays at 0.
    copied->onPress.Raise();
    copied->counter->Count(1);

    EXPECT_EQ(copy.name(), "Machine(Clone)");
    // A template is inactive, yet its copy comes out active.
    EXPECT_TRUE(copy.active() && !original.active());
    EXPECT_EQ(copied->objects, (std::vector<Ref<Object>>{copy.child(0), outside}));
    EXPECT_EQ(copy.GetInChildren<Tally>()->total, 11);
    EXPECT_EQ(tally.total, 0);
    EXPECT_EQ(*copied->voice, 0);
}

TEST(Copy, InjectionComesBeforeCreation) {
    TestGame game;
    game.services().Bind<int>(42);
    Object& original = game.scenes().active().AddTemplate("Thing");
    original.Add<Tally>();
    EXPECT_EQ(game.services().Instantiate(original, {}).Get<Tally>()->totalAtCreation, 42);
}

TEST(Lookup, FindsInterfacesOldestFirstAndSkipsTheInactive) {
    TestGame game;
    Tally& hidden = game.Create("Hidden").SetActive(false).Add<Tally>();
    Tally& first = game.Create("First").Add<Tally>();
    Tally& second = game.Create("Second").Add<Tally>();
    // Search::Everything takes in the inactive as well, so the oldest, hidden one is found.
    EXPECT_EQ(game.Find<Counter>(Search::Everything), hidden);
    hidden.RemoveNow();
    EXPECT_EQ(game.FindAll<Counter>(), (std::vector<Ref<Counter>>{first, second}));
    first.object().SetActive(false);
    // Counter is the second base of Tally, so the pointer is converted before the two are
    // compared.
    EXPECT_EQ(game.Find<Counter>().get(), static_cast<Counter*>(&second));

    // What a lookup learns of the classes it has seen must not hide one that comes later.
    Abacus& later = game.Create("Later").Add<Abacus>();
    EXPECT_EQ(game.FindAll<Counter>(), (std::vector<Ref<Counter>>{second, later}));
    // Abacus shares the interface but is no Tally, so it must not turn up here.
    EXPECT_EQ(game.FindAll<Tally>(), (std::vector<Ref<Tally>>{second}));
}

TEST(Pose, SurvivesReparentingUnderTurnsAndScales) {
    TestGame game;
    Object& parent = game.Create("Parent", {5, 0, 0}).SetEulerAngles({0, 90, 0}).SetLocalScale({2, 3, 4});
    Object& child = game.Create("Child", {1, 2, 3}).SetLocalScale({1, 2, 5});
    // The child keeps its place, size and direction in the world, so its local values must make up
    // for the parent's. The quarter turn lays the parent's z axis along the world's x, which mixes
    // the parent's unequal scales into different axes of the child.
    child.SetParent(parent);
    EXPECT_LT(Distance(child.position(), {1, 2, 3}), 1e-4f);
    EXPECT_LT(Distance(child.worldScale(), {1, 2, 5}), 1e-4f);
    EXPECT_LT(Angle(child.rotation(), Quat()), 1e-3f);
    // Only the parent moves, and the child's height goes from 2 to 3, which shows that it is
    // really attached.
    parent.Move({0, 1, 0});
    EXPECT_LT(Distance(child.position(), {1, 3, 3}), 1e-4f);
}

TEST(Pose, RotationsFollowTheLeftHandedConventions) {
    // The new y is the old z, 3, and the new z is the old y negated, -2.
    EXPECT_LT(Distance(Euler(-90, 0, 0) * Vec3(1, 2, 3), {1, 3, -2}), 1e-5f);
    EXPECT_LT(Distance(Euler(0, 90, 0) * kForward, kRight), 1e-5f);
    // At an x of 90 the turns about y and z share one axis and many pairs mean the same rotation,
    // so the split must come back as 40 and 0. The 271 shows that angles return between 0 and 360,
    // not as -89.
    for (const Vec3 angles : {Vec3(10, 200, 30), Vec3(271, 5, 350), Vec3(90, 40, 0), Vec3(0, 0, 0)}) {
        EXPECT_LT(Distance(EulerAngles(Euler(angles)), angles), 0.01f);
    }
    EXPECT_LT(Angle(LookRotation(kUp), Euler(-90, 0, 0)), 1e-3f);
    // A zero vector has no direction, and the answer is no rotation at all.
    EXPECT_EQ(LookRotation({}), Quat());
}

}  // namespace
}  // namespace rubble
