/*
 * Builds the boot scene, which starts the services that last the whole run, and the main menu,
 * with its title page, story and choice of maps. The menu photographs each map's poster once and
 * shares the pictures between the slideshow, the cards and the chosen map's panel. A click on a
 * card fills that panel, and the panel's start button hands over to the story; the quick start on
 * the title page goes to a scene loader instead. The scripts refer to each other's objects, so the
 * order in which the parts are built matters.
 */
#include "content/sandbox/menus/menu_scenes.h"

#include "content/kit/hud.h"
#include "content/kit/map_entry.h"
#include "content/kit/windows.h"
#include "content/sandbox/menus/village.h"
#include "content/sandbox/saving/saving.h"
#include "content/sandbox/services/services.h"
#include "content/sandbox/services/video_window.h"
#include "engine/anim/tweens.h"
#include "engine/game.h"
#include "sandbox/hud/settings.h"
#include "sandbox/menus/main_menu.h"
#include "sandbox/menus/reward_buttons.h"
#include "sandbox/menus/title_page.h"
#include "sandbox/menus/widgets.h"
#include "sandbox/services/analytics.h"
#include "sandbox/services/social.h"
#include "sandbox/world/camera_fov_fitter.h"

namespace rubble::content {
namespace {

// The proportions, 8 to 5, match the slideshow's frame inside its margins, 272 by 170, so
// stretching the picture to fill it does not distort it.
const IVec2 kPosterSize{512, 320};

/// A map with the picture that its card, the chosen map's panel and the slideshow share.
struct PicturedMap : MapEntry {
    Sprite picture;
};

// Takes each poster's photograph once and keeps the order of the entries. The pages then share the
// finished picture instead of building a map's set again for each place that shows it.
std::vector<PicturedMap> PictureMaps(Game& game, const std::vector<MapEntry>& entries) {
    std::vector<PicturedMap> maps;
    for (const MapEntry& map : entries) maps.push_back({map, map.poster.Photograph(game, kPosterSize)});
    return maps;
}

Object& AddLogo(Parent parent, const Anchoring& at) {
    Text& logo = AddLabel(parent, "Logo", "<color=#FFC928>RUBBLE</color>YARD", at, {.size = 132});
    logo.outline = 0.1f;
    logo.drop = 0.09f;
    return logo.object().SetLocalEulerAngles({0, 0, 2});
}

/// A picture frame, and in it the area that pictures may fill and outgrow.
Object& AddFrame(Parent parent, std::string name, const Anchoring& at, Color color = theme::kPaper) {
    // The inner area is what gets returned, not the frame; a caller that wants the frame itself,
    // as AddSlideshow does to tilt it, goes through parent().
    Object& inside = AddArea(AddPanel(parent, std::move(name), at, color), "Inside", Fill({14, 14, 14, 20}));
    inside.Add<RectClip>();
    return inside;
}

Picture& AddPhoto(Parent parent, std::string name, Sprite photo) {
    Picture& picture = AddPicture(parent, std::move(name), std::move(photo), Fill());
    // The picture stretches over the whole of its area, so a photo should be taken in that area's
    // proportions. The story's 1200 by 540 fits a frame of 1028 by 484 less margins of 28 and 34,
    // which is 1000 by 450.
    picture.keepsAspect = false;
    return picture;
}

void AddVillageView(Scene& scene) {
    constexpr float kSwaySeconds = 18;
    scene.Add("Sky").Add<Environment>(Sky{.sunHeight = 42, .sunHeading = 35});
    AddVillage(scene.Add("Village"));
    // The camera hangs 80 units from the boom, so turning the boom swings the camera around the
    // village. The tween below goes from this heading of 171 to 189, which is 9 degrees to each
    // side of 180, and back, with 18 seconds for each way.
    Object& boom = scene.Add("CameraBoom", {0, 0, -14}).SetEulerAngles({0, 171, 0});
    Object& camera = boom.AddChild("Camera", {0, 13, -80}).SetLocalEulerAngles({-5.5f, 0, 0});
    camera.Add<Camera>();
    auto& fitter = camera.Add<CameraFovFitter>();
    fitter.targetFov = fitter.leastFov = 50;
    scene.game().tweens().Rotate(boom, Euler(0, 189, 0), kSwaySeconds,
                                 {.ease = Ease::InOutQuad, .loops = kForever, .yoyo = true});
}

// The title page

void AddSlideshow(Object& page, std::span<const PicturedMap> maps) {
    constexpr std::size_t kSlides = 3;
    Object& inside = AddFrame(page, "Postcard", At(Anchor::BottomRight, {-36, 36}, {300, 204}));
    inside.parent()->SetLocalEulerAngles({0, 0, -4});
    SliderScript& show = inside.Add<SliderScript>();
    for (std::size_t i = 0; i < kSlides; ++i) {
        // The index wraps around, so with two maps the third slide shows the first one again.
        // There must be at least one map, as the count is the divisor.
        Picture& slide = AddPhoto(inside, "Slide", maps[i % maps.size()].picture);
        slide.color.a = i == 0 ? 1 : 0;
        show.slide_images.emplace_back(slide.object());
    }
}

void AddTitlePage(Object& page, MenuSceneUIcontroller& menu, Object& loadingPanel, std::span<const PicturedMap> maps) {
    // The logo is built switched off and handed to the component as _android_name; nothing else
    // here turns it on.
    page.Add<PlatformDependNameChanger>()._android_name =
        AddLogo(page, At(Anchor::Top, {0, -26}, {900, 150})).SetActive(false);
    AddLabel(page, "Motto", "Spawn it. Build it. Break it.", At(Anchor::Top, {0, -172}, {700, 44}),
             {.size = theme::kLargeText});
    AddSlideshow(page, maps);

    Object& buttons = AddArea(page, "Buttons");
    Button& play =
        AddButton(buttons, "Play", At(Anchor::Bottom, {0, 124}, {340, 104}), {"PLAY", Icon::Play, theme::kGreen});
    // Enter is also bound to the story's next button and to the map panel's start button, but both
    // of those sit under objects that start out inactive.
    WithKey(Key::Enter, play).onClick.Add(menu, &MenuSceneUIcontroller::PlayButton);
    ScaleLoop& pulse = page.Add<ScaleLoop>();
    pulse.button = play.object();
    pulse.scaleFactor = 1.06f;
    pulse.duration = 0.7f;

    SandboxSceneLoad& shortCut = page.Add<SandboxSceneLoad>();
    shortCut._loading_panel = loadingPanel;
    AddButton(buttons, "QuickStart", At(Anchor::Bottom, {0, 36}, {260, 64}), {"Quick start", Icon::FastForward})
        .onClick.Add(shortCut, &SandboxSceneLoad::LoadSelectedScene);

    URLOpener& link = page.Add<URLOpener>();
    link.url = "https://en.wikipedia.org/wiki/Voxel";
    AddButton(page, "Link", At(Anchor::TopRight, {-24, -24}, {92, 92}), {"Voxels?", Icon::Link, theme::kSlate})
        .onClick.Add(link, &URLOpener::OpenLink);

    AddSavesButton(buttons, At(Anchor::BottomLeft, {24, 36}, {230, 72}), {"Load map", Icon::Save, theme::kOrange},
                   AddSaveWindow(page.scene()));
    AddDownloads(page, buttons, At(Anchor::BottomLeft, {24, 124}, {230, 72}));
}

// The story

void AddSlide(StoryTellingScript& story, const Poster& poster, std::string text, std::string next) {
    // The number comes from the slides already added, so the first is Slide1, and the order of the
    // AddSlide calls is the order in story.slides. Each slide starts hidden.
    Object& slide = AddBackdrop(story, fmt::format("Slide{}", story.slides.size() + 1)).object().SetActive(false);
    story.slides.emplace_back(slide);
    Object& frame = AddFrame(slide, "Frame", At(Anchor::Center, {0, 92}, {1028, 484}));
    // The set is built and photographed right here, while the menu is being put together, so the
    // slide holds a still picture and not a live scene.
    AddPhoto(frame, "Photo", poster.Photograph(story.game(), {1200, 540}));
    Picture& caption = AddPanel(slide, "Caption", At(Anchor::Center, {-134, -246}, {760, 152}));
    AddLabel(caption, "Text", std::move(text), Fill(24), {.size = 28, .color = theme::kInk, .wraps = true});
    WithKey(Key::Enter, AddButton(slide, "Next", At(Anchor::Center, {392, -246}, {244, 96}),
                                  {std::move(next), Icon::Play, theme::kGreen}))
        .onClick.Add(story, &StoryTellingScript::ShowNextSlide);
}

StoryTellingScript& AddStory(Object& screen) {
    const Sky sky{.sunHeight = 40, .sunHeading = 40};
    StoryTellingScript& story = AddArea(screen, "Story").SetActive(false).Add<StoryTellingScript>();
    AddSlide(story, {AddVillage, {-10, 12, 46}, {0, 12, -20}, sky},
             "Welcome to Rubbleyard: a quiet little town, built by hand from a million tiny bricks.", "Next");
    AddSlide(story, {AddWreckedVillage, {12, 7, 40}, {0, 14, -20}, sky},
             "Nobody remembered the glue. Let something loose and see what is left standing!", "Let's go");
    return story;
}

// The choice of maps

struct ChosenMap {
    SelectedMapPanelScript& panel;
    // Kept beside the panel because SelectedMapPanelScript is given no reference to it; the cards
    // set its text themselves.
    Text& blurb;
};

void AddStartButton(Object& slab, SelectedMapPanelScript& panel, StoryTellingScript& story) {
    Button& start = AddButton(slab, "Start", Band(Anchor::Bottom, 88, 26), {"START", Icon::Play, theme::kGreen});
    BindKeys(start, {Key::Enter});
    start.onClick.Add(slab.Add<MetricsMapChoose>(), &MetricsMapChoose::SendOpenSceneEvent);
    // The button loads no map itself: the click goes to the story, which knows the panel through
    // select_map_panel, set in AddChosenMapPanel.
    start.onClick.Add(story, &StoryTellingScript::CheckToShowStoryTelling);

    auto& reward = start.object().Add<StartSceneButtonRewardManager>();
    Button& marker =
        AddRoundButton(start, "StartReward", At(Anchor::TopLeft, {-12, 16}, {52, 52}), Icon::Video, theme::kPurple);
    marker.onClick.Add(reward, &ObjectButtonRewardManager::WatchRewardedAd);
    marker.onClick.Add(reward, &ObjectButtonRewardManager::ADwatched);
    reward.reward_icon = marker.object().SetActive(false);
    start.object().Add<MapRewardAdLoaderManager>();
    panel.start_button_reward_man = reward;
}

ChosenMap AddChosenMapPanel(Object& body, Object& loadingPanel, StoryTellingScript& story) {
    Object& slab = AddPanel(body, "SelectedMap", Band(Anchor::Right, 410)).object();
    SelectedMapPanelScript& panel = slab.Add<SelectedMapPanelScript>();
    Object& window = AddArea(slab, "Window", Band(Anchor::Top, 234, 18));
    window.Add<RectClip>();
    // Picture, name and blurb start out empty. AddMapCard fills them in for the map that the panel
    // starts with, and a click on a card does so later.
    panel._map_icon = AddPhoto(window, "Picture", nullptr);
    panel.map_name_text =
        AddLabel(slab, "Name", "", At(Anchor::Top, {0, -262}, {370, 56}), {.size = 42, .color = theme::kInk});
    panel._loading_panel = loadingPanel;
    story.select_map_panel = panel;
    AddStartButton(slab, panel, story);
    return {panel, AddLabel(slab, "Blurb", "", Fill({26, 26, 324, 128}),
                            {.size = 22, .color = theme::kSoftInk, .align = Anchor::Top, .wraps = true})};
}

void AddMapCard(AllMapButtonsManagerScript& cards, const PicturedMap& map, const ChosenMap& chosen) {
    Button& button =
        AddCard(cards, map.name, Sized({}), {.caption = map.name, .picture = map.picture, .covers = true}).button;
    MapButtonScript& card = button.object().Add<MapButtonScript>();
    card._map_icon = map.picture;
    // The scene goes by the map's name, so renaming a map also changes which scene its card asks
    // for.
    card._map_name = card._scene_name = map.name;
    card.isItNewMap = map.isNew;
    card.isItRewardedMap = map.rewarded;
    card.SelectedMapPanel = chosen.panel.object();
    card.button_glow_frame = AddHighlight(button, "Glow").SetActive(false);
    card.new_icon = AddArea(button, "New", At(Anchor::TopRight, {6, 8}, {72, 32})).SetActive(false);
    AddBadge(*card.new_icon, "Badge", "NEW", Fill());

    // One click does three jobs: the card's script selects the map, the script on the grid moves
    // the highlight to this button, and the blurb, which the panel does not manage, gets its text
    // directly.
    button.onClick.Add(card, &MapButtonScript::SelectNewMap);
    button.onClick.Add(cards, &AllMapButtonsManagerScript::HighlightOnlySelectedButton, Ref(button.object()));
    button.onClick.Add(chosen.blurb, &Text::SetText, map.blurb);

    // The panel starts with a map in it, without that counting as the player's choice.
    if (map.name != chosen.panel.map_name) return;
    // Sets by hand what a click would set: the panel, the blurb and the glow. If no map carries
    // the name that the panel starts with, the panel stays empty until a card is clicked.
    chosen.panel.SetUPNewMap(map.picture, map.name, map.name, {}, Vec3(1));
    chosen.blurb.SetText(map.blurb);
    card.button_glow_frame->SetActive(true);
}

void AddMapsPage(Object& page, MenuSceneUIcontroller& menu, Object& loadingPanel, StoryTellingScript& story,
                 std::span<const PicturedMap> maps) {
    Object& sheet = AddArea(AddDimmer(page, "Dimmer", theme::kShade.WithAlpha(0.4f)), "Sheet", Sized({1240, 690}));
    AddLabel(sheet, "Heading", "Where to?", At(Anchor::TopLeft, {100, 0}, {600, 76}),
             {.size = theme::kTitleText, .align = Anchor::Left});
    WithKey(Key::Escape,
            AddRoundButton(sheet, "Back", At(Anchor::TopLeft, {}, theme::kIconButtonSize), Icon::ArrowLeft))
        .onClick.Add(menu, &MenuSceneUIcontroller::BackFromMapWindows);

    Object& body = AddArea(sheet, "Body", Fill({.top = 90}));
    // Comes before the cards, since each of them is tied to the panel and to its blurb.
    const ChosenMap chosen = AddChosenMapPanel(body, loadingPanel, story);
    // The margin of 426 is the chosen map's panel, 410 wide, and a gap of 16.
    Object& grid = AddScrollGrid(body, "Maps", Fill({.right = 426}), {180, 174}, theme::kGlass).content->object();
    auto& cards = grid.Add<AllMapButtonsManagerScript>();
    for (const PicturedMap& map : maps) AddMapCard(cards, map, chosen);
}

}  // namespace

Object& AddLoadingPanel(Parent parent, std::string name) {
    Object& panel = AddBackdrop(parent, std::move(name)).object().SetActive(false);
    AddSpinner(panel, "Spinner", At(Anchor::Center, {0, 50}, {140, 140})).Add<CircleLoaderRotation>();
    // Left alignment keeps the word in place while it gains dots; centered text would shift with
    // each one.
    panel.Add<LoadingPanelDotsManager>().loadingText =
        AddLabel(panel, "Text", "", At(Anchor::Center, {52, -80}, {320, 64}),
                 {.size = theme::kTitleText, .align = Anchor::Left});
    return panel;
}

void BuildBootScene(Scene& scene) {
    AddLogo(AddBackdrop(AddScreen(scene, "Splash"), "Backdrop"), Sized({900, 150}));
    Object& boot = scene.Add("Boot");
    boot.Add<SwitchToMainScene>();
    boot.Add<Code::SocialInitializer>();
    // The menu and some modes have no settings window to apply the stored choice.
    boot.Add<SoundOnOffScript>();

    // Only the first of these lives on, and the services that last the whole run go with it.
    Object& services = scene.Add("Analytics");
    services.Add<Zarnik::Analytics::Analytics>();
    services.Add<AddToDontDestroyScript>();
    services.Add<Social_Analytics>();
    services.Add<MetricsOverAllPlaytimeEventSender>();
    AddDebugConsole(scene, services);
    AddTutorialHand(scene);
}

void BuildMenuScene(Scene& scene, const std::vector<MapEntry>& entries) {
    AddVillageView(scene);
    Object& screen = AddScreen(scene, "Menu");
    screen.Add<reviw_manager>();
    MenuSceneUIcontroller& menu = screen.Add<MenuSceneUIcontroller>();
    menu.MainScenePanel = AddArea(screen, "TitlePage");
    menu.MapWindowsPanel = AddArea(screen, "MapsPage").SetActive(false);
    // The story and the loading panel are made before the pages are filled, because buttons on
    // those pages take references to them.
    StoryTellingScript& story = AddStory(screen);
    Object& loadingPanel = AddLoadingPanel(screen);

    const std::vector<PicturedMap> maps = PictureMaps(scene.game(), entries);
    AddTitlePage(*menu.MainScenePanel, menu, loadingPanel, maps);
    AddMapsPage(*menu.MapWindowsPanel, menu, loadingPanel, story, maps);
}

}  // namespace rubble::content
