/*
 * Fills a row's list with evenly spaced numbers. The base class calls InitializeOptionList once,
 * and each element's intValue equals its index, so a level can serve as either.
 */
#include "menus/options/OptionNumberLevels.hpp"

#include <charconv>

#include "engine/serialization/TypeRegistry.hpp"

namespace Brem {

void OptionNumberLevels::Describe(Engine::TypeBuilder<OptionNumberLevels>& t) {
    t.Field("levelsData", &OptionNumberLevels::levelsData);
}

std::string OptionNumberLevels::LevelText(float value) {
    char buffer[32];
    // to_chars writes no terminating zero, so the string is built from the `end` it returns.
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (error != std::errc{}) return std::to_string(value);
    return std::string(buffer, end);
}

void OptionNumberLevels::InitializeOptionList(std::vector<OptionElement>& list) {
    list.clear();
    const OptionNumberLevelsData defaults;
    // `defaults` is a named local because `data` may refer to it throughout the loop.
    const OptionNumberLevelsData& data = levelsData ? *levelsData : defaults;
    for (int i = 0; i < data.levels; ++i) {
        OptionElement e;
        // With a factor of 10, level 3 shows "30" but keeps intValue 3; with 0.5, level 5 shows
        // "2.5".
        e.text = LevelText(static_cast<float>(i) * data.levelFactor);
        e.intValue = i;
        list.push_back(std::move(e));
    }
}

}  // namespace Brem
