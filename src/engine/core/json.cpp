#include "engine/core/json.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/float_text.h"

namespace rubble {
namespace {

/// Its fractions are floats: going through a double would round some of them twice.
using Node = nlohmann::basic_json<std::map, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;

constexpr int kDeepestNesting = 64;
/// With the size of the text, this bounds the memory that a file can claim.
constexpr int kMostValues = 2'000'000;
constexpr std::size_t kIndent = 4;
/// A list of whole numbers that takes this many characters or more is a blob.
constexpr std::size_t kLongList = 8192;

/// The way from the record to the value in hand, for naming it in a failure.
class Trail {
public:
    void PushKey(std::string_view key) { steps_.push_back({.key = key}); }
    std::size_t depth() const { return steps_.size(); }
    void Unwind(std::size_t depth) { steps_.resize(depth); }
    void PushIndex(std::size_t index) { steps_.push_back({.index = index}); }
    void Pop() { steps_.pop_back(); }

    [[noreturn]] void Fail(std::string_view problem) const {
        std::string place;
        for (const Step& step : steps_) {
            place +=
                step.index ? fmt::format("[{}]", *step.index) : fmt::format("{}{}", place.empty() ? "" : ".", step.key);
        }
        throw Failure{fmt::format("{}{}{}", place, place.empty() ? "" : ": ", problem)};
    }

private:
    struct Step {
        std::string_view key;
        std::optional<std::size_t> index;
    };

    std::vector<Step> steps_;
};

/// The parser never sees a blob, but an object with this key and the blob's number in its place.
constexpr std::string_view kBlobKey = "blob";

using Blobs = std::vector<std::string_view>;

/// The blob that `text` begins with, brackets and all, or nothing.
std::string_view LeadingBlob(std::string_view text) {
    // The search stops at the first character that no blob holds, and a bracket is one: so no character is looked
    // at on behalf of two brackets, and a survey stays linear whatever the text.
    constexpr std::string_view kInside = "0123456789, \n\r\t";
    const std::size_t close = text.find_first_not_of(kInside, 1);
    if (close == text.npos || text[close] != ']' || close + 1 < kLongList) return {};
    return text.substr(0, close + 1);
}

/// The bytes that the numbers of a list in brackets spell, or none if one of them is no byte.
std::string ParseBytes(std::string_view list) {
    constexpr unsigned kLargestByte = 255;
    std::string bytes(list.size() / 2 + 1, '\0');
    char* next = bytes.data();
    unsigned number = 0;
    unsigned allBits = 0;
    bool afterDigit = false;
    // It has no branches: the lengths of a picture's numbers cannot be predicted.
    for (const char c : list) {
        const unsigned digit = c - '0';
        const bool isDigit = digit < 10;
        *next = static_cast<char>(number);
        next += afterDigit & !isDigit;
        number = (number * 10 + digit) * isDigit;
        allBits |= number;
        afterDigit = isDigit;
    }
    return allBits > kLargestByte ? std::string() : std::string(bytes.data(), next);
}

/// Measures a text before anything is built from it, and finds its blobs. Whether it is JSON at all is left to the
/// parser.
Result<Blobs> Survey(std::string_view text) {
    if (text.size() > kLargestFile) return Failure{"too large"};
    Blobs blobs;
    int depth = 0;
    int values = 0;
    bool inString = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '"') inString = !inString;
        if (inString) {
            if (c == '\\') ++at;
            continue;
        }
        if (const std::string_view blob = c == '[' ? LeadingBlob(text.substr(at)) : ""; !blob.empty()) {
            at += blobs.emplace_back(blob).size() - 1;
            continue;
        }
        const bool opens = c == '{' || c == '[';
        if (opens && ++depth > kDeepestNesting) return Failure{"nested too deeply"};
        if (c == '}' || c == ']') --depth;
        if ((opens || c == ',') && ++values > kMostValues) return Failure{"too many values"};
    }
    return blobs;
}

std::string WithoutBlobs(std::string_view text, const Blobs& blobs) {
    std::string rest;
    const char* from = text.data();
    for (std::size_t index = 0; index < blobs.size(); ++index) {
        rest.append(from, blobs[index].data()) += fmt::format(R"({{"{}":{}}})", kBlobKey, index);
        from = blobs[index].data() + blobs[index].size();
    }
    return rest.append(from, text.data() + text.size());
}

class Writer final : public Json {
public:
    explicit Writer(JsonStyle style) : indented_(style == JsonStyle::Indented) {}

    std::string Run(const Visit& fields) {
        BeginObject();
        fields(*this);
        EndObject();
        return std::move(text_);
    }
    bool writing() const override { return true; }

private:
    void Value(bool& value) override { text_ += value ? "true" : "false"; }
    void Value(int& value) override { text_ += std::to_string(value); }
    void Value(float& value) override {
        if (!std::isfinite(value)) trail_.Fail("the number is not finite");
        const std::string number = FloatText(value);
        text_ += number;
        if (number.find_first_of(".e") == number.npos) text_ += ".0";
    }
    void Value(std::string& value) override { Quote(value); }
    void Value(Blob& value) override {
        text_ += '[';
        for (const std::uint8_t byte : value.bytes) {
            char digits[3];
            text_.append(digits, std::to_chars(digits, std::end(digits), byte).ptr) += ',';
        }
        if (!value.bytes.empty()) text_.pop_back();
        text_ += ']';
    }

