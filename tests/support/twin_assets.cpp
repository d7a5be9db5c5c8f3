/*
 * Writes the library's JSON by hand; the assets differ in their save time alone.
 */
#include "support/twin_assets.h"

#include <fmt/core.h>

namespace rubble {

std::string TwinTime(int i, bool savedAgain) {
    // Integer division pairs neighbours: 4 and 5 both give "2".
    return savedAgain ? fmt::format("again {}", i) : fmt::format("{}", i / 2);
}

std::string TwinAssets(const std::vector<int>& order, const std::function<bool(int)>& savedAgain) {
    std::string text = R"({"assets":[)";
    for (const int i : order) {
        // The first asset follows '[' and gets no comma.
        if (text.back() == '}') text += ',';
        text += fmt::format(R"({{"assetName":"Tower","saveTime":"{}","iconData":[],"item":{{}}}})",
                            TwinTime(i, savedAgain(i)));
    }
    return text + "]}";
}

}  // namespace rubble
