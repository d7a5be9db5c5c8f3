/*
 * Measures the player's distance past the start line, keeps the best of it and ranks it in a
 * table. `DistanceCounterScript` writes the best to the preferences, and `ScoreTableManagerScript`
 * reads it there each frame; the two share nothing else. `ScoreTableAtTheFoot` only resizes and
 * moves that table, and does not touch its scores.
 */
#include "modes/speed_cliff/score.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "engine/core/preferences.h"
#include "engine/core/random.h"
#include "engine/game.h"
#include "engine/ui/text.h"
#include "modes/simulated_multiplayer/player_names.h"
#include "sandbox/player/views.h"

namespace rubble::speed_cliff {
namespace {

/// A best distance is a record only above this.
constexpr int kShortestRecord = 150;

std::string Metres(int distance) { return fmt::format("{}m", distance); }

}  // namespace

// A best left from an earlier load would otherwise hold back new records and rank the player at
// once.
void DistanceCounterScript::OnStart() { game().prefs().Delete(kBestDistanceKey); }

void DistanceCounterScript::OnFrame() {
    const float beyond = _player->position().z - kStartLine;
    distance_text->object().SetActive(beyond > 0);
    counter_back_image->SetActive(beyond > 0);
    if (beyond <= 0) {
        RecordIconObj->SetActive(false);
        return;
    }
    // The fraction is cut off: at z 300.9 the distance is 150, not yet a record, and at z 301.9 it
    // is 151, which is.
    cur_distance = static_cast<int>(beyond);
    distance_text->SetText(Metres(cur_distance));
    // An equal distance is no improvement, so standing still writes nothing. The icon, once shown,
    // stays until the player is back behind the start line.
    if (game().prefs().GetInt(kBestDistanceKey) >= cur_distance) return;
    game().prefs().JotInt(kBestDistanceKey, cur_distance);
    if (cur_distance > kShortestRecord) RecordIconObj->SetActive(true);
}

void ScoreLineScript::SetUpLine(int number, std::string name, int score) {
    ChangeIndex(number);
    line_name = std::move(name);
    line_name_text->SetText(line_name);
    SetUpLineScore(score);
    object().SetActive(true);
}

void ScoreLineScript::SetUpLineScore(int score) {
    line_score = score;
    line_score_text->SetText(Metres(score));
}

void ScoreLineScript::ChangeIndex(int number) {
    line_number = number;
    line_number_text->SetText(fmt::format("#{}", number));
}

// The player's own line gets its score first, so that it can never count as ahead of itself. With
// lines of 900, 600 and 300 and a best of 600, only one is ahead and the rank is 2. The header
// holds sibling index 0, which makes a line's sibling index equal to its rank.
void ScoreTableManagerScript::RecalculateTable() {
    const int best = game().prefs().GetInt(kBestDistanceKey);
    player_score_line_obj->Get<ScoreLineScript>()->SetUpLineScore(best);
    const auto isAhead = [&](const Ref<Object>& line) { return line->Get<ScoreLineScript>()->GetLineScore() > best; };
    const int rank = 1 + static_cast<int>(std::ranges::count_if(lines, isAhead));
    if (player_score_line_obj->siblingIndex() == rank) return;
    player_score_line_obj->SetSiblingIndex(rank);
    for (const Ref<Object>& line : lines) line->Get<ScoreLineScript>()->ChangeIndex(line->siblingIndex());
}

// Each score is drawn from a band one step wide, and the bands adjoin, so the list never rises.
// With 10 lines and 43567 the step is 4356: the first line gets 43567, the second starts from
// 39211 and the last from 4363. `lines` is not filled here but in `OnStart`, which must run
// afterwards to find them.
void ScoreTableManagerScript::CreateScoreTableForTheFirsttime() {
    Random& random = game().random();
    for (int index = 0; index < number_of_lines; ++index) {
        const int step = max_score / number_of_lines;
        const int least = max_score - step * index;
        const int score = index == 0 ? max_score : random.Int(least, least + step);
        ScoreLineScript& line = *score_line_obj->Copy(score_list).Get<ScoreLineScript>();
        line.SetUpLine(index + 1, simulated_multiplayer::RandomPlayerName(random), score);
    }
}

void ScoreTableManagerScript::OnStart() {
    for (const Ref<Object>& child : score_list->children()) {
        if (child->siblingIndex() > 0 && child->Has<ScoreLineScript>()) lines.push_back(child);
    }
}

void ScoreTableManagerScript::OnFrame() {
    const int best = game().prefs().GetInt(kBestDistanceKey);
    // The exchange runs only when there are lines, so a best reached with an empty table still
    // counts as unranked.
    if (!lines.empty() && std::exchange(player_max_score, best) != best) RecalculateTable();
}

// Taken before the first `Show`, which overwrites the anchoring and later needs this copy to
// restore it.
void ScoreTableAtTheFoot::OnStart() { corner_ = table->Get<Widget>()->anchoring(); }

void ScoreTableAtTheFoot::OnFrame() {
    const bool over = _player->position().z > foot;
    if (over != isLarge_) Show(over);
}

void ScoreTableAtTheFoot::Show(bool large) {
    isLarge_ = large;
    Widget& plate = *table->Get<Widget>();
    if (!large) {
        plate.SetAnchoring(corner_);
        plate.object().SetLocalScale(1);
        return;
    }
    // Its parent spans the screen, whatever its shape.
    const Vec2 screen = plate.object().parent()->GetInParents<Widget>()->size();
    const float height = screen.y - topClearance - bottomClearance;
    plate.SetAnchoring({.anchorMin = {0.5f, 1},
                        .anchorMax = {0.5f, 1},
                        .pivot = {0.5f, 1},
                        .offset = {0, -topClearance},
                        .size = corner_.size});
    // The smaller factor wins, so the table fits both ways and keeps its proportions. For a 400 by
    // 600 table on a 1920 by 1080 canvas, height allows 872 / 600, about 1.45, and width 3.84, so
    // it grows by 1.45, downwards from its top pivot.
    plate.object().SetLocalScale(std::min(height / corner_.size.y, widthShare * screen.x / corner_.size.x));
}

void ToThirdCamSwitcher::TurnOnTPS() { player_cam_vew->TurnOnTPS(); }

}  // namespace rubble::speed_cliff
