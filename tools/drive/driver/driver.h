// Plays the real game without a window, on a virtual clock of 60 frames a second.
#pragma once

#include <fmt/core.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "content/content.h"
#include "driver/frame_times.h"
#include "driver/monkey.h"
#include "engine/core/result.h"
#include "engine/core/temp_folder.h"
#include "engine/game.h"
#include "engine/platform/input.h"

namespace rubble {

class Image;
class Window;

/// Thrown by a command that cannot be carried out.
class DriveError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// Turns a failure into a `DriveError`.
inline void Require(const Status& status) {
    if (!status) throw DriveError(status.reason());
}
template <class T>
T Require(Result<T> result) {
    Require(static_cast<const Status&>(result));
    return *std::move(result);
}

inline int FramesIn(float seconds) { return RoundToInt(seconds / Clock::kFrameTime); }

struct DriveOptions {
    /// If empty, a new folder that lasts as long as the driver.
    std::filesystem::path dataFolder;
    IVec2 screenSize{1280, 720};
    std::uint64_t seed = 1;
    JobTiming jobTiming = JobTiming::Fixed;
    /// Whether the game gets an OpenGL context. Without one it starts sooner, and what it renders is blank.
    bool pictures = false;
    /// Whether a new player gets the tutorials, which cover the controls. If not, they count as seen.
    bool tutorials = false;
    /// Registers the scenes, the first of which is opened.
    std::function<void(Game&)> install = content::Install;
    Log::Sink logSink;
};

class Driver {
public:
    /// A control's name or the end of its path ("Close", "Settings/Close"), or else a point of the screen in pixels
    /// from the bottom left ("640,360").
    using Target = std::string;

    static Target Point(Vec2 point) { return fmt::format("{},{}", point.x, point.y); }

    /// Boots the game.
    explicit Driver(DriveOptions options = {});
    ~Driver();

    Game& game() { return *game_; }
    /// Quits the game and boots a new one with the same data folder.
    void Relaunch();

    /// Opens a scene and plays its first frame.
    void Load(std::string_view scene);
    void Frames(int count);
    /// In real seconds, whatever the time scale.
    void Wait(float seconds);
    /// Plays until `condition` holds, for `seconds` at most, and returns whether it does.
    bool WaitUntil(const std::function<bool()>& condition, float seconds = 10);

    // Fingers, which go through the real hit test: a control that a player could not touch is a failure.
    void Tap(const Target& target);
    void Press(const Target& target);
    void Release(const Target& target);
    /// By `offset` pixels, y up. A target that is pressed is dragged by that finger, which stays down.
    void Drag(const Target& target, Vec2 offset, float seconds);
    /// The paths of the controls that a finger can reach now, topmost first.
    std::vector<std::string> Controls();
    bool CanReach(std::string_view control);
    /// Random taps, drags and keys.
    void PlayMonkey(float seconds);

    // The keyboard and the mouse. Each plays one frame.
    void KeyDown(Key key);
    void KeyUp(Key key);
    void Type(std::string_view text);
    void MoveMouse(Vec2 motion);
    /// Glides the mouse to a target. A captured mouse stays where it is.
    void PointAt(const Target& target, float seconds);

    /// Adds the frames that are played from now on to a film, with a hand on the pointer, or stops that.
    /// Needs `pictures`.
    void Film(bool rolling);
    /// Ends the film and writes it as a `VideoClip`'s file.
    void SaveFilm(const std::filesystem::path& file);

    /// JSON that describes every object.
    std::string Dump();
    /// Writes a PNG of the screen. Needs `pictures`.
    void Shot(const std::filesystem::path& file);
    /// One line of JSON about the frames since the last call.
    std::string Stats();

private:
    struct Finger {
        int id = 0;
        Vec2 position;
    };

    void Launch();
    Image Screenshot();
    Vec2 Locate(const Target& target);

    DriveOptions options_;
    std::optional<TempFolder> ownFolder_;
    std::unique_ptr<Window> context_;
    std::unique_ptr<Game> game_;
    std::map<Target, Finger> fingers_;
    int nextFinger_ = 0;
    Monkey monkey_{options_.seed};
    FrameTimes frameTimes_;
    int errorsReported_ = 0;
    bool filming_ = false;
    std::string film_;
};

}  // namespace rubble
