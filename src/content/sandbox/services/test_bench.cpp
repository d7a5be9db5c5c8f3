/*
 * Builds a flat playground in which several components can be tried side by side. BuildTestBench
 * lays the floor and then chains its helpers: the cart that one returns becomes the target of the
 * follower, and the toy tank becomes the target of two extra cameras. One cube under an inactive
 * parent serves both the gun on the main camera and the heap. Buttons and keys reach the
 * components through events, so the scene needs no update code of its own here.
 */
#include "content/kit/hud.h"
#include "content/kit/models.h"
#include "content/sandbox/services/services.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_surface.h"
#include "engine/physics/body.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/scene/scene.h"
#include "sandbox/menus/scene_flow.h"
#include "sandbox/services/test_components.h"
#include "sandbox/vehicles/tank.h"
#include "sandbox/vehicles/vehicle_cameras.h"
#include "sandbox/world/destroy_after_time.h"

namespace rubble::content {
namespace {

using namespace theme;

Object& MakeBox(Object& object, Vec3 size, Color color) {
    object.Add<MeshRenderer>(BoxMesh(size, color, 1));
    object.Add<BoxCollider>(size);
    return object;
}

/// A cart that the cubes can knock into the box that looks for wheels.
Object& AddCart(Scene& scene) {
    constexpr float kWheelRadius = 0.8f;
    Object& cart = MakeBox(scene.Add("Cart", {0, 1.6f, 0}), {3, 1, 5}, kRed);
    cart.Add<Body>();
    // The four corners are signs, scaled to the offset: (-1, 1) gives (-1.8, -0.8, 1.8). With the
    // cart at height 1.6, the wheel centres lie at 0.8, which is their radius, so they just touch
    // the floor at 0. At 1.8 to the side they also clear the box, which is 1.5 wide on either
    // side.
    for (const Vec2 corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1), Vec2(1, 1)}) {
        Object& wheel = cart.AddChild("Wheel", {corner.x * 1.8f, -kWheelRadius, corner.y * 1.8f});
        wheel.Add<WheelCollider>(kWheelRadius);
        AddModel(wheel, "vehicles/wheel.vox", {.voxelSize = 0.16f});
    }
    return cart;
}

void AddWheelProbe(Scene& scene) {
    // The mesh is a unit cube, so this scale is its real size. Centred at height 1, it stands on
    // the floor and reaches from 0 to 2.
    Object& probe = scene.Add("WheelProbe", {0, 1, 14}).SetLocalScale({8, 2, 4});
    probe.Add<MeshRenderer>(BoxMesh(Vec3(1)), Material{.color = kYellow.WithAlpha(0.4f), .blend = Blend::Alpha});
    // As a trigger it reports what enters it without pushing the cart back.
    probe.Add<BoxCollider>().SetTrigger(true);
    probe.Add<CheckIsWheelInCubeArea>();
}

void AddFollower(Scene& scene, Object& followed) {
    Object& follower = AddFigure(scene.Add("Follower", {-24, 0, 20}), "townsfolk/citizen.vox");
    // Stops well clear of the cart, whose box reaches 2.5 from its middle lengthwise.
    follower.Add<NavAgent>().stoppingDistance = 6;
    follower.Add<testingNavMeshAgent>().player = followed;
}

/// A tank that is moved without physics, by four buttons.
Object& AddToyTank(Scene& scene, Object& screen) {
    struct Way {
        std::string_view direction;
        const char* name;
        Icon icon;
        Key key;
    };
    constexpr Way kWays[] = {{"l", "Left", Icon::ArrowLeft, Key::A},
                             {"f", "Forward", Icon::ArrowUp, Key::W},
                             {"b", "Back", Icon::ArrowDown, Key::S},
                             {"r", "Right", Icon::ArrowRight, Key::D}};
    Object& tank = AddFigure(scene.Add("ToyTank", {-14, 0, 4}), "vehicles/tank.vox", {.voxelSize = 0.15f});
    auto& tracks = tank.Add<tankControllerScript>();
    Object& row = AddRow(screen, "Tracks", At(Anchor::TopLeft, {kMargin, -kMargin}, {360, kIconButtonSize.y}));
    for (const Way& way : kWays) {
        HoldButton& button = WithKey(way.key, AddHoldButton(row, way.name, Sized(kIconButtonSize), {.icon = way.icon}));
        // Press and release pass the same string, so Stop is told which way has ended while
        // another button may still be held.
        button.onPress.Add(tracks, &tankControllerScript::Go, way.direction);
        button.onRelease.Add(tracks, &tankControllerScript::Stop, way.direction);
    }
    return tank;
}

