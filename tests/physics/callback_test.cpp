/*
 * Checks which contact and trigger callbacks arrive, in what order and with what data. Listener
 * records what its object hears and can run a hook on entry, while Tally keeps a current list of
 * overlaps and a log shared by many. Tests attach these to bodies, static zones and fast bullets,
 * play some steps and compare the records with expected numbers or with a direct overlap query.
 * The last test changes the scene from inside the callbacks.
 */
#include "engine/physics/character_controller.h"
#include "physics/near.h"
#include "support/proving_ground.h"
#include "support/test_game.h"

namespace rubble {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAreArray;

struct Listener : Component {
    void OnContactEnter(const Contact& contact) override { contacts.push_back(contact); }
    // Shares one counter with the end of trigger overlaps, so a test that reads it should cause
    // just one of the two kinds.
    void OnContactExit(const Contact&) override { ++exits; }
    void OnTriggerEnter(Collider& other) override {
        entered.push_back(other.object().name());
        // Runs after the name is stored, so a hook that reads the list finds this entry in it.
        if (onEnter) onEnter(other);
    }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider&) override { ++exits; }

    std::vector<Contact> contacts;
    std::vector<std::string> entered;
    std::function<void(Collider&)> onEnter;
    int stays = 0;
    int exits = 0;
};

/// Keeps the names of what overlaps its collider, and writes each change in a log that it shares.
struct Tally : Component {
    void OnTriggerEnter(Collider& other) override {
        inside.push_back(other.object().name());
        log->push_back(object().name() + " enters " + other.object().name());
    }
    void OnTriggerExit(Collider& other) override {
        // Removes every entry of that name, so the objects a Tally meets need names of their own.
        std::erase(inside, other.object().name());
        log->push_back(object().name() + " leaves " + other.object().name());
    }

    std::vector<std::string> inside;
    std::shared_ptr<std::vector<std::string>> log;
};

Object& AddTrigger(Object& object, float radius) {
    return object.Add<SphereCollider>(radius).SetTrigger(true).object();
}

TEST(Callbacks, AContactReachesTheColliderAndItsBodyWithWhatHappened) {
    TestGame game;
    Listener& ground = AddGround(game).Add<Listener>();
    Object& crate = game.Create("Crate", {0, 2, 0});
    // The collider is on the child and the body on the parent, and both must hear of the same
    // contact.
    Listener& part = crate.AddChild("Part").Add<BoxCollider>().object().Add<Listener>();
    Listener& whole = crate.Add<Listener>();
    crate.Add<Body>().SetMass(3).SetUsesGravity(false).SetVelocity(-kUp * 10.0f);
    game.Play(1);

    ASSERT_EQ(part.contacts.size(), 1u);
    ASSERT_EQ(whole.contacts.size(), 1u);
    EXPECT_TRUE(Near(whole.contacts[0].normal, kUp, 1e-4f));
    // The crate falls at 10, so this is the velocity of the ground as seen from the crate, which
    // points up.
    EXPECT_TRUE(Near(whole.contacts[0].relativeVelocity, kUp * 10.0f, 1e-4f));
    // Stopping mass 3 at speed 10 takes an impulse of 3 * 10 = 30.
    EXPECT_TRUE(Near(whole.contacts[0].impulse, kUp * 30.0f, 2));
    EXPECT_NEAR(whole.contacts[0].point.y, 0, 1e-3f);
    // The object is the one with the body, while the collider is the child that was touched.
    EXPECT_EQ(ground.contacts.at(0).object, crate);
    EXPECT_EQ(ground.contacts[0].collider->object().name(), "Part");
    // Opposite to what the crate was told: the normal points towards whoever hears of it.
    EXPECT_TRUE(Near(ground.contacts[0].normal, -kUp, 1e-4f));

    crate.Move(kUp * 5.0f);
    game.Frames(3);
    EXPECT_EQ(whole.exits, 1);
}

