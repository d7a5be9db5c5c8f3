// How far down the slide the player has come, and how the best of this visit ranks.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/widget.h"
#include "sandbox/player/views.h"

namespace rubble {
class Text;
}  // namespace rubble

namespace rubble::speed_cliff {

/// The best distance of this visit.
inline constexpr std::string_view kBestDistanceKey = "playerMaxScoreDownTheHill";
/// The z from which distance is counted.
inline constexpr float kStartLine = 150;

/// Shows the distance while the player is past the start line, and keeps the best.
class DistanceCounterScript : public Component {
public:
    Ref<Text> distance_text;
    Ref<Object> counter_back_image;
    Ref<Object> RecordIconObj;
    Ref<Object> _player;

private:
    void OnStart() override;
    void OnFrame() override;

    int cur_distance = 0;
};

class ScoreLineScript : public Component {
public:
    Ref<Text> line_number_text;
    Ref<Text> line_name_text;
    Ref<Text> line_score_text;
    int line_number = 0;
    std::string line_name;
    int line_score = 0;

    void SetUpLine(int number, std::string name, int score);
    void SetUpLineScore(int score);
    void ChangeIndex(int number);
    int GetLineScore() const { return line_score; }
};

/// Moves the player's line up a table of preset lines as the best distance grows.
class ScoreTableManagerScript : public Component {
public:
    int number_of_lines = 10;
    int max_score = 43567;
    /// A header, and then the lines from the best down.
    Ref<Object> score_list;
    /// A template.
    Ref<Object> score_line_obj;
    std::vector<Ref<Object>> lines;
    Ref<Object> player_score_line_obj;
    /// The best distance that was last ranked.
    int player_max_score = 0;

    /// The player ranks above a line with the same score.
    void RecalculateTable();
    /// Adds lines with made-up names, whose scores fall from `max_score` in about even steps.
    void CreateScoreTableForTheFirsttime();

private:
    void OnStart() override;
    void OnFrame() override;
};

/// At the foot of the slide, where the run is over, shows the score table large in the middle of the screen. It goes
/// back to its corner when the player is up the slide again.
class ScoreTableAtTheFoot : public Component {
public:
    Ref<ScoreTableManagerScript> table;
    Ref<Object> _player;
    /// The z beyond which a run is over.
    float foot = 0;
    /// Between the large table and the top of the screen, where the distance is shown; and below it. In canvas units.
    float topClearance = 184;
    float bottomClearance = 24;
    /// How much of the screen's width it may take.
    float widthShare = 0.8f;

    bool isLarge() const { return isLarge_; }

private:
    void OnStart() override;
    void OnFrame() override;
    void Show(bool large);

    Anchoring corner_;
    bool isLarge_ = false;
};

/// Starts the map in the third-person view, whichever the player has chosen elsewhere.
class ToThirdCamSwitcher : public ViewChooser {
public:
    Ref<PlayerCamViewController> player_cam_vew;

private:
    void OnStart() override { TurnOnTPS(); }
    void TurnOnTPS();
};

}  // namespace rubble::speed_cliff
