#include "sandbox/saving/notice.h"

#include "engine/game.h"
#include "engine/ui/picture.h"
#include "engine/ui/text.h"

namespace rubble {
namespace {

constexpr float kSuccessSeconds = 2;
constexpr float kFailureSeconds = 6;
/// Long enough for any wait that a change is given.
constexpr float kWaitingSeconds = 2 * kBusySeconds;
/// Each try may wait as long as the lock's patience, so they leave the frames between them free.
constexpr float kRetrySeconds = 0.25f;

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

void Notice::ShowWaiting() {
    Show("Another game is saving in the same folder. Waiting for it...", waitingColor, kWaitingSeconds);
}

void Notice::Show(std::string text, Color color, float seconds) {
    label->SetText(std::move(text));
    plate->color = color;
    object().SetActive(true);
    lingering_.Stop();
    lingering_ = Run(Linger(seconds));
}

Routine Persist(Ref<Notice> notice, std::function<Status()> change, std::function<void(const Status&)> done) {
    Status outcome = change();
    for (float waited = 0; !outcome && outcome.failure().passing && waited < kBusySeconds; waited += kRetrySeconds) {
        if (notice && waited == 0) notice->ShowWaiting();
        co_await RealSeconds(kRetrySeconds);
        outcome = change();
    }
    done(outcome);
}

Routine Notice::Linger(float seconds) {
    co_await RealSeconds(seconds);
    object().SetActive(false);
}

}  // namespace rubble
