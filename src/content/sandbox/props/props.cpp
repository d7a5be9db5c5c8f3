/*
 * Fills the Props shelf and adds the button that works doors. Most props go through AddVoxelProp,
 * which builds a classic model, a hidden preview and a shift that lines the two up. Plain props
 * use an ordinary model with a physics body instead, and the door pairs a plain leaf with a voxel
 * one on a shared hinge. Each template is entered with its listing as it is made, so the order of
 * calls in AddProps is the order of the offers.
 */
#include "content/sandbox/props/props.h"

#include "content/kit/hud.h"
#include "content/kit/models.h"
#include "content/sandbox/sandbox.h"
#include "content/voxel/classic_models.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/nav/nav_link.h"
#include "engine/physics/body.h"
#include "engine/render/photo.h"
#include "sandbox/props/doors.h"
#include "sandbox/props/props.h"
#include "sandbox/world/tags.h"

namespace rubble::content {
namespace {

/// A classic model is built beside its object. This moves it, so that it stands where the prop was put.
class ModelShift : public Component {
public:
    Vec3 cells;

private:
    // Waits for the start, when the voxel object may have its model. The shift is added to the
    // position the model already has, so it must be applied just once. Without a model nothing
    // moves.
    void OnStart() override {
        const Ref<VoxelObject> voxels = Get<VoxelObject>();
        if (!voxels || !voxels->meshObject()) return;
        Object& model = *voxels->meshObject();
        model.SetLocalPosition(model.localPosition() + cells);
    }
};

struct VoxelProp {
    std::string name;
    std::string path;
    Listing listing;
    Classic kind = Classic::ActiveProp;
    bool obeysGravity = true;
};

Sprite IconOfModel(Game& game, std::string path) {
    return IconOf(game, [path = std::move(path)](Object& set) { AddModel(set, path); });
}

/// The prop's own object is scaled to the size of a voxel, so its children are measured in cells.
Object& AddVoxelProp(Sandbox& sandbox, VoxelProp look) {
    // The map's option overrides the kind given in the table, for the slot machine too. `look` is
    // a copy, so the caller's row stays as it was.
    if (sandbox.options.chunkyProps) look.kind = Classic::ChunkyProp;
    look.listing.icon = IconOfModel(sandbox.scene.game(), look.path);
    Object& prop = sandbox.AddTemplate(Shelf::Props, look.name, look.listing);
    // This scale makes one local unit one cell. The preview's voxel size of 1 and the shift below
    // both depend on it.
    prop.SetLocalScale(
        AddClassicModel(prop, look.kind, look.path, {.pivot = VoxelObject::PivotType::Standard}).objectScale);
    prop.Add<PropScript>().isGrivityObj = look.obeysGravity;

    Object& preview = prop.AddChild("Preview").SetActive(false);
    AddModel(preview, look.path, {.voxelSize = 1});
    prop.Add<PropTemplateScript>().BedTemplate = preview;

    // The engine puts the model's left front corner one cell from the object along each of the two.
    const Bounds cells = OwnBounds(preview);
    // The corner starts at x = -1, z = 1 and has to end at the preview's own corner. For a preview
    // from -4 to 4 in x and -3 to 3 in z, the shift is (-3, 0, 2), which takes the corner to (-4,
    // 3). Height is left alone.
    prop.Add<ModelShift>().cells = {cells.min.x + 1, 0, cells.max.z - 1};
    return prop;
}

void AddFurniture(Sandbox& sandbox) {
    using enum Classic;
    // A row without a kind is an ActiveProp, and one without `obeysGravity` obeys it.
    const VoxelProp props[] = {
        {"Crate", "street/crate.vox", {"Crate"}},
        {"HayBale", "street/hay_bale.vox", {"Hay bale"}},
        {"Bed", "household/bed.vox", {"Bed"}},
        {"Sofa", "household/sofa.vox", {"Sofa"}},
        {"Table", "household/table.vox", {"Table"}},
        {"Chair", "household/chair.vox", {"Chair"}},
        {"Television", "household/television.vox", {"Television"}, ChunkyProp},
        {"Fridge", "household/fridge.vox", {"Fridge"}, ChunkyProp},
        {"Bathtub", "household/bathtub.vox", {"Bathtub"}, ChunkyProp},
        {"Piano", "household/piano.vox", {.caption = "Piano", .isNew = true}, ChunkyProp},
        {"Statue", "street/statue.vox", {.caption = "Statue", .rewarded = true}, ChunkyProp},
        {.name = "StreetLamp", .path = "street/lamp.vox", .listing = {"Street lamp"}, .obeysGravity = false},
        {.name = "Fence", .path = "street/picket_fence.vox", .listing = {"Fence"}, .obeysGravity = false},
    };
    for (const VoxelProp& prop : props) AddVoxelProp(sandbox, prop);
}

void AddSlotMachine(Sandbox& sandbox) {
    Object& machine = AddVoxelProp(sandbox, {"SlotMachine", "household/slot_machine.vox", {"Slot machine"}});
    Object& screen = machine.AddChild("Screen");
    // Measured in the machine's cells: a voxel of the screen is half as wide as one of the
    // cabinet.
    AddModel(screen, "household/slot_screen.vox", {.voxelSize = 0.5f, .material = {.unlit = true}});
    machine.Add<slotMachineScreenManager>().screen_obj = screen;
}

/// One that never breaks.
void AddPlainProp(Sandbox& sandbox, std::string name, std::string caption, std::string_view path, float mass) {
    Object& prop = sandbox.AddTemplate(Shelf::Props, std::move(name), {std::move(caption)}).SetTag(tags::kGrabbable);
    AddModel(prop, path, {.solid = Solid::Hull});
    prop.Add<Body>().SetMass(mass);
    prop.Add<PropScript>().isItVoxelProps = false;
    const Vec3 size = OwnBounds(prop).size();
    NavObstacle& obstacle = prop.AddChild("Obstacle").Add<NavObstacle>();
    // The obstacle is as wide as the longer side of the footprint: a prop 2 by 3 and 4 tall gets a
    // radius of 1.5 and a height of 4.
    obstacle.radius = std::max(size.x, size.z) / 2;
    obstacle.height = size.y;
}

void AddDoor(Sandbox& sandbox) {
    constexpr std::string_view kPlainModel = "household/door_hinged.vox";
    constexpr float kHalfWidth = 1.5f;
    const Listing listing{"Door", IconOfModel(sandbox.scene.game(), "household/door.vox")};
    Object& door = sandbox.AddTemplate(Shelf::Props, "Door", listing);
    // The hinge is at the door's edge, so that turning it swings the leaf instead of spinning it
    // about its middle. The voxel leaf is moved back by the same 1.5, which puts its object at the
    // door's centre again.
    Object& hinge = door.AddChild("Hinge", {kHalfWidth, 0, 0});
    AddModel(hinge.AddChild("Leaf"), kPlainModel, {.part = "Leaf"});
    AddModel(door.AddChild("Frame"), kPlainModel, {.part = "Frame"});
    VoxelObject& leaf = AddStandingModel(hinge.AddChild("VoxelLeaf", {-kHalfWidth, 0, 0}), Classic::Building,
                                         "household/door_leaf.vox", {.voxelSize = 0.25f});

    PropScript& prop = door.Add<PropScript>();
    prop.isGrivityObj = prop.isItVoxelProps = false;
    // Both leaves hang from the hinge, so the voxel one, hidden at first, follows every swing and
    // is at the right angle whenever it is shown.
    door.Add<WoodDoorScript>().voxelDoor = leaf.object().SetActive(false);
    const Vec3 open(0, 100, 0);
    // The clips find the child by the name "Hinge", so the two must change together. Each starts
    // from the angle where the other ends, and each state holds its last pose. OutBack swings a
    // little past 100 degrees before it settles.
    door.Add<Animator>(AnimatorController()
                           .HoldOn("open", Clip(0.5f).TurnTo("Hinge", {{0, {}}, {1, open, Ease::OutBack}}))
                           .HoldOn("close", Clip(0.35f).TurnTo("Hinge", {{0, open}, {1, {}, Ease::InQuad}})));
    AddSound(door, "Door");
}

// A single button serves all doors: it calls the manager, which is given the player, the button
// and its label here. It starts hidden.
void AddDoorButton(const Sandbox& sandbox) {
    auto& doors = sandbox.Manager<WoodDoorController>();
    const ButtonLook look{"OPEN", Icon::Door, theme::kOrange};
    Button& button = WithKey(Key::E, AddButton(sandbox.hud.promptRow, "UseDoor", Sized(Hud::kPromptSize), look));
    button.onClick.Add(doors, &WoodDoorController::OpenClose);
    doors._player = sandbox.player;
    doors.openCloseButton = button;
    doors.buttonText = button.object().SetActive(false).Find("Label")->Get<Text>();
}

}  // namespace

void AddProps(Sandbox& sandbox) {
    AddFurniture(sandbox);
    AddSlotMachine(sandbox);
    AddDoor(sandbox);
    AddDoorButton(sandbox);
    AddPlainProp(sandbox, "TrafficCone", "Traffic cone", "street/cone.vox", 1);
    AddPlainProp(sandbox, "Dumpster", "Dumpster", "street/dumpster.vox", 30);
}

}  // namespace rubble::content