/// Two cameras that follow `target`, from behind and from above. Each has a button that switches it on and off.
void AddFollowingViews(Scene& scene, Object& row, Object& target) {
    // Hands the view back so that the caller can add the component that moves it. The views start
    // switched off, and one button does not touch the other view, so both can be on together.
    const auto addView = [&](const char* name, Vec3 offset) -> Object& {
        Object& view = scene.Add(name, target.position() + offset).LookAt(target.position()).SetActive(false);
        view.Add<Camera>().depth = 1;
        AddButton(row, name, Sized(kButtonSize), {name, Icon::Camera}).onClick.Add(view, [](Object& self) {
            self.SetActive(!self.activeSelf());
        });
        return view;
    };
    addView("Behind", {0, 7, -16}).Add<CameraFol>().carTransform = target;

    CameraFollow& above = addView("Above", {0, 30, -1}).Add<CameraFollow>();
    above.camTarget = target;
    above.heighty = 30;
    above.smoothness = 0.5f;
    // Agrees with the offset above: 30 up and 1 back is a downward angle of about 88 degrees.
    above.Xrot = 88;
}

}  // namespace

void BuildTestBench(Scene& scene) {
    scene.Add("Sky").Add<Environment>();
    const Vec3 floorSize(120, 2, 120);
    // The floor is 2 thick and centred at -1, so its top is at 0. The navigation volume is 40
    // taller than the floor, 42 in all, to take in what stands on it.
    MakeBox(scene.Add("Floor", {0, -1, 0}), floorSize, kSlate).Add<NavSurface>().size = floorSize + kUp * 40.0f;
    AddFollower(scene, AddCart(scene));
    AddWheelProbe(scene);

    // The parent is switched off before the cube is added, so the cube itself neither falls nor
    // runs out its time while others use it as a model.
    Object& cube = MakeBox(scene.Add("Templates").SetActive(false).AddChild("Cube"), Vec3(1), kOrange);
    cube.Add<Body>();
    cube.Add<DestroyAfterTime>();

    Object& camera = scene.Add("Camera", {0, 7, -22}).LookAt({0, 3, 0});
    camera.Add<Camera>();
    Shoot& gun = camera.Add<Shoot>();
    gun.projectile = cube;
    gun.bulletExit = camera.AddChild("Muzzle", {0, -1, 2});
    gun.speed = 50;

    auto& heap = scene.Add("Heap", {12, 8, 6}).Add<VOXcudestestScript>();
    heap.CubeForSpawn = cube;
    heap.num_of_cubes = 10;

    Object& screen = AddScreen(scene, "Screen");
    Object& row = AddRow(screen, "Actions", Band(Anchor::Bottom, kButtonSize.y, kMargin));
    // The tank has to exist first, since the views are placed relative to it: "Behind" starts at
    // (-14, 7, -12).
    AddFollowingViews(scene, row, AddToyTank(scene, screen));
    AddButton(row, "Cubes", Sized(kButtonSize), {"Cubes", Icon::Box}).onClick.Add(heap, &VOXcudestestScript::Spawn);
    WithKey(Key::Escape, AddButton(row, "Home", Sized(kButtonSize), {"Menu", Icon::Home}))
        .onClick.Add(row.Add<SceneSwitcher>(), &SceneSwitcher::BackToMenu);
}

}  // namespace rubble::content
