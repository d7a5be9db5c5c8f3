/*
 * Checks when components get their callbacks, what happens when things are destroyed in the middle
 * of them, and how scenes replace each other. Probes pass the name of each callback to a function
 * of the test, which records it or acts on it, while the test steps the game by frames. Ref
 * handles kept outside show whether an object is still there. Destroy and scene loads take effect
 * as frames run, so a test has to step the game before it looks at the outcome.
 */
#include <gmock/gmock.h>

#include <vector>

#include "engine/scene/event.h"
#include "engine/scene/scenes.h"
#include "probe.h"
#include "support/growth.h"
#include "support/test_game.h"

namespace rubble {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// A component that steps after the ordinary ones.
class SteppedLate : public Component {
public:
    static constexpr int kOrder = 10;

private:
    // Empty, so that the growth test measures the engine's handling of the component and not work
    // done in the step.
    void OnFrame() override {}
};

/// A map of `count` objects comes and goes: half of them of a late order, which step after the other half, made after
/// them; each of that half listens to one event from its enabling to its end, and all go oldest first, as a saved map
/// is replaced by another.
void MapComesAndGoes(int count) {
    TestGame game;
    Event<> event;
    // By the time the map goes, the event has count / 2 listeners, and each is removed separately.
    // A removal that searched them all would make the total grow with the square of the count.
    const auto listen = [&event](Probe& probe, std::string_view callback) {
        if (callback == "enable") event.Add(probe, [](Probe&) {});
        if (callback == "destroy") event.Remove(probe);
    };
    std::vector<Object*> made;
    for (int i = 0; i < count / 2; ++i) made.push_back(&game.Create("Late").Add<SteppedLate>().object());
    game.Frames(1);
    for (int i = 0; i < count / 2; ++i) made.push_back(&game.Create("Listener").Add<Probe>(listen).object());
    game.Frames(1);
    for (Object* object : made) object->Destroy();
    // Carries out the destructions while the event still stands. It is declared after the game and
    // so goes before it, and each listener's last callback uses it.
    game.Frames(1);
}

TEST(Lifetime, AMapOfObjectsComesAndGoesInTimeThatGrowsWithIt) {
    // The code before took 17 to 25 times as long for 16,000 objects as for 4000.
    constexpr int kCount = 10'000;
    // Scale 1 means 5000 late objects and 5000 listeners.
    EXPECT_TRUE(GrowsLinearly([](int scale) { MapComesAndGoes(kCount * scale); }));
}

TEST(Lifetime, CallbacksComeInOrderAndWaitForActivation) {
    std::vector<std::string> calls;
    TestGame game;
    Object& parent = game.Create("Parent").SetActive(false);
    parent.AddChild("Child").Add<Probe>([&](Probe&, std::string_view callback) { calls.emplace_back(callback); });
    game.Frames(1);
    // Under an inactive parent not even create has come.
    EXPECT_TRUE(calls.empty());

    parent.SetActive(true);
    game.Frames(1);
    // Destroy lets the object live through one more frame: the second fixed, frame and late in the
    // list come after this call, followed by disable and destroy. The other frame stepped below
    // must add nothing.
    parent.Destroy();
    game.Frames(2);
    EXPECT_THAT(calls, ElementsAre("create", "enable", "start", "fixed", "frame", "late", "fixed", "frame", "late",
                                   "disable", "destroy"));
}

// The second wait keeps the routine unfinished after its callback, so a deed done there meets a
// routine that would still go on.
Routine TellLater(Probe& probe) {
    co_await NextFrame();
    probe.Tell("routine");
    co_await NextFrame();
}

// Six deeds in each of ten callbacks make 60 cases, each with a game of its own. Whatever the
// deed, the probe must go exactly once.
TEST(Lifetime, AnythingCanBeDestroyedFromAnyCallback) {
    const std::function<void(Probe&)> deeds[] = {
        [](Probe& probe) { probe.Remove(); },
        [](Probe& probe) { probe.RemoveNow(); },
        [](Probe& probe) { probe.object().Destroy(); },
        [](Probe& probe) { probe.object().DestroyNow(); },
        [](Probe& probe) { probe.object().root().DestroyNow(); },
        [](Probe& probe) { probe.game().scenes().Load("Other"); },
    };
    for (const auto& deed : deeds) {
        for (const std::string_view when :
             {"create", "enable", "start", "fixed", "frame", "late", "routine", "call", "disable", "destroy"}) {
            SCOPED_TRACE(testing::Message() << "deed " << &deed - deeds << " in " << when);
            std::map<std::string_view, int> counts;
            TestGame game;
            game.scenes().Register("Other", [](Scene&) {});
            // Inactive, so that no callback comes from within Add, before the handle to the probe
            // has been set.
            Object& parent = game.Create("Parent").SetActive(false);
            const Ref probe = parent.AddChild("Child").Add<Probe>([&](Probe& self, std::string_view callback) {
                // Counts every call but does the deed only on the first, so a deed that sets off
                // the same callback again cannot recurse.
                if (++counts[callback] == 1 && callback == when) deed(self);
                if (callback != "start") return;
                // A deed done in start comes before these lines, so a component that is already
                // going must still bear being given a routine and a delayed call.
                self.Run(TellLater(self));
                self.After(0, [&self] { self.Tell("call"); });
            });
            parent.SetActive(true);
            game.Frames(4);
            // Nothing has ended the probe so far if its deed waits for disable or destroy, so its
            // end is brought about here.
            if (probe && (when == "disable" || when == "destroy")) probe->object().Destroy();
            game.Frames(2);

            EXPECT_FALSE(probe);
            EXPECT_EQ(counts["destroy"], 1);
            // Holds at 0 and 0 as well, for a probe that went before it was enabled.
            EXPECT_EQ(counts["enable"], counts["disable"]);
        }
    }
}

TEST(Lifetime, ChildrenTakenOutInTimeAreSpared) {
    TestGame game;
    Object& parent = game.Create("Parent");
    const Ref spared = parent.AddChild("Spared");
    const Ref lost = parent.AddChild("Lost");
    parent.Destroy();
    // The parent's end is only pending here. Leaving it before the next frame is what saves this
    // child.
    spared->SetParent(nullptr);
    game.Frames(1);
    EXPECT_TRUE(spared);
    EXPECT_FALSE(lost);
}

TEST(Lifetime, FollowingADeadHandleIsLoggedAndTheGameGoesOn) {
    int frames = 0;
    TestGame game;
    const Ref gone = game.Create("Gone");
    gone->DestroyNow();
    // The new object may take the place of the one that is gone, and the old handle must not lead
    // to it.
    game.Create("Reuses the slot");
    game.Create("Careless").Add<Probe>([&](Probe&, std::string_view callback) {
        if (callback == "start") gone->Destroy();
        frames += callback == "frame";
    });
    game.Frames(2);
    EXPECT_THAT(game.TakeErrors(), ElementsAre(HasSubstr("Probe on Careless: followed an empty Ref<Object>")));
    // The failure in start costs the component neither of its two frames.
    EXPECT_EQ(frames, 2);
}

TEST(Scenes, LoadsKeepTheirOrderAndSpareSurvivors) {
    TestGame game;
    for (const char* name : {"Level", "Overlay"}) {
        game.scenes().Register(name, [name](Scene& scene) { scene.Add(name); });
    }
    const Ref old = game.Create("Old");
    const Ref survivor = game.Create("Survivor");
    survivor->KeepAcrossScenes();
    // A name that was never registered is refused, and the loads below go on as if it had not been
    // asked for.
    EXPECT_FALSE(game.scenes().Load("Missing"));

    const auto level = game.scenes().LoadAsync("Level");
    const auto overlay = game.scenes().LoadAsync("Overlay", LoadMode::Additive);
    // Holds Level back once it is ready. Overlay was asked for later and must wait behind it, and
    // Old stays until Level takes over.
    level->allowActivation = false;
    game.Play(1);
    EXPECT_EQ(level->progress, SceneLoad::kReady);
    EXPECT_TRUE(old && !overlay->done);

    level->allowActivation = true;
    game.Frames(1);
    EXPECT_TRUE(!old && survivor && game.FindObject("Level") && game.FindObject("Overlay"));
    // The additive load leaves Level as the active scene, although it finished last.
    EXPECT_EQ(game.scenes().active().name(), "Level");
}

TEST(Scenes, AllObjectsAreStillThereWhenASceneSaysFarewell) {
    int seen = 0;
    TestGame game;
    game.scenes().Register("Other", [](Scene&) {});
    const Ref a = game.Create("A");
    const Ref b = game.Create("B");
    for (const auto& object : {a, b}) {
        // Adds 1 only if both objects still exist when one of them is told of its end. Were A gone
        // before B is told, the sum would stop at 1.
        object->Add<Probe>([&](Probe&, std::string_view callback) { seen += callback == "destroy" && a && b; });
    }
    game.scenes().Load("Other");
    game.Frames(1);
    EXPECT_EQ(seen, 2);
}

}  // namespace
}  // namespace rubble
