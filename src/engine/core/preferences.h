#pragma once

#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <string_view>

namespace rubble {

class Log;

/// The values that a preference's use can take, both ends included.
template <class T>
struct Allowed {
    T least;
    T most;

    bool Holds(T value) const { return least <= value && value <= most; }
};

/// What a count of times can be.
inline constexpr Allowed<int> kCounts = {0, std::numeric_limits<int>::max()};

/// Settings and progress: ints, floats and strings in one space of keys, kept in a file of the data folder.
///
/// Changes reach the file at `Save`, at pause, at quit, and otherwise within `kSaveDelay`. A key holds one value of
/// one type, and asking for another type gives the fallback.
class Preferences {
public:
    static constexpr std::string_view kFileName = "preferences.cfg";
    /// In real seconds: the most play that a crash can lose.
    static constexpr float kSaveDelay = 2;

    Preferences(const std::filesystem::path& dataFolder, Log& log);
    ~Preferences();

    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = "") const;
    /// The stored value where it lies within `allowed`; otherwise the fallback, and a line in the log. A file can hold
    /// any number, so a value that something counts with or indexes by is read this way.
    int GetInt(std::string_view key, int fallback, Allowed<int> allowed) const;
    float GetFloat(std::string_view key, float fallback, Allowed<float> allowed) const;
    void SetInt(std::string_view key, int value);
    /// A value that is not finite is logged and not stored.
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    /// For a value that changes all the time and is not worth a write: it reaches the file with the next that is.
    void JotInt(std::string_view key, int value);
    /// Adds 1 to a counter and returns the new count. A count below nought, which only a file can hold, starts again.
    int Increment(std::string_view key);

    bool Has(std::string_view key) const;
    void Delete(std::string_view key);
    void DeleteAll();

    /// Writes the changes, if there are any. A failure is logged, and they are tried again later.
    bool Save();
    /// Saves changes that have waited long enough. The game calls it every frame.
    void Update(float realSeconds);

private:
    struct Store;

    std::unique_ptr<Store> store_;
    Log& log_;
    float unsavedFor_ = 0;
    bool failing_ = false;
};

}  // namespace rubble
