/*
 * Builds the list of extra things to spawn, for a map as well as for the main menu, from the one
 * table kDownloads. AddDownloadWindow makes the window, a row template, an item for each line of
 * the table and the managers that switch the panel. The overload for a map also hides the
 * catalogue's entries of these things and gives each to the card manager together with its name.
 * The one for the main menu has no entries to hide, so it stops at the window.
 */
#include "sandbox/menus/downloads.h"

#include "content/kit/hud.h"
#include "content/kit/models.h"
#include "content/kit/windows.h"
#include "content/sandbox/sandbox.h"
#include "content/sandbox/services/services.h"
#include "engine/render/photo.h"
#include "sandbox/hud/hud_hub.h"

namespace rubble::content {
namespace {

using namespace theme;

// One line describes both sides of a download: what its row in the list shows, and which entry of
// the catalogue it belongs to.
struct Download {
    /// Its template in the catalogue.
    const char* original;
    // Shown in the row and also stored with the hidden entry, so both sides carry the same text.
    // It may differ from `original`, as with "Town hall" and "TownHall".
    const char* name;
    const char* type;
    // Paid through the row's "Watch" button; 0 for a free item.
    int price;
    /// For its picture: the main menu has no catalogue.
    const char* model;
    /// From which side the picture is taken.
    float heading = 35;
};

// Items enter the list in this order. Where the last value is left out, the heading is 35; only
// the excavator sets its own, 60.
constexpr Download kDownloads[] = {
    {"Excavator", "Excavator", "Vehicle", 0, "vehicles/excavator.vox", 60},
    {"Jet", "Jet", "Vehicle", 3, "vehicles/jet.vox"},
    {"Cinder", "Cinder", "Enemy", 0, "creatures/cinder.vox"},
    {"Lighthouse", "Lighthouse", "Building", 0, "buildings/lighthouse.vox"},
    {"TownHall", "Town hall", "Building", 3, "buildings/town_hall.vox"},
};

const Vec2 kRowSize{204, 340};
constexpr float kButtonHeight = 64;

DownloadItem ItemOf(Game& game, const Download& download) {
    // The path is captured as a pointer. It points to a literal in the constant table, so it stays
    // valid however long the function is kept.
    const auto build = [path = download.model](Object& set) { AddModel(set, path); };
    return {download.name, download.type, download.price, IconOf(game, build, {.heading = download.heading})};
}

/// It lies over the download button until the item's price is paid.
void AddRewardButton(Object& row, const Anchoring& at) {
    Button& button = AddButton(row, "Watch", at, {"0/0", Icon::Video, kPurple});
    auto& reward = row.Add<DownloadButtonRewardManager>();
    reward.reward_icon = button.object();
    // The row is already switched off at this point, so the search has to take in inactive objects
    // too.
    reward.reward_watchNum_text = button.object().GetInChildren<Text>(Search::Everything);
    button.onClick.Add(reward, &DownloadButtonRewardManager::WatchRewardedAd);
    button.onClick.Add(reward, &DownloadButtonRewardManager::ADwatched);
}

Object& AddRowTemplate(Object& list, Object& cardManager) {
    Object& row = AddPanel(list, "Item", Sized(kRowSize), kWhite).object().SetActive(false);
    auto& item = row.Add<DownloadItemUIScript>();
    // The item gets the object and not a component, because AddDownloadWindow adds the card
    // manager to it only after this template is made.
    item.download_manager_obj = cardManager;

    Picture& ground =
        AddShape(row, "Ground", Band(Anchor::Top, 170, 12), Color::Hex(0x7cc6ff), {.radius = 18, .shading = 0.16f});
    AddIcon(ground, "Glow", Icon::Glow, Fill(), kWhite.WithAlpha(0.55f));
    item.it_icon = AddPicture(ground, "Picture", nullptr, Fill(6));
    Text& free = AddBadge(ground, "Free", "FREE", At(Anchor::TopLeft, {-6, 6}, {74, 32}), kGreen);
    // AddBadge returns the text, so its parent, the plate behind it, is what gets hidden and kept.
    // Hiding the text alone would leave an empty plate.
    item.free_download_icon = free.object().parent()->SetActive(false);
    item.loading_bar_image = AddBarFill(AddArea(ground, "Progress", Band(Anchor::Bottom, 26, 6)), "Fill", kYellow);
    item.loading_bar_image->SetFillAmount(0);
    item.name_text = AddLabel(row, "Name", "", At(Anchor::Top, {0, -188}, {180, 36}), {.size = 26, .color = kInk});
    item.type_text =
        AddLabel(row, "Type", "", At(Anchor::Top, {0, -222}, {180, 26}), {.size = kSmallText, .color = kSoftInk});

    const Anchoring buttonAt = At(Anchor::Bottom, {0, 20}, {kRowSize.x - 24, kButtonHeight});
    Button& button = AddButton(row, "Download", buttonAt, {.text = "DOWNLOAD", .color = kGreen});
    // The button passes itself along, so that the method knows which one was clicked.
    button.onClick.Add(item, &DownloadItemUIScript::DownloadButtonClick, Ref(button));
    item.download_button = button;
    item.download_text = button.object().GetInChildren<Text>(Search::Everything);
    // Added after the download button and at the same place, so it is drawn over it and takes the
    // clicks while it is shown.
    AddRewardButton(row, buttonAt);
    return row;
}

/// `managers` is always active, and gets the panel's switch and the card manager.
DownloadableRealCardsManagerScript& AddDownloadWindow(Object& parent, Object& managers, Button& opener,
                                                      Object& makesWay) {
    // With Closing::Nothing the close button has no effect of its own. Its click goes to the panel
    // manager below, the same way as opening, so that what made way can come back.
    const WindowParts window =
        AddWindow(parent, "DownloadWindow", {"More things to spawn", {1170, 500}, kPurple, Closing::Nothing});
    Object& rows = AddScrollRow(window.body, "Items", Fill()).content->object();
    auto& list = rows.Add<DownLoadableContScript>();
    list._item_ui_obj = AddRowTemplate(rows, managers);
    for (const Download& download : kDownloads) list.Items.push_back(ItemOf(parent.game(), download));

    auto& panel = managers.Add<DownloadPanelManager>();
    panel.menu_bottom = makesWay;
    panel.download_cont_button = opener.object();
    panel.download_cont_panel = window.root.SetActive(false);
    panel.new_notificator = AddAlertDot(opener, Anchor::TopLeft, {-8, 6});
    opener.onClick.Add(panel, &DownloadPanelManager::TurnDownloadContPanel, true);
    window.close->onClick.Add(panel, &DownloadPanelManager::TurnDownloadContPanel, false);
    return managers.Add<DownloadableRealCardsManagerScript>();
}

}  // namespace

void AddDownloads(const Sandbox& sandbox) {
    // Index 0 puts it first in the row, ahead of the controls that are already there.
    Object& place = AddArea(sandbox.hud.modeRow, "DownloadPlace", Sized(Hud::kModeButtonSize)).SetSiblingIndex(0);
    sandbox.Manager<UImanagerScript>().download_content_panel = place;
    Button& opener = WithKey(Key::K, AddButton(place, "Downloads", Fill(), {"More", Icon::Download, kPurple}));
    auto& manager = AddDownloadWindow(sandbox.hud.windows, sandbox.managers, opener, sandbox.hud.promptRow);
    for (const Download& download : kDownloads) {
        // SetActive returns the entry, so it is hidden and recorded in one step. The template
        // named by `original` must be in the catalogue by now.
        manager.cards.push_back({sandbox.EntryOf(download.original).SetActive(false), download.name});
    }
}

void AddDownloads(Object& page, Object& buttons, const Anchoring& buttonAt) {
    // The page is both the parent and the holder of the managers, so it has to stay active while
    // the window is closed. The returned card manager is not needed, as there are no entries to
    // give it.
    AddDownloadWindow(page, page, AddButton(page, "Downloads", buttonAt, {"Extras", Icon::Download, kPurple}), buttons);
}

}  // namespace rubble::content
