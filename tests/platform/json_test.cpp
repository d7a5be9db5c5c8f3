/*
 * Writes structs to JSON and reads them back, with attention to exact floats, damaged text and
 * reading time. A type lists its members once in Fields, and that one list serves both directions.
 * Crate and Yard are small samples that nest a vector, an enum, lists and an optional. Failures
 * come back as a Result whose reason gives the path to the bad value.
 */
#include "engine/core/json.h"

#include <gmock/gmock.h>

#include <bit>

#include "engine/core/float_text.h"
#include "engine/core/random.h"
#include "support/growth.h"

namespace rubble {
namespace {

enum class Side { Entry, Exit };

// The defaults matter to the tests: a size of 1 on each axis shows which components a text left
// untouched.
struct Crate {
    Vec3 size{1};
    Side side = Side::Entry;

    void Fields(Json& json) {
        json.Field("size", size);
        json.Field("side", side);
    }
};

struct Yard {
    std::string name;
    bool open = false;
    std::vector<Crate> crates;
    std::vector<float> numbers;
    std::optional<Color> paint;

    void Fields(Json& json) {
        json.Field("name", name);
        // The key differs from the member's name, so it is the string given here that ends up in
        // the file.
        json.Field("_open", open);
        json.Field("crates", crates);
        json.Field("numbers", numbers);
        json.Field("paint", paint);
    }
};

// The name holds a quote, a bracket and a backslash, which have to be escaped or left alone
// correctly inside a string.
const Yard kYard{"a\"[\\", true, {{{0.1f, 2, -3}, Side::Exit}}, {}, kClear};
constexpr std::string_view kYardText =
    R"({"name":"a\"[\\","_open":true,"crates":[{"size":{"x":0.1,"y":2.0,"z":-3.0},"side":1}],"numbers":[],)"
    R"("paint":{"r":0.0,"g":0.0,"b":0.0,"a":0.0}})";

TEST(Json, WritesKeysInTheirListedOrderAndReadsThemBack) {
    EXPECT_EQ(*ToJson(kYard), kYardText);
    EXPECT_EQ(*ToJson(*FromJson<Yard>(*ToJson(kYard, JsonStyle::Indented))), kYardText);
    // An empty optional leaves its key out, while empty strings and lists are written. Whole
    // floats keep a ".0".
    EXPECT_EQ(*ToJson(Yard{.numbers = {1, 2}}, JsonStyle::Indented), R"({
    "name": "",
    "_open": false,
    "crates": [],
    "numbers": [
        1.0,
        2.0
    ]
})");
}

TEST(Json, SkipsUnknownKeysAndKeepsDefaultsForMissingOnes) {
    // The null leaves paint empty, the unknown "other" is skipped with all it contains, and
    // {"y":5} changes one component, giving (1, 5, 1).
    const Yard yard = *FromJson<Yard>(R"({"other":[{"name":1}],"paint":null,"crates":[{},{"size":{"y":5}}]})");
    ASSERT_EQ(yard.crates.size(), 2u);
    EXPECT_EQ(yard.crates[0].size, Vec3(1));
    EXPECT_EQ(yard.crates[1].size, Vec3(1, 5, 1));
    EXPECT_FALSE(yard.paint);
}

TEST(Json, EveryFiniteFloatComesBackBitForBit) {
    // The third is rounded wrongly by a reader that goes through a double.
    Yard yard{.numbers = {-0.0f, 1e-45f, 7.038531e-26f, 3.4028235e38f, 16777216}};
    // Fills the list up to 5000 with random bit patterns, which reach tiny and huge values alike.
    // Infinities and NaNs are passed over, since ToJson refuses them.
    for (Random random; yard.numbers.size() < 5000;) {
        const auto number = std::bit_cast<float>(static_cast<std::uint32_t>(random.Next()));
        if (std::isfinite(number)) yard.numbers.push_back(number);
    }
    const Yard back = *FromJson<Yard>(*ToJson(yard));
    // Compared as bits because -0.0 == 0.0 would hide a lost sign.
    const auto bits = std::bit_cast<std::uint32_t, float>;
    EXPECT_TRUE(std::ranges::equal(back.numbers, yard.numbers, {}, bits, bits));
}

TEST(Json, NeverWritesWhatItCouldNotRead) {
    EXPECT_EQ(ToJson(Yard{.crates = {{}, {{0, kInfinity, 0}}}}).reason(), "crates[1].size.y: the number is not finite");
    // "\xD0" begins a two-byte UTF-8 character that never ends, so it is written as the
    // replacement character.
    EXPECT_EQ(FromJson<Yard>(*ToJson(Yard{.name = "cut\xD0"}))->name, "cut\uFFFD");
}

