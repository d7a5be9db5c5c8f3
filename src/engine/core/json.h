// Records as JSON text. A record lists its fields once, and is both written and read by that list:
//
//     struct Crate {
//         std::string name;
//         Vec3 size{1};
//
//         void Fields(Json& json) {
//             json.Field("name", name);
//             json.Field("size", size);
//         }
//     };
//
// A field is a bool, an int, a float, a string, an enum (as its number), a `Vec3`, a `Color`, a `Blob`, another record,
// or a `vector`, a `map` by string or an `optional` of those. Keys are written in the order listed. In reading, unknown
// keys are skipped and a key that is missing or null leaves its field's default. Numbers must be finite, floats read
// back exactly, and a failure's reason names the field: "crates[2].size.x: expected a number".
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/files.h"
#include "engine/core/math.h"
#include "engine/core/result.h"

namespace rubble {

enum class JsonStyle { Compact, Indented };

/// The bytes of a file within a record, written as a list of numbers on one line. Any other value reads as no bytes.
/// Only a blob can hold a list of thousands of bare digits: such a list is not taken apart into values.
struct Blob {
    std::string bytes;
};

/// What a record shows its fields to: a writer or a reader.
class Json {
public:
    using Visit = std::function<void(Json&)>;

    /// For a field that is written and never read.
    virtual bool writing() const = 0;

    template <class T>
    void Field(std::string_view key, T& value) {
        if (!EnterField(key)) return;
        Value(value);
        Leave();
    }
    /// An empty one is not written.
    template <class T>
    void Field(std::string_view key, std::optional<T>& value) {
        if ((writing() && !value) || !EnterField(key)) return;
        Value(value ? *value : value.emplace());
        Leave();
    }

    /// Told the key of each entry that a reader leaves out, and why.
    using Dropped = std::function<void(const std::string& key, const std::string& why)>;
    /// A map of which a reader leaves out each entry that cannot be read, and reads the others. Should the member not
    /// be a map at all, it is left empty and `dropped` is told its own key.
    template <class T, class Order>
    void FieldOfGoodEntries(std::string_view key, std::map<std::string, T, Order>& map, const Dropped& dropped) {
        if (!EnterField(key)) return;
        const std::optional<std::string> problem = Attempt([&] {
            BeginObject();
            for (const std::string& entry : KeysToRead()) map.try_emplace(entry);
            for (auto entry = map.begin(); entry != map.end();) {
                const std::optional<std::string> why = Attempt([&] { Field(entry->first, entry->second); });
                if (!why) {
                    ++entry;
                    continue;
                }
                dropped(entry->first, *why);
                entry = map.erase(entry);
            }
            EndObject();
        });
        if (problem) {
            map.clear();
            dropped(std::string(key), *problem);
        }
        Leave();
    }

    /// The text of a record that `fields` lists. `ToJson` and `FromJson` are the usual way in.
    static Result<std::string> Write(const Visit& fields, JsonStyle style);
    static Status Read(std::string_view text, const Visit& fields);

protected:
    ~Json() = default;

    virtual void Value(bool& value) = 0;
    virtual void Value(int& value) = 0;
    virtual void Value(float& value) = 0;
    virtual void Value(std::string& value) = 0;
    virtual void Value(Blob& value) = 0;
    void Value(Vec3& value);
    void Value(Color& value);

    template <class T>
    void Value(T& value) {
        if constexpr (std::is_enum_v<T>) {
            int number = static_cast<int>(value);
            Value(number);
            if (!writing()) value = static_cast<T>(number);
        } else {
            BeginObject();
            value.Fields(*this);
            EndObject();
        }
    }
    template <class T>
    void Value(std::vector<T>& list) {
        list.resize(BeginList(list.size()));
        for (std::size_t index = 0; index < list.size(); ++index) {
            EnterItem(index);
            Value(list[index]);
            Leave();
        }
        EndList();
    }
    template <class T, class Order>
    void Value(std::map<std::string, T, Order>& map) {
        BeginObject();
        for (const std::string& key : KeysToRead()) map.try_emplace(key);
        for (auto& [key, value] : map) Field(key, value);
        EndObject();
    }

    virtual void BeginObject() = 0;
    virtual void EndObject() {}
    /// Given the list's size, returns the size it is to have.
    virtual std::size_t BeginList(std::size_t size) = 0;
    virtual void EndList() {}
    virtual std::vector<std::string> KeysToRead() const { return {}; }
    /// False if there is no such field to read.
    virtual bool EnterField(std::string_view key) = 0;
    virtual void EnterItem(std::size_t index) = 0;
    virtual void Leave() = 0;
    /// Runs `read`, and if it fails, returns why and goes on from where it began.
    virtual std::optional<std::string> Attempt(const std::function<void()>& read) = 0;
};

/// Whether a record's writer keeps `text` as it is: that is, whether it is UTF-8.
bool IsUtf8(std::string_view text);
/// `text` with every byte that makes no UTF-8 letter replaced as a record's writer replaces it.
std::string AsUtf8(std::string_view text);

/// Fails only for a number that is not finite, or for a record too large to be read back.
template <class Record>
Result<std::string> ToJson(const Record& record, JsonStyle style = JsonStyle::Compact) {
    // One list of fields serves both directions, so it cannot be const; a writer changes nothing.
    return Json::Write([&](Json& json) { const_cast<Record&>(record).Fields(json); }, style);
}

template <class Record>
Result<Record> FromJson(std::string_view text) {
    Record record;
    const Status status = Json::Read(text, [&](Json& json) { record.Fields(json); });
    if (!status) return status.failure();
    return record;
}

template <class Record>
Status WriteJsonFile(const std::filesystem::path& path, const Record& record, JsonStyle style = JsonStyle::Compact) {
    const Result<std::string> text = ToJson(record, style);
    if (!text) return Failure{"cannot write " + path.string() + ": " + text.reason()};
    return WriteFile(path, *text);
}

template <class Record>
Result<Record> ReadJsonFile(const std::filesystem::path& path) {
    const Result<std::string> text = ReadFile(path);
    if (!text) return text.failure();
    Result<Record> record = FromJson<Record>(*text);
    if (!record) return Failure{"cannot read " + path.string() + ": " + record.reason()};
    return record;
}

}  // namespace rubble
