/*
 * Moves the main camera in a straight blend from its starting pose to the fight pose, and picks
 * the scenery, icons and progress bar for each level it is told of.
 */
#include "modes/merge_fight/stage.h"

#include "engine/game.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/ui/picture.h"
#include "engine/ui/slider.h"
#include "modes/merge_fight/game_flow.h"

namespace rubble::merge_fight {

void CameraController::OnStart() {
    camera_ = game().graphics().mainCamera()->object();
    start_ = camera_->pose();
}

void CameraController::OnFixedStep() {
    if (!moving_) return;
    // At the default Speed of 0.1 the move takes about ten steps, and the cap keeps the last one
    // from overshooting.
    progress_ = std::min(progress_ + Speed, 1.0f);
    moving_ = progress_ < 1;
    camera_->SetPose(
        {Lerp(start_.position, FightPosition, progress_), Lerp(start_.rotation, FightRotation, progress_)});
}

void EnvironmentController::OnStart() {
    MainGameController->CurrentLevel.Subscribe(*this, &EnvironmentController::ShowLevel);
}

void EnvironmentController::ShowLevel(int level) {
    std::size_t index = 0;
    for (std::size_t i = 0; i < Environments.size(); ++i) {
        Environments[i].environmentObject->SetActive(false);
        // The last match wins, so entries must ascend: with first levels 0, 5 and 10, level 7
        // picks index 1 and fills the bar to 0.4.
        if (Environments[i].level <= level) index = i;
    }
    const bool isLast = index + 1 == Environments.size();
    const LevelEnvironment& current = Environments.at(index);
    const LevelEnvironment& next = isLast ? current : Environments[index + 1];
    current.environmentObject->SetActive(true);
    ProgressBar->SetValue(isLast ? 1 : InverseLerp(current.level, next.level, level));
    IconLast->sprite = current.icon;
    IconNext->sprite = next.icon;
}

}  // namespace rubble::merge_fight