TEST(Json, RefusesJunkWithTheReason) {
    // Bytes count from 1, so the x in "{} x" is byte 4. The side 4294967296 is 2^32, which would
    // become a valid 0 if cut to 32 bits, and 1e39 is above the largest float, about 3.4e38.
    const std::pair<std::string, std::string> cases[] = {
        {"", "not JSON at byte 1"},
        {"{} x", "not JSON at byte 4"},
        {"[]", "expected an object"},
        {R"({"name":3})", "name: expected a string"},
        {R"({"crates":{}})", "crates: expected a list"},
        {R"({"crates":[null]})", "crates[0]: expected an object"},
        {R"({"crates":[{},{"size":{"x":"1"}}]})", "crates[1].size.x: expected a number"},
        {R"({"crates":[{"side":4294967296}]})", "crates[0].side: the number is out of range"},
        {R"({"numbers":[1e39]})", "a number is not finite"},
        {std::string(100'000, '['), "nested too deeply"},
        {std::string(3'000'000, ','), "too many values"},
    };
    for (const auto& [text, reason] : cases) EXPECT_EQ(FromJson<Yard>(text).reason(), reason);
}

std::string Repeated(std::string_view text, std::size_t times) {
    std::string all;
    all.reserve(text.size() * times);
    while (times-- > 0) all += text;
    return all;
}

TEST(Json, ReadsAnyTextInTimeThatGrowsOnlyWithItsLength) {
    // Four megabytes at scale 1.
    const auto cases = [](int scale) {
        // Shifting by 22 gives 4 MiB at scale 1 and 16 MiB at scale 4.
        const std::size_t size = static_cast<std::size_t>(scale) << 22;
        const std::string blanks(size, ' ');
        const std::string digits(size, '0');
        return std::vector<std::string>{
            // Brackets that could each open a blob, before megabytes that hold none.
            Repeated("[}", 10'000 * scale) + blanks + "]",
            "[" + Repeated("1,", size / 2),
            R"({"numbers":[-1)" + digits + "]}",
            R"({"numbers":[0.)" + digits + "1]}",
            R"({"numbers":[1e)" + digits + "1]}",
            R"({"name":")" + Repeated(R"(\u0041)", size / 6) + R"("})",
            R"({"crates":[)" + Repeated("{},", size / 3) + "{}]}",
        };
    };
    // Built before the measuring, so that only FromJson is timed.
    const std::vector<std::string> small = cases(1), large = cases(4);
    for (std::size_t index = 0; index < small.size(); ++index) {
        EXPECT_TRUE(GrowsLinearly([&](int scale) {
            // Some of these texts are deliberately broken, and a refusal must be as quick as a
            // success, so the result does not matter.
            std::ignore = FromJson<Yard>((scale == 1 ? small : large)[index]);
        })) << small[index].substr(0, 40);
    }
}

TEST(Json, WhateverAMangledFileGivesCanBeWrittenAgain) {
    Random random;
    for (int round = 0; round < 3000; ++round) {
        std::string text(kYardText);
        // Mostly a character of valid JSON, to get past the first checks more often; otherwise an
        // arbitrary byte.
        random.Pick(text) = random.Chance(0.8f) ? random.Pick(kYardText) : static_cast<char>(random.Next());
        // A position equal to the size is legal for erase and removes nothing.
        text.erase(random.Int(0, static_cast<int>(text.size())), random.Int(0, 3));
        const Result<Yard> yard = FromJson<Yard>(text);
        // Refusing the text is fine. What is accepted must not hold a value that ToJson rejects.
        EXPECT_TRUE(!yard || ToJson(*yard)) << text;
    }
}

TEST(FloatText, IsShortestAndParsesStrictly) {
    EXPECT_EQ(FloatText(2), "2");
    EXPECT_EQ(FloatText(0.1f), "0.1");
    EXPECT_EQ(FloatText(100000), "100000");
    EXPECT_EQ(ParseFloat("-1.5"), -1.5f);
    // The whole text must be one finite number: "1x" has a rest, and 1e39 overflows a float.
    for (const char* text : {"", "1x", "nan", "inf", "1e39"}) EXPECT_FALSE(ParseFloat(text)) << text;
}

}  // namespace
}  // namespace rubble
