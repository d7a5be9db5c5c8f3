/*
 * Builds a scene where both voxel engines can be tried: dynamic props around a castle that can be
 * loaded again, and the classic yard behind them. The world is made first, then the castle, the
 * camera and the screen, because each later step is handed objects from the earlier ones. The
 * camera object carries the drill, the thrower and the orbit, and the buttons on the screen act on
 * these. The thrower's mode event keeps the drill and the highlights in step with the chosen tool.
 * Cannonballs and charges deal their damage to each engine separately.
 */
#include "content/voxel/voxel_demo.h"

#include "content/kit/controls.h"
#include "content/kit/effects.h"
#include "content/kit/models.h"
#include "content/kit/skies.h"
#include "content/voxel/classic_models.h"
#include "content/voxel/classic_yard.h"
#include "content/voxel/dynamic_models.h"
#include "engine/audio/audio_source.h"
#include "engine/game.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "voxel/classic/voxel_collider.h"
#include "voxel/classic/voxel_object.h"
#include "voxel/debris.h"
#include "voxel/dynamic/data_providers.h"
#include "voxel/dynamic/demo_controls.h"
#include "voxel/tags.h"

namespace rubble::content {
namespace {

using dynamic::DestructionMode;

// Besides sizing the plants, this turns the strength of a charge, given in voxels, into its reach
// in units.
constexpr float kSceneryVoxel = 0.5f;
constexpr float kPlazaRadius = 30;
/// The classic engine's yard stands on a low mound behind the plaza, and no tree within this distance of its middle.
const Vec3 kYard{-120, 4, -70};
constexpr float kYardClearing = 66;
// SwitchView compares the focus with this value to know which view is on, so the focus has to
// start exactly here.
const Vec3 kEyeLevel{0, 10, 0};
constexpr float kPlazaHeading = 205;
constexpr float kYardHeading = 325;
/// The sun is behind the camera in both views.
constexpr float kSunHeading = 75;

/// Sets off the explosive beside it after a while, and goes up with it.
class Fuse : public Component {
public:
    static constexpr float kBlastLifetime = 2;

    Fuse(float seconds, Ref<Object> blast) : seconds_(seconds), blast_(blast) {}

    void OnStart() override { After(seconds_, &Fuse::BlowUp); }

private:
    // Each engine is dealt with on its own. Explode serves the dynamic models; the classic ones
    // are then looked up from the colliders within the same radius, on the collider's object or
    // above it. The charge destroys itself last, because its Explosive is read until then.
    void BlowUp() {
        const Vec3 center = object().position();
        Explosive& explosive = *Get<Explosive>();
        explosive.Explode();
        for (const Ref<Collider>& collider : game().physics().OverlapSphere(center, explosive.explosionRadius)) {
            if (const Ref<VoxelObject> model = collider ? collider->object().GetInParents<VoxelObject>() : nullptr) {
                model->AddDestruction(explosive.explosionForce, center, kUp);
            }
        }
        // The blast is an object of its own, so its cloud and sound can go on after the charge is
        // gone.
        blast_->Copy(center).DestroyAfter(kBlastLifetime);
        object().Destroy();
    }

