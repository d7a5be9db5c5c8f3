/*
 * Keeps the live values beside `saved`, a copy of what the file last held, and takes the
 * difference between the two as this game's own changes. The setters alter the live tables and
 * raise `changed`; Update lets time pass and calls Save, which goes through Store::Write. Write
 * takes the folder lock, merges in a file that has become outdated, saves, and only then brings
 * `saved` up to date. The destructor makes one last attempt with more patience.
 */
#include "engine/core/preferences.h"

#include <fmt/format.h>

#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/record_file.h"

namespace rubble {
namespace {

// The transparent comparison lets a string_view be looked up without building a string.
template <class T>
using Table = std::map<std::string, T, std::less<>>;

/// At quit there is no later frame, so another game's write is waited for, but not for ever.
constexpr std::chrono::milliseconds kQuitPatience{2000};

struct Values {
    Table<int> ints;
    Table<float> floats;
    Table<std::string> strings;
    /// Told of each value that is dropped as it is read: one of the wrong type costs nothing else.
    Json::Dropped dropped = [](const std::string&, const std::string&) {};

    void Fields(Json& json) {
        json.FieldOfGoodEntries("ints", ints, dropped);
        json.FieldOfGoodEntries("floats", floats, dropped);
        json.FieldOfGoodEntries("strings", strings, dropped);
    }
};

/// Values to be read from the file, which warn of each that they drop.
Values ReadingInto(Log& log) {
    // The callback refers to the log and travels with copies of these values, so the log must
    // outlive them.
    return {.dropped = [&log](const std::string& key, const std::string& why) {
        log.Warning("The preference \"{}\" is dropped, and the others kept: {}", key, why);
    }};
}

using Value = std::variant<int, float, std::string>;

// An empty result means that the key is absent, which a stored 0 or empty string is not. Should a
// key be in several tables, the int comes first, then the float.
std::optional<Value> Find(const Values& values, const std::string& key) {
    if (const auto found = values.ints.find(key); found != values.ints.end()) return found->second;
    if (const auto found = values.floats.find(key); found != values.floats.end()) return found->second;
    if (const auto found = values.strings.find(key); found != values.strings.end()) return found->second;
    return std::nullopt;
}

// Clears the key from all three tables first, so that a change of type leaves no old value behind.
// Without a value, this is a deletion.
void Put(Values& values, const std::string& key, const std::optional<Value>& value) {
    values.ints.erase(key);
    values.floats.erase(key);
    values.strings.erase(key);
    if (!value) return;
    if (const int* number = std::get_if<int>(&*value)) values.ints.emplace(key, *number);
    if (const float* number = std::get_if<float>(&*value)) values.floats.emplace(key, *number);
    if (const std::string* text = std::get_if<std::string>(&*value)) values.strings.emplace(key, *text);
}

std::set<std::string> KeysOf(const Values& values) {
    std::set<std::string> keys;
    for (const auto& [key, value] : values.ints) keys.insert(key);
    for (const auto& [key, value] : values.floats) keys.insert(key);
    for (const auto& [key, value] : values.strings) keys.insert(key);
    return keys;
}

/// `theirs` with every key that differs between `before` and `now` as it is now.
Values Merged(Values theirs, const Values& before, const Values& now) {
    // Both sides are needed: a deleted key is only in `before`, a new one only in `now`. With a=1,
    // b=2 before, a=5 now and a=1, b=2, c=3 in `theirs`, the result is a=5, c=3.
    std::set<std::string> keys = KeysOf(before);
    keys.merge(KeysOf(now));
    for (const std::string& key : keys) {
        const std::optional<Value> value = Find(now, key);
        // The variant's type counts too, so an int 1 that became a float 1 is a change. Where both
        // games changed a key, this one's value wins.
        if (value != Find(before, key)) Put(theirs, key, value);
    }
    return theirs;
}

template <class T>
T ValueIn(const Table<T>& table, std::string_view key, T fallback) {
    const auto found = table.find(key);
    return found == table.end() ? fallback : found->second;
}

// A fallback that stands in for a missing key is checked as well, so it should lie within
// `allowed` to avoid a warning. The stored value is left as it is: 12 read with 0 to 9 allowed and
// a fallback of 3 gives 3, and the table still holds 12.
template <class T>
T ValueWithin(const Table<T>& table, std::string_view key, T fallback, Allowed<T> allowed, Log& log) {
    const T value = ValueIn(table, key, fallback);
    if (allowed.Holds(value)) return value;
    log.Warning("The preference \"{}\" holds {}, not {} to {}, so {} is used", key, value, allowed.least, allowed.most,
                fallback);
    return fallback;
}

}  // namespace

struct Preferences::Store : Values {
    // The base is initialised before the members, so `values` is copied there before it is moved
    // into `saved`.
    Store(Values values, RecordFile file) : Values(values), file(std::move(file)), saved(std::move(values)) {}

    RecordFile file;
    /// What the file held when it was last read or written.
    Values saved;
    // Whether a write is due, which is not the same as differing from `saved`: a jotted value
    // differs without raising this.
    bool changed = false;