TEST(Callbacks, KinematicBodiesTouchAtTheSpeedTheyAreMoved) {
    TestGame game;
    Listener& wall = AddCrate(game, {3, 0, 0}).SetKinematic(true).object().Add<Listener>();
    Body& ram = AddCrate(game, {}).SetKinematic(true);
    // The crates touch when the ram has moved by 2, after about ten steps. The rest push it into
    // the wall, which must not count as a new contact.
    for (int step = 0; step < 14; ++step) {
        ram.object().Move(kRight * 0.2f);
        game.Step(Clock::kFixedStep);
    }
    ASSERT_EQ(wall.contacts.size(), 1u);
    // 0.2 units in a step of 0.02 s is a speed of 10. It comes from the movement, as the ram's own
    // speed stays 0.
    EXPECT_TRUE(Near(wall.contacts[0].relativeVelocity, kRight * 10.0f, 0.01f));
    EXPECT_TRUE(Near(wall.contacts[0].normal, kRight, 1e-4f));
    EXPECT_EQ(ram.speed(), 0);
}

TEST(Callbacks, AStaticTriggerKeepsNoticingSleepersAndCharactersButNotScenery) {
    TestGame game;
    AddGround(game);
    Listener& zone = AddTrigger(game.Create("Zone"), 5).Add<Listener>();
    Body& crate = AddCrate(game, {0, 0.5f, 0});
    Object& walker = game.Create("Walker", {3, 2, 0}).Add<CharacterController>().object();
    game.Play(2);
    ASSERT_TRUE(crate.sleeping());
    zone.stays = 0;
    game.Play(1);
    // Two visitors in each of 50 steps make 100, so the sleeping crate is still reported.
    EXPECT_NEAR(zone.stays, 100, 2);
    // The ground lies within the radius of 5 as well, but a trigger without a body is not told of
    // scenery.
    EXPECT_THAT(zone.entered, ElementsAre("Crate", "Walker"));

    walker.Move(kRight * 20.0f);
    crate.object().Destroy();
    game.Frames(3);
    // Just the walker's leaving is reported; the destroyed crate brings no exit.
    EXPECT_EQ(zone.exits, 1);
}

TEST(Callbacks, AFastTriggerNeverMissesAThinWallAndIsAtItWhenTold) {
    for (int i = 0; i < 40; ++i) {
        TestGame game;
        const bool flownByHand = i % 2;
        // The spacing shifts the wall against the steps, so it is hit at many different points of
        // a step. At 250 a step covers 5 units, ten times the wall's thickness.
        const float face = 1 + 0.37f * i;
        AddBlock(game, {0, 0, face + 0.25f}, {10, 10, 0.5f});
        Object& bullet = AddTrigger(game.Create("Bullet"), 0.1f);
        bullet.Add<Body>()
            .SetUsesGravity(false)
            .SetKinematic(flownByHand)
            .SetSwept(true)
            .SetVelocity(kForward * 250.0f);
        Listener& listener = bullet.Add<Listener>();
        // A ball of radius 0.1 first touches with its centre 0.1 before the face, so the callback
        // must find it there and not at the end of its step.
        listener.onEnter = [&](Collider&) { EXPECT_NEAR(bullet.position().z, face, 0.11f); };
        for (int frame = 0; frame < 12; ++frame) {
            game.Frames(1);
            // 12 frames of this cover 50 units, well past the farthest wall at about 15.4, so the
            // exit has come by then too.
            if (flownByHand) bullet.Move(kForward * 250.0f * Clock::kFrameTime);
        }
        ASSERT_EQ(listener.entered.size(), 1u) << i;
        ASSERT_EQ(listener.exits, 1) << i;
    }
}

TEST(Callbacks, ABlastVolumeHearsBeforeItsProjectileEvenOfWhatItWasMadeIn) {
    TestGame game;
    AddBlock(game, {}, Vec3(1)).SetName("Wall");
    AddBlock(game, {3, 0, 0}, Vec3(1)).SetName("Bystander");
    // Starts inside the wall, so its first overlap exists from the beginning and does not come
    // from flying into something.
    Object& rocket = AddTrigger(game.Create("Rocket"), 0.2f);
    rocket.Add<Body>().SetVelocity(kForward * 100.0f);
    Object& blast = AddTrigger(rocket.AddChild("Blast"), 5);
    blast.Add<Body>().SetKinematic(true);
    const Listener& victims = blast.Add<Listener>();
    std::vector<std::string> hurt;
    // Copies the list at the moment the rocket is told. It is complete only if the blast's
    // callbacks came first.
    rocket.Add<Listener>().onEnter = [&](Collider&) { hurt = victims.entered; };
    game.Frames(3);
    EXPECT_THAT(hurt, ElementsAre("Wall", "Bystander"));
}