    void BeginObject() override { Open('{'); }
    void EndObject() override { Close('}'); }
    std::size_t BeginList(std::size_t size) override {
        Open('[');
        return size;
    }
    void EndList() override { Close(']'); }
    bool EnterField(std::string_view key) override {
        trail_.PushKey(key);
        Separate();
        Quote(key);
        text_ += indented_ ? ": " : ":";
        return true;
    }
    void EnterItem(std::size_t index) override {
        trail_.PushIndex(index);
        Separate();
    }
    void Leave() override { trail_.Pop(); }
    std::optional<std::string> Attempt(const std::function<void()>& write) override {
        // A writer's failure is the whole record's.
        write();
        return std::nullopt;
    }

    /// Bytes that are not UTF-8 are replaced, since they would make the whole file unreadable.
    void Quote(std::string_view text) { text_ += Node(text).dump(-1, ' ', false, Node::error_handler_t::replace); }
    void Open(char bracket) {
        text_ += bracket;
        ++depth_;
        empty_ = true;
    }
    void Close(char bracket) {
        --depth_;
        if (!std::exchange(empty_, false)) BreakLine();
        text_ += bracket;
    }
    void Separate() {
        if (!std::exchange(empty_, false)) text_ += ',';
        BreakLine();
    }
    void BreakLine() {
        if (indented_) text_.append("\n").append(depth_ * kIndent, ' ');
    }

    std::string text_;
    Trail trail_;
    bool indented_;
    std::size_t depth_ = 0;
    bool empty_ = true;  ///< Whether the innermost object or list has no member yet.
};

class Reader final : public Json {
public:
    Reader(const Node& root, const Blobs& blobs) : nodes_{&root}, blobs_(blobs) {}

    void Run(const Visit& fields) {
        BeginObject();
        fields(*this);
    }
    bool writing() const override { return false; }

private:
    void Value(bool& value) override { value = Expect(node().is_boolean(), "true or false").get<bool>(); }
    void Value(int& value) override {
        using Limits = std::numeric_limits<int>;
        const auto number = Expect(node().is_number_integer(), "a whole number").get<double>();
        if (number < Limits::min() || number > Limits::max()) trail_.Fail("the number is out of range");
        value = static_cast<int>(number);
    }
    void Value(float& value) override { value = Expect(node().is_number(), "a number").get<float>(); }
    void Value(std::string& value) override { value = Expect(node().is_string(), "a string").get<std::string>(); }
    void Value(Blob& value) override {
        if (const auto index = node().find(kBlobKey); index != node().end()) {
            if (index->is_number_unsigned() && *index < blobs_.size()) value.bytes = ParseBytes(blobs_[*index]);
        } else if (node().is_array() && std::ranges::all_of(node(), &Node::is_number_unsigned)) {
            value.bytes = ParseBytes(node().dump());
        }
    }

    void BeginObject() override { Expect(node().is_object(), "an object"); }
    std::size_t BeginList(std::size_t) override { return Expect(node().is_array(), "a list").size(); }
    std::vector<std::string> KeysToRead() const override {
        std::vector<std::string> keys;
        for (const auto& member : node().items()) keys.push_back(member.key());
        return keys;
    }
    bool EnterField(std::string_view key) override {
        const auto member = node().find(key);
        if (member == node().end() || member->is_null()) return false;
        trail_.PushKey(key);
        nodes_.push_back(&*member);
        return true;
    }
    void EnterItem(std::size_t index) override {
        trail_.PushIndex(index);
        nodes_.push_back(&node()[index]);
    }
    void Leave() override {
        trail_.Pop();
        nodes_.pop_back();
    }
    std::optional<std::string> Attempt(const std::function<void()>& read) override {
        const std::size_t depth = nodes_.size();
        const std::size_t steps = trail_.depth();
        try {
            read();
            return std::nullopt;
        } catch (const Failure& failure) {
            nodes_.resize(depth);
            trail_.Unwind(steps);
            return failure.reason;
        }
    }

    const Node& node() const { return *nodes_.back(); }
    const Node& Expect(bool found, std::string_view kind) const {
        if (!found) trail_.Fail(fmt::format("expected {}", kind));
        return node();
    }

    std::vector<const Node*> nodes_;
    const Blobs& blobs_;
    Trail trail_;
};

}  // namespace

bool IsUtf8(std::string_view text) { return AsUtf8(text) == text; }

std::string AsUtf8(std::string_view text) {
    // The writer's own quoting, so that the two never disagree; it escapes only quotes, backslashes and control bytes.
    const Node quoted = Node::parse(Node(text).dump(-1, ' ', false, Node::error_handler_t::replace));
    return quoted.get<std::string>();
}

void Json::Value(Vec3& value) {
    BeginObject();
    Field("x", value.x);
    Field("y", value.y);
    Field("z", value.z);
    EndObject();
}

void Json::Value(Color& value) {
    BeginObject();
    Field("r", value.r);
    Field("g", value.g);
    Field("b", value.b);
    Field("a", value.a);
    EndObject();
}

Result<std::string> Json::Write(const Visit& fields, JsonStyle style) {
    try {
        std::string text = Writer(style).Run(fields);
        if (const auto survey = Survey(text); !survey) return survey.failure();
        return text;
    } catch (const Failure& failure) {
        return failure;
    }
}

Status Json::Read(std::string_view text, const Visit& fields) {
    const Result<Blobs> blobs = Survey(text);
    if (!blobs) return blobs.failure();
    try {
        // A text without blobs, as most are, is parsed where it lies.
        const std::string rest = blobs->empty() ? std::string() : WithoutBlobs(text, *blobs);
        const Node root = Node::parse(blobs->empty() ? text : std::string_view(rest));
        Reader(root, *blobs).Run(fields);
        return {};
    } catch (const Node::parse_error& error) {
        return Failure{blobs->empty() ? fmt::format("not JSON at byte {}", error.byte) : "not JSON"};
    } catch (const Node::out_of_range&) {
        return Failure{"a number is not finite"};
    } catch (const Failure& failure) {
        return failure;
    }
}

}  // namespace rubble
