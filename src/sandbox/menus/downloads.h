// Extra entries for the spawn menu. They ship with the game: a download only fills a bar and sets a preference.
#pragma once

#include <string>
#include <vector>

#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace rubble {

class Button;
class DownloadItemUIScript;
class Picture;
class Text;

struct DownloadItem {
    /// Also the stem of its preferences.
    std::string name;
    /// Shown under the name.
    std::string type;
    int price_in_rewards = 0;
    Sprite icon;
    std::string asset_bundle_name;
    /// Its row, once the list has made it.
    Ref<DownloadItemUIScript> download_but_script;
    Vec3 icon_scale{1};
};

/// The list, which makes a row for each item when it is first shown.
class DownLoadableContScript : public Component {
public:
    std::vector<DownloadItem> Items;
    /// The template of a row, switched off.
    Ref<Object> _item_ui_obj;

private:
    void OnStart() override;
};

/// An item's row. A download stands still while the row is hidden, and is lost with the scene.
class DownloadItemUIScript : public Component {
public:
    /// Carries the `DownloadableRealCardsManagerScript`.
    Ref<Object> download_manager_obj;
    Ref<Text> name_text;
    Ref<Text> type_text;
    Ref<Picture> it_icon;
    Ref<Object> free_download_icon;
    Ref<Text> download_text;
    Ref<Picture> loading_bar_image;
    Ref<Button> download_button;

    void SetUpItem(const DownloadItem& item);
    void DownloadButtonClick(Ref<Button> button);
    void CheckIsAlreadyDownloaded();
    void CardDownloaded();
    int ReturnPriceInRewards() const { return price_in_rewards; }
    const std::string& ReturnItName() const { return it_name; }

private:
    void OnStart() override;
    void OnFixedStep() override;

    std::string it_name;
    int price_in_rewards = 0;
    std::string asset_bundle_name;
    bool download_clicked = false;
    float downloading_time = 0;
    float loading_progress = 0;
};

/// Counts the rewarded videos that the item of its row asks for.
class DownloadButtonRewardManager : public Component {
public:
    Ref<Object> reward_icon;
    Ref<Text> reward_watchNum_text;

    /// No video service is connected.
    void WatchRewardedAd() {}
    void ADwatched();

private:
    void OnStart() override { Refresh(); }
    void Refresh();

    int numOfneededRewards = 0;
    int curWatchedRewards = 0;
};

struct DownloadableBoxCard {
    Ref<Object> card_itself;
    /// The name of its item.
    std::string card_name_to_check_isDownloaded;
    bool isCardOn = true;
};

/// Shows the spawn menu's entries of the items that have been downloaded.
class DownloadableRealCardsManagerScript : public Component {
public:
    std::vector<DownloadableBoxCard> cards;

    void CheckAndTurnDownloadedCards();

private:
    void OnStart() override { CheckAndTurnDownloadedCards(); }
};

/// Opens and closes the list, and marks its button as new until it is first opened.
class DownloadPanelManager : public Component {
public:
    /// What makes way for the list.
    Ref<Object> menu_bottom;
    Ref<Object> download_cont_button;
    Ref<Object> download_cont_panel;
    Ref<Object> new_notificator;

    void TurnDownloadContPanel(bool turn);

private:
    void OnStart() override;
};

}  // namespace rubble