    /// Another game on the same folder may have saved its own changes since, which are kept.
    Status Write(Log& log, std::chrono::milliseconds patience = kLockPatience) {
        // A failure is tried again soon, so it need not hold up the frame for long.
        const Result<FolderLock> lock = file.Lock(patience);
        // The lock is held until the function returns, so that the check, the merge and the save
        // happen under it together.
        if (!lock) return lock.failure();
        if (file.outdated()) {
            // A file that is gone or damaged leaves these values alone to be written.
            if (Values theirs = ReadingInto(log); file.LoadInto(theirs, log)) {
                // Assigns the tables alone; `file`, `saved` and `changed` keep their state.
                static_cast<Values&>(*this) = Merged(std::move(theirs), saved, *this);
            }
        }
        const Status written = file.Save<Values>(*this);
        // Left alone on failure, so that the changes still count as unsaved at the next attempt.
        if (written) saved = *this;
        return written;
    }

    /// The keys whose values the file does not hold yet.
    std::vector<std::string> Unsaved() const {
        std::set<std::string> keys = KeysOf(saved);
        keys.merge(KeysOf(*this));
        std::vector<std::string> unsaved;
        for (const std::string& key : keys) {
            if (Find(*this, key) != Find(saved, key)) unsaved.push_back(key);
        }
        return unsaved;
    }

    // Sums the three counts so that every table is cleared, and erasing an absent key does not ask
    // for a write.
    void Erase(const std::string& key) { changed |= ints.erase(key) + floats.erase(key) + strings.erase(key) > 0; }

    template <class T>
    void Set(Table<T>& table, std::string key, T value) {
        // Setting an equal value again, even every frame, causes no write.
        if (const auto found = table.find(key); found != table.end() && found->second == value) return;
        // Removes the key from every table, its own included, since `emplace` would not replace an
        // existing entry.
        Erase(key);
        table.emplace(std::move(key), std::move(value));
        changed = true;
    }
};

Preferences::Preferences(const std::filesystem::path& dataFolder, Log& log) : log_(log) {
    RecordFile file(dataFolder / kFileName, JsonStyle::Indented);
    Values values = ReadingInto(log);
    // Starts again from empty tables, in case a failed load had filled some of them.
    if (!file.LoadInto(values, log)) values = ReadingInto(log);
    store_ = std::make_unique<Store>(std::move(values), std::move(file));
}

Preferences::~Preferences() {
    // Values that were only jotted do not bring about a write here.
    if (!store_->changed) return;
    const Status saved = store_->Write(log_, kQuitPatience);
    if (saved) return;
    log_.Warning("The preferences are not saved at quit ({}), and these changes are lost: {}", saved.reason(),
                 fmt::join(store_->Unsaved(), ", "));
}

int Preferences::GetInt(std::string_view key, int fallback) const { return ValueIn(store_->ints, key, fallback); }

float Preferences::GetFloat(std::string_view key, float fallback) const {
    return ValueIn(store_->floats, key, fallback);
}

int Preferences::GetInt(std::string_view key, int fallback, Allowed<int> allowed) const {
    return ValueWithin(store_->ints, key, fallback, allowed, log_);
}

float Preferences::GetFloat(std::string_view key, float fallback, Allowed<float> allowed) const {
    return ValueWithin(store_->floats, key, fallback, allowed, log_);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    return ValueIn(store_->strings, key, std::string(fallback));
}

void Preferences::SetInt(std::string_view key, int value) { store_->Set(store_->ints, std::string(key), value); }

void Preferences::SetFloat(std::string_view key, float value) {
    // NaN does not equal itself, so Set and Merged would take it for a change every time.
    if (!std::isfinite(value)) return log_.Warning("The preference \"{}\" cannot be set to {}", key, value);
    store_->Set(store_->floats, std::string(key), value);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    store_->Set(store_->strings, std::string(key), std::string(value));
}

void Preferences::JotInt(std::string_view key, int value) {
    // Puts the flag back as it was, so a write that was already due stays due. The next write
    // takes the jotted value along, as it saves whole tables.
    const bool changed = store_->changed;
    SetInt(key, value);
    store_->changed = changed;
}

int Preferences::Increment(std::string_view key) {
    // Clamping before adding avoids overflow: a count at the maximum stays there, and -5 becomes
    // 1. A key that held a float or a string also becomes 1, as an int.
    const int count = std::clamp(GetInt(key), 0, std::numeric_limits<int>::max() - 1) + 1;
    SetInt(key, count);
    return count;
}

bool Preferences::Has(std::string_view key) const {
    return store_->ints.contains(key) || store_->floats.contains(key) || store_->strings.contains(key);
}

void Preferences::Delete(std::string_view key) { store_->Erase(std::string(key)); }

void Preferences::DeleteAll() {
    // `saved` keeps the old keys, so a merge sees them as deleted, while keys that another game
    // has added since survive.
    static_cast<Values&>(*store_) = {};
    store_->changed = true;
}

bool Preferences::Save() {
    if (!store_->changed) return true;
    // Reset before the attempt, so that after a failure Update waits the full delay again and does
    // not retry every frame.
    unsavedFor_ = 0;
    const Status saved = store_->Write(log_);
    // A full disk fails every retry, and one line says enough.
    if (!saved && !failing_) log_.Warning("The preferences are not saved: {}", saved.reason());
    // A failure leaves the changes due, and a success lets a later failure be logged again.
    failing_ = store_->changed = !saved;
    return !failing_;
}

void Preferences::Update(float realSeconds) {
    if (!store_->changed) return;
    // Counts from the first unsaved change and is not restarted by later ones, so a value that
    // keeps changing cannot put off the save. With frames of 0.5 seconds, the fourth call saves.
    unsavedFor_ += realSeconds;
    if (unsavedFor_ >= kSaveDelay) Save();
}

}  // namespace rubble
