#include "sandbox/saving/notice.h"

#include "engine/game.h"
#include "engine/ui/picture.h"
#include "engine/ui/text.h"

namespace rubble {
namespace {

constexpr float kSuccessSeconds = 2;
constexpr float kFailureSeconds = 6;

}  // namespace

void Notice::ShowSuccess(std::string text) { Show(std::move(text), successColor, kSuccessSeconds); }

void Notice::ShowFailure(std::string_view action, const Failure& failure) {
    std::string text = fmt::format("Could not {}: {}", action, failure.reason);
    game().log().Warning("{}", text);
    // The player knows the game's files by their names within the data folder.
    const std::string folder = (game().dataFolder() / "").string();
    for (std::size_t at = 0; folder.size() > 1 && (at = text.find(folder, at)) != text.npos;) {
        text.erase(at, folder.size());
    }
    Show(std::move(text), failureColor, kFailureSeconds);
}

void Notice::Show(std::string text, Color color, float seconds) {
    label->SetText(std::move(text));
    plate->color = color;
    object().SetActive(true);
    StopRoutines();
    Run(Linger(seconds));
}

Routine Notice::Linger(float seconds) {
    co_await RealSeconds(seconds);
    object().SetActive(false);
}

}  // namespace rubble