    float seconds_;
    Ref<Object> blast_;
};

void AddGreen(Scene& scene) {
    constexpr float kSide = 2400;
    constexpr float kDepth = 4;
    // The box is 4 deep and centred at -2, which puts the top of its collider at 0. The grass is a
    // child without a collider and hangs 0.2 lower, so the plants are rooted at -0.2 to meet what
    // one sees.
    Object& ground = scene.Add("Ground", {0, -kDepth / 2, 0});
    // The grass lies a little low, so that the plaza's top is the floor.
    ground.AddChild("Grass", {0, -0.2f, 0}).Add<MeshRenderer>(BoxMesh({kSide, kDepth, kSide}, Color::Hex(0x74c445), 2));
    ground.Add<BoxCollider>(Vec3(kSide, kDepth, kSide));
    AddModel(scene.Add("Plaza"), "demo/scenery/plaza.vox", {.voxelSize = 1});

    constexpr std::string_view kPlants[] = {"oak", "pine", "bush_flowering", "birch", "cherry_tree", "pine", "bush"};
    constexpr int kPlantCount = 70;
    constexpr float kGoldenAngle = 137.5f;
    Object& wood = scene.Add("Wood");
    for (int i = 0; i < kPlantCount; ++i) {
        // Turning by the golden angle while the distance grows spreads the plants without visible
        // rows: number 0 stands 72 from the middle, number 1 at 73.3 and 137.5 degrees further
        // round, and number 69 at 161.7.
        const Vec3 place = Euler(0, i * kGoldenAngle, 0) * kForward * (72 + i * 1.3f);
        // A skipped plant still uses up its number, so changing the clearing does not shift the
        // others.
        if (Distance(place, kYard) < kYardClearing) continue;
        Object& plant = wood.AddChild("Plant", WithY(place, -0.2f)).SetLocalEulerAngles({0, i * 90.0f, 0});
        AddModel(plant, fmt::format("dynamic/nature/{}.vox", kPlants[i % std::size(kPlants)]),
                 {.voxelSize = kSceneryVoxel});
    }
}

/// One small thing for each way of breaking, around the edge of the plaza.
void AddProps(Scene& scene) {
    // The heading is in degrees around the middle of the plaza. Each thing stands 25 from the
    // middle and is turned by the same heading, so its forward direction points outwards.
    const auto at = [&](std::string name, float heading, float height = 0) -> Object& {
        const Vec3 place = Euler(0, heading, 0) * kForward * (kPlazaRadius - 5);
        return scene.Add(std::move(name), WithY(place, height)).SetEulerAngles({0, heading, 0});
    };
    AddDynamicProp(at("Statue", 322), "street/statue.vox");
    AddDynamicProp(at("Crate", 338), "street/crate.vox", {.mode = DestructionMode::SingleFragment});
    AddDynamicProp(at("Hay", 66), "street/hay_bale.vox", {.mode = DestructionMode::VoxelFragment});
    AddDynamicProp(at("Barrel", 347), "street/barrel.vox",
                   {.mode = DestructionMode::Remove, .isolation = dynamic::IsolationMode::Remove});
    // The cube is centred on its object and has to be raised by half its edge: 12 cells of 0.25
    // make 3, hence 1.5.
    AddDynamicCube(at("Cube", 79, 1.5f), Color::Hex(0xa24bd1), 12).object().Add<VoxCreator>();
    // Likewise the default 8 cells of 0.5 make 4, hence 2. The block is fixed, so at height 0 it
    // would stay half sunk in the floor.
    AddDynamicBlock(at("Block", 94, 2), Color::Hex(0xff8c26));
    for (const float heading : {115.0f, 205.0f, 295.0f}) {
        // Built as a building, a lamp is fixed and held up by its lowest layer, but it gets the
        // voxel size of a prop.
        AddDynamicBuilding(at("Lamp", heading), "street/lamp.vox", {.voxelSize = 0.25f});
    }
}

VoxFileDataProvider& AddShowpiece(Scene& scene) {
    DynamicVoxelObj& voxels = AddDynamicBuilding(scene.Add("Model"), {});
    // It has to outlast its last voxel, to be loaded again.
    voxels.meshSettings = std::make_shared<const dynamic::MeshSettingsObj>(dynamic::MeshSettingsObj{
        .emptyAction = dynamic::EmptyAction::Deactive, .mesherType = dynamic::MeshCalculationType::Parallel3});
    VoxFileDataProvider& provider = *voxels.Get<VoxFileDataProvider>();
    // AddDynamicBuilding puts "dynamic/" before the path it is given, and the castle lies
    // elsewhere, so the full path replaces that one here.
    provider.modelPath = "demo/castle";
    return provider;
}

Object& AddCannonball(Scene& scene) {
    Object& ball = scene.AddTemplate("Cannonball");
    AddModel(ball, "demo/items/cannonball.vox", {.centered = true});
    ball.Add<SphereCollider>(1);
    // At its throwing speed of 90 the ball covers 1.5 units in a sixtieth of a second, three
    // voxels of 0.5. Sweeping the motion keeps it from skipping through a thin wall between two
    // steps.
    ball.Add<Body>().SetMass(30).SetSwept(true);
    ball.Add<ObjectDestruction>().time_until_destroy = 6;
    // The ball carries a breaker for each engine: this one for classic models, and the VoxCollider
    // below for dynamic ones. Tuning one leaves the other as it was.
    ball.Add<VoxelCollider>().collisionScale = 0.1f;
    auto& breaker = ball.Add<VoxCollider>();
    breaker.destructionType = dynamic::DestructionType::Line;
    breaker.useRelativeVelocity = true;
    breaker.destructionRadius = 0.45f;
    return ball;
}

// The strength in voxels sets everything about the blast. A bomb of 6 reaches 3 units and shows
// its explosion at a scale of 0.75; dynamite of 8 reaches 4 units at a scale of 1.
Object& AddCharge(Scene& scene, std::string name, std::string_view model, float voxels, float seconds) {
    // This template comes first, since the fuse needs it and the name is moved away further down.
    Object& blast = scene.AddTemplate(name + " Blast");
    AddExplosion(blast, {.scale = voxels / 8});
    AddSound(blast, "Explosion").playOnEnable = true;
    Object& charge = scene.AddTemplate(std::move(name));
    AddModel(charge, model, {.centered = true});
    // The spark sits on top of the model, so the bounds can only be taken once the model has been
    // added.
    AddSizzle(charge.AddChild("Spark", {0, OwnBounds(charge).max.y, 0}), {.scale = 0.6f});
    AddExplosive(charge, voxels * kSceneryVoxel, voxels);
    charge.Add<Fuse>(seconds, blast);
    return charge;
}

// The order is that of the buttons in AddToolBar, which select an item by its index. The bomb is
// thrown and so needs a collider and a body; the dynamite is placed where the click hits and has
// neither.
std::vector<SphereHit::Item> AddItems(Scene& scene) {
    Object& bomb = AddCharge(scene, "Bomb", "demo/items/bomb.vox", 6, 1.4f);
    bomb.Add<SphereCollider>(0.75f);
    bomb.Add<Body>().SetMass(2);
    return {{.item = AddCannonball(scene), .throwSpeed = 90},
            {.item = bomb, .randomTorque = true, .throwSpeed = 60},
            {.item = AddCharge(scene, "Dynamite", "demo/items/dynamite.vox", 8, 1), .placeToHit = true}};
}

Object& AddCamera(Scene& scene) {
    Object& camera = scene.Add("Camera");
    auto& lens = camera.Add<Camera>();
    lens.fieldOfView = 50;
    camera.Add<ClickToDestroy>().cam = lens;
    auto& thrower = camera.Add<SphereHit>();
    thrower.cam = lens;
    thrower.items = AddItems(scene);
    auto& orbit = camera.Add<CameraOrbit>();
    // The orbit turns about this separate object, which SwitchView moves to change the view.
    orbit.target = scene.Add("Focus", kEyeLevel);
    orbit.controller = thrower;
    orbit.distance = 67;
    orbit.rotationSpeed = 2.5f;
    orbit.minVerticalAngle = -5;
    orbit.currentRotationX = 14;
    orbit.currentRotationY = kPlazaHeading;
    return camera;
}

void AddToolBar(Object& screen, Object& camera) {
    const Ref<SphereHit> thrower = camera.Get<SphereHit>();
    Object& bar = AddRow(screen, "Tools", At(Anchor::Bottom, {0, theme::kMargin}, {500, 104}));
    const auto addTool = [&](const std::string& name, Icon icon, Color color) -> Button& {
        return AddButton(bar, name, Sized({108, 104}), {name, icon, color});
    };
    std::vector<Ref<Button>> tools{addTool("Drill", Icon::Hammer, theme::kBlue)};
    tools.push_back(addTool("Ball", Icon::Throw, theme::kPurple));
    tools.push_back(addTool("Bomb", Icon::Bomb, theme::kOrange));
    tools.push_back(addTool("Dynamite", Icon::Flame, theme::kRed));
    for (int tool = 0; tool < std::ssize(tools); ++tool) {
        Object& highlight = AddHighlight(*tools[tool], "Chosen").SetActive(tool == 0);
        // Entering item mode puts out every mark, and leaving it lights the drill's alone. That is
        // why the drill's button needs no handler for its own mark.
        thrower->onModeChange.Add(highlight, [tool](Object& mark, bool items) { mark.SetActive(!items && tool == 0); });
        if (tool == 0) continue;
        // The drill is tool 0 and no item, so the indices are one apart: the bomb is tool 2 and
        // item 1.
        tools[tool]->onClick.Add(thrower, &SphereHit::SelectItem, tool - 1);
        // This handler is added after SelectItem, so that a mode change raised there puts out the
        // marks before this one is lit.
        tools[tool]->onClick.Add(highlight, &Object::SetActive, true);
    }
    tools.front()->onClick.Add(thrower, &SphereHit::LeaveItemMode);
    // With the drill off in item mode, a click that throws something does not drill as well.
    thrower->onModeChange.Add(camera.Get<ClickToDestroy>(),
                              [](ClickToDestroy& drill, bool items) { drill.SetEnabled(!items); });
}

void AddPanelOfSettings(Object& screen, Object& camera, VoxFileDataProvider& model) {
    constexpr float kWidth = 264;
    const Anchoring control = Sized({kWidth, 52});
    Picture& panel = AddPanel(screen, "Settings", At(Anchor::TopLeft, {theme::kMargin, -theme::kMargin}, {300, 400}));
    Object& column = AddColumn(panel, "Rows", Fill(), Anchor::Center, 6);
    const auto addCaption = [&](const std::string& text) -> Text& {
        return AddLabel(column, text + " Caption", text, Sized({kWidth, 26}),
                        {.size = theme::kSmallText, .color = theme::kSoftInk, .align = Anchor::BottomLeft});
    };

    auto& picker = screen.Add<UIControl>();
    picker.targetProvider = model;
    addCaption("Model");
    picker.voxInput = AddDropdown(column, "Models", control);
    addCaption("Breaks into");
    picker.destInput = AddDropdown(column, "Modes", control);
    // These labels and the modes below are matched by position, so a new mode has to go into both
    // lists at the same place.
    picker.destInput->SetOptions({"Chips", "One piece", "Voxels", "Nothing"});
    for (const DestructionMode mode : {DestructionMode::SphereBasedFragments, DestructionMode::SingleFragment,
                                       DestructionMode::VoxelFragment, DestructionMode::Remove}) {
        picker.dynSettings.push_back(DynamicSettings(screen.game(), mode));
    }

    auto& drill = screen.Add<ClickToDestroyDemo>();
    drill.clickToDestroy = camera.Get<ClickToDestroy>();
    drill.targetProvider = model;
    // The value is a child that fills the caption, so both share one line, with the text on the
    // left and the number on the right.
    drill.radiusTxt =
        AddLabel(addCaption("Drill radius"), "Value", "", Fill(), {.color = theme::kInk, .align = Anchor::BottomRight});
    drill.radiusSlider = AddSlider(column, "Radius", Sized({kWidth, 44}));
    drill.radiusSlider->SetRange(1, 6);
    drill.radiusSlider->SetValue(3);
    addCaption("Any other model");
    Object& row = AddRow(column, "Path", control, Anchor::Center, 6);
    // The field leaves room for the button and the gap: 206 + 6 + 52 gives the full width of 264.
    drill.modelInput = AddField(row, "Model Path", Sized({kWidth - 58, 52}), "dynamic/buildings/barn");
    drill.modelInput->maxLength = 64;
    drill.modelInput->onSubmit.Add(drill, &ClickToDestroyDemo::ResetB);
    AddButton(row, "Load", Sized(Vec2(52)), {.icon = Icon::Check, .color = theme::kGreen})
        .onClick.Add(drill, &ClickToDestroyDemo::ResetB);
}

void SwitchView(CameraOrbit& orbit) {
    // The exact comparison holds because the focus is only ever set to this same constant or to
    // the yard's point, {-120, 9, -70}.
    const bool toYard = orbit.target->position() == kEyeLevel;
    orbit.target->SetPosition(toYard ? kYard + kEyeLevel / 2.0f : kEyeLevel);
    orbit.currentRotationY = toYard ? kYardHeading : kPlazaHeading;
    // The camera does not follow in item mode.
    orbit.TakePlace();
}

void PaintBlocks(Object& screen) {
    constexpr Color kPaints[] = {theme::kRed,   theme::kOrange, theme::kYellow,
                                 theme::kGreen, theme::kBlue,   theme::kPurple};
    Game& game = screen.game();
    const Color paint = game.random().Pick(kPaints);
    // A classic model knows whether it is a block.
    for (const Ref<VoxelObject>& model : game.FindAll<VoxelObject>()) model->ChangeColorOfBlock(paint);
    for (const Ref<DynamicVoxelObj>& model : game.FindAll<DynamicVoxelObj>()) {
        // The search also finds the castle, the lamps and the props, which would all be painted
        // without this test.
        if (model->object().HasTag(tags::kBlock)) model->ChangeColor(paint);
    }
}

void AddDemoScreen(Scene& scene, Object& camera, VoxFileDataProvider& model) {
    Object& screen = AddScreen(scene, "Demo");
    // The panel has to come before the action buttons, because it adds the UIControl that Mend and
    // Restart look up on the screen.
    AddPanelOfSettings(screen, camera, model);
    AddToolBar(screen, camera);
    Object& actions = AddRow(screen, "Actions", At(Anchor::TopRight, Vec2(-theme::kMargin), {530, 92}), Anchor::Right);
    const Anchoring size = Sized(Vec2(92));
    AddButton(actions, "View", size, {"View", Icon::Eye, theme::kPurple})
        .onClick.Add(camera.Get<CameraOrbit>(), SwitchView);
    AddButton(actions, "Paint", size, {"Paint", Icon::Palette, theme::kOrange}).onClick.Add(screen, PaintBlocks);
    AddButton(actions, "Mend", size, {"Mend", Icon::Wand, theme::kGreen})
        .onClick.Add(screen.Get<UIControl>(), &UIControl::ReloadB);
    AddButton(actions, "Restart", size, {"Restart", Icon::Restart})
        .onClick.Add(screen.Get<UIControl>(), &UIControl::ResetB);
    AddButton(actions, "Leave", size, {"Leave", Icon::Home, theme::kRed})
        .onClick.Add(camera.Get<ClickToDestroy>(), &ClickToDestroy::SwitchToMovement);
}

}  // namespace

void BuildVoxelDemo(Scene& scene) {
    scene.Add("Sky").Add<Environment>(skies::Noon()).sky.sunHeading = kSunHeading;
    AddVoxelManager(scene);
    AddGreen(scene);
    AddProps(scene);
    AddClassicVoxelServices(scene);
    AddClassicYard(scene, kYard);
    VoxFileDataProvider& model = AddShowpiece(scene);
    Object& camera = AddCamera(scene);
    // AddCamera knows nothing of the castle, so the thrower is given it here, once both exist.
    camera.Get<SphereHit>()->mainVoxObject = model.Get<DynamicVoxelObj>();
    AddDemoScreen(scene, camera, model);
}

}  // namespace rubble::content