TEST(Callbacks, ACrowdOfTriggersInARainOfPiecesHearsOfJustWhatItOverlapsAndTheSameInEveryRun) {
    // Enough limbs and pieces that the search for neighbours and the tests for overlaps are shared among the workers.
    constexpr int kSteps = 100;
    constexpr int kStepsBetweenChecks = 10;
    const auto play = [](TestGame& game) {
        const auto log = std::make_shared<std::vector<std::string>>();
        const auto pieces = BuildFallingPieces(game, 300, 0);
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            // Shown where it was simulated, so that a query after the step sees what the step saw.
            pieces[i]->SetInterpolated(false).object().SetName("Piece " + std::to_string(i));
        }
        const auto crowd = AddTriggerCrowd(game, 40, 8, 2, {-8, 0, -5});
        std::vector<Ref<Tally>> limbs;
        for (std::size_t i = 0; i < crowd.size(); ++i) {
            for (Object* limb : crowd[i]->childList()) {
                limb->SetName("Limb " + std::to_string(i) + "." + std::to_string(limbs.size()));
                limbs.emplace_back(limb->Add<Tally>());
                limbs.back()->log = log;
            }
        }
        for (int step = 1; step <= kSteps; ++step) {
            MarchTriggerCrowd(crowd, step);
            game.Step(Clock::kFixedStep);
            if (step % kStepsBetweenChecks != 0) continue;
            for (const Ref<Tally>& limb : limbs) {
                // The query on the limb's present box is a second opinion that does not depend on
                // the callbacks.
                const Geometry box = limb->Get<BoxCollider>()->geometry();
                std::vector<std::string> overlapped;
                for (const Ref<Collider>& other :
                     game.physics().OverlapBox(box.pose.position, box.halfSize, box.pose.rotation)) {
                    // Limbs of the same walker overlap one another but are not reported to each
                    // other, so they are left out here too.
                    if (!other->object().IsWithin(*limb->object().parent()))
                        overlapped.push_back(other->object().name());
                }
                EXPECT_THAT(limb->inside, UnorderedElementsAreArray(overlapped))
                    << limb->object().name() << ", step " << step;
                // One failure is enough, as a lost callback would show up again at each later
                // check.
                if (testing::Test::HasFailure()) return *log;
            }
        }
        return *log;
    };
    TestGame first, second;
    const auto log = play(first);
    // Without this, a scene in which nothing ever met would pass as well.
    EXPECT_GT(std::ranges::count_if(
                  log, [](const std::string& line) { return line.find("enters Piece") != std::string::npos; }),
              100);
    // All limbs write to one log, so this also compares the order of callbacks between limbs.
    EXPECT_EQ(log, play(second));
}

TEST(Callbacks, MayRemoveReparentAndAskAnything) {
    TestGame game;
    Object& zone = AddTrigger(game.Create("Zone"), 20);
    for (int i = 0; i < 12; ++i) AddCrate(game, {0.9f * i, 0, 0});
    int calls = 0;
    zone.Add<Listener>().onEnter = [&](Collider& other) {
        switch (calls++ % 4) {
            case 0: other.object().DestroyNow(); break;
            // The collider stays while the body it belonged to goes, so the overlap changes its
            // nature in the middle of the report.
            case 1: other.Get<Body>()->RemoveNow(); break;
            case 2: other.object().SetParent(game.Create("Holder")).SetActive(false); break;
            // The last one found may well be a crate whose own entry is still waiting to be
            // reported.
            default: game.physics().OverlapSphere({}, 50).back()->object().DestroyNow();
        }
        // The ninth call destroys the trigger from within its own callback. Crates are still left,
        // so calls must stay at 9.
        if (calls == 9) zone.DestroyNow();
    };
    game.Play(0.5f);
    EXPECT_EQ(calls, 9);
}

}  // namespace
}  // namespace rubble
