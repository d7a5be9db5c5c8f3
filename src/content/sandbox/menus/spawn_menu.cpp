/*
 * Builds the window in which a player picks what to spawn, and the button that opens it.
 * AddSpawnMenu has to run first: it makes a page and a tab for each category and stores the menu
 * in the sandbox. ListOffers then turns each offer into an entry on the page of its shelf. A
 * category's place in the table, its page's place in the menu's scrolls and the value of its shelf
 * are one and the same number, which ties tabs, pages and offers together.
 */
#include "content/sandbox/menus/spawn_menu.h"

#include "content/kit/clips.h"
#include "content/kit/hud.h"
#include "content/kit/windows.h"
#include "content/sandbox/sandbox.h"
#include "engine/render/photo.h"
#include "sandbox/combination/combinations.h"
#include "sandbox/hud/hud_hub.h"
#include "sandbox/menus/reward_buttons.h"
#include "sandbox/menus/spawn_menu.h"
#include "sandbox/menus/widgets.h"
#include "sandbox/player/choosing_weapon.h"
#include "sandbox/weapons/gravity_gun.h"
#include "sandbox/world/mobs_controller.h"

namespace rubble::content {
namespace {

using namespace theme;

// Shared by the button that opens the window and the window's own close button.
constexpr Key kMenuKey = Key::Q;
constexpr float kTabWidth = 212;

struct Category {
    /// Its button is this and "Tab", its page this and "Page".
    std::string name;
    std::string caption;
    Icon icon;
    /// Behind the pictures of its entries.
    Color color;
};

/// In the order of `Shelf`, with the player's assets last.
const Category kCategories[] = {
    {"NextBots", "Chasers", Icon::Skull, Color::Hex(0xb99aff)},
    {"Enemies", "Enemies", Icon::Monster, Color::Hex(0xff9a8a)},
    {"Allies", "Friends", Icon::People, Color::Hex(0x9be37c)},
    {"Vehicles", "Vehicles", Icon::Car, Color::Hex(0xffd66b)},
    {"Buildings", "Buildings", Icon::Building, Color::Hex(0x7cc6ff)},
    {"Props", "Props", Icon::Box, Color::Hex(0x7fe0d2)},
    {"Assets", "My assets", Icon::Folder, kBlue},
};

// Entries belong in the scrolled content, not on the page itself. The page must carry a
// ScrollList.
Object& GridOf(const Object& page) { return page.Get<ScrollList>()->content->object(); }

void AddMarkerStyles(Object& page) {
    auto& styles = GridOf(page).Add<ChangeRewardIconsScript>();
    // The samples hang on the page, outside the grid, so that they take no place among the
    // entries.
    Object& samples = AddArea(page, "MarkerStyles").SetActive(false);
    styles.newRewardIcon =
        AddIcon(samples, "Star", Icon::Star, At(Anchor::BottomRight, {14, -12}, Vec2(26)), kYellow).object();
    styles.transparentRewardIcon = AddPlate(samples, "Faded", Fill(), kPurple.WithAlpha(0.85f));
}

void AddCategory(ObjectsContainerScript& menu, const Category& category, Object& tabs, Object& body) {
    // The page is not in the list yet, so the current size is the index it is about to get: 0 for
    // the first category, 1 for the second. The tab passes this number to TurnOnExactPage.
    const int number = static_cast<int>(menu.scrolls.size());
    Object& page = AddScrollGrid(body, category.name + "Page", Fill({.left = kTabWidth + kGap}), {128, 150}).object();
    page.SetActive(false).Add<BoxPageName>().page_name = page.name();
    AddMarkerStyles(page);
    menu.scrolls.emplace_back(page);

    Button& tab = AddButton(tabs, category.name + "Tab", Sized({kTabWidth, 64}), {category.caption, category.icon});
    tab.onClick.Add(menu, &ObjectsContainerScript::TurnOnExactPage, number);
    tab.onClick.Add(menu, &ObjectsContainerScript::HighlightCategoryButton, Ref(tab.object()));
    auto& badge = tab.object().Add<NotificationControllerForCategoryButton>();
    badge.notification_icon = AddAlertDot(tab, Anchor::TopRight, {8, 4});
    // The grid is still empty at this point; ListOffers puts the entries in later.
    badge.buttons_parent_obj = GridOf(page);
    menu.categoryButtons.emplace_back(tab.object());
}

Object& AddPointingHand(Parent parent) {
    Object& holder = AddArea(parent, "PointingHand", At(Anchor::Bottom, {0, -84}, Vec2(72))).SetActive(false);
    AddIcon(holder, "Hand", Icon::Point, Fill());
    // The clip moves the child named Hand, so the two names have to match. The holder keeps its
    // anchored place while the hand bobs inside it.
    holder.Add<Animator>(AnimatorController().Rest(clips::Bob({0, 9, 0}, "Hand", 0.8f)));
    return holder;
}

void AddBoxButton(const Sandbox& sandbox, Object& window) {
    Object& box = AddArea(sandbox.hud.modeRow, "Box", Sized(Hud::kModeButtonSize));
    auto& shine = box.Add<ShineController>();
    shine._mobs_controller = sandbox.registry;
    shine.shining = AddIcon(box, "Shine", Icon::Rays, Sized(Hud::kModeButtonSize * 2.0f), kYellow).object();
    shine.shining->Add<ShiningRotationScript>().rotation_speed = 0.6f;
    Button& button = WithKey(kMenuKey, AddButton(box, "Spawn", Fill(), {"Spawn", Icon::Box, kGreen}));
    button.onClick.Add(sandbox.Manager<UImanagerScript>(), &UImanagerScript::OpenCloseObjContainer);
    // The clip finds the button by its name, Spawn, so renaming the button means changing the
    // clip's target as well.
    shine.boxAnimator = box.Add<Animator>(AnimatorController().LoopWhile("pulse", clips::Pulse("Spawn")));
    // It goes with the button when a tutorial, which has a hand of its own, hides that.
    shine.pointing_hand = AddPointingHand(button);

    auto& badge = box.Add<BoxButtonNotificationIconManager>();
    badge.object_container = window;
    badge.notification_icon = AddAlertDot(button, Anchor::BottomLeft, {-8, -6});
}

void AddNewBadge(ObjButtonActivationScript& entry) {
    entry.isNew = true;
    entry.notification_icon = AddArea(entry, "New", At(Anchor::TopRight, {4, 6}, {58, 28})).SetActive(false);
    AddBadge(*entry.notification_icon, "Badge", "NEW", Fill());
}

void AddRewardMarker(Object& entry) {
    auto& reward = entry.Add<ObjectButtonRewardManager>();
    reward.isItRewardedObj = true;
    Button& marker =
        AddRoundButton(entry, entry.name() + "Reward", At(Anchor::TopLeft, {-4, 6}, Vec2(42)), Icon::Video, kPurple);
    marker.onClick.Add(reward, &ObjectButtonRewardManager::WatchRewardedAd);
    marker.onClick.Add(reward, &ObjectButtonRewardManager::ADwatched);
    reward.reward_icon = marker.object();
}

Object& AddEntry(const Sandbox& sandbox, const Offer& offer) {
    ObjectsContainerScript& menu = *sandbox.spawnMenu.script;
    const Listing& listing = offer.listing;
    // The shelf's number picks both the page and the color behind the picture, so Shelf and
    // kCategories must keep the same order.
    const int page = static_cast<int>(offer.shelf);
    // An icon given in the listing wins; without one, the card shows what IconOf gets from the
    // offered object.
    const CardLook look{listing.caption, listing.icon ? listing.icon : IconOf(*offer.original),
                        kCategories[page].color};
    Button& button = AddCard(GridOf(*menu.scrolls[page]), offer.original->name() + "Entry", Sized({}), look).button;
    Object& card = button.object();
    // A click chooses the object to spawn, highlights this card and hides the window, which leaves
    // the view free for aiming.
    button.onClick.Add(menu, &ObjectsContainerScript::SetObjectForSpawn, offer.original);
    button.onClick.Add(menu, &ObjectsContainerScript::TurnOnHighlight, Ref(card));
    button.onClick.Add(menu.object(), &Object::SetActive, false);
    menu.allObjButtons.emplace_back(card);

    auto& entry = card.Add<ObjButtonActivationScript>();
    entry._highlightFrame = AddHighlight(card, "Chosen").SetActive(false);
    if (listing.isNew) AddNewBadge(entry);
    if (listing.rewarded) AddRewardMarker(card);
    // A hybrid's entry starts out hidden, while the others show at once.
    return card.SetActive(listing.hybridOf.empty());
}

}  // namespace

void AddSpawnMenu(Sandbox& sandbox) {
    const WindowParts window = AddWindow(sandbox.hud.windows, "SpawnMenu",
                                         {.title = "Pick one, aim and fire", .size{1160, 630}, .color = kGreen});
    window.close->object().Add<KeyBinding>(std::vector{kMenuKey});
    auto& menu = window.root.SetActive(false).Add<ObjectsContainerScript>();
    menu._gravity_gun = sandbox.Weapon(weapon_names::kGravityGun).GetOrAdd<GravityGun>();

    Object& tabs = AddColumn(window.body, "Categories", Band(Anchor::Left, kTabWidth), Anchor::Top, 9);
    for (const Category& category : kCategories) AddCategory(menu, category, tabs, window.body);
    // This line and the next rely on the chasers standing first in kCategories: their page has
    // index 0, so the one after it has index 1.
    menu._nextbots_scroll = menu.scrolls.front();
    menu._index_of_next_page_after_nextbots = 1;
    menu.HighlightCategoryButton(menu.categoryButtons.front());

    sandbox.Manager<UImanagerScript>().ObjectsContainer = window.root;
    // The last page is the one for the player's assets, so that category has to stay at the end of
    // the table. ListOffers and AddEntry reach the menu through what is stored here.
    sandbox.spawnMenu = {menu, menu.scrolls.back(), GridOf(*menu.scrolls.back())};
    AddBoxButton(sandbox, window.root);
}

void ListOffers(Sandbox& sandbox) {
    for (Offer& offer : sandbox.offers) {
        offer.entry = AddEntry(sandbox, offer);
        const std::string& partner = offer.listing.hybridOf;
        // MutantOf hands back a reference that is filled in here, which links the partner's name
        // to the hybrid's entry.
        if (!partner.empty()) sandbox.Manager<CombinatorialCreaturesView>().MutantOf(partner) = offer.entry;
    }
    // Runs after the loop above, so that each page already holds its entries when its icons are
    // changed. Pages that got no offers are visited too.
    for (const Ref<Object>& page : sandbox.spawnMenu.script->scrolls) {
        ChangeRewardIconsScript& styles = *GridOf(*page).Get<ChangeRewardIconsScript>();
        styles.ChangeIcon();
        styles.TurnAlfaToZero();
    }
}

}  // namespace rubble::content
