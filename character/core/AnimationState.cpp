/*
 * Builds the list of all animation states and looks up their names, both from the enum's own
 * table.
 */
#include "character/core/AnimationState.hpp"

#include <algorithm>

namespace Stridekit {

const std::array<AnimationState, 156> AllAnimationStates = [] {
    const auto& entries = Engine::EnumInfo<AnimationState>::entries;
    static_assert(std::tuple_size_v<std::decay_t<decltype(entries)>> == 156, "every state has a name");
    std::array<AnimationState, 156> all{};
    for (size_t i = 0; i < all.size(); ++i) all[i] = entries[i].value;
    return all;
}();

std::string_view AsString(AnimationState state) {
    // The names are in ascending order of value.
    const auto& entries = Engine::EnumInfo<AnimationState>::entries;
    auto it =
        std::lower_bound(entries.begin(), entries.end(), state,
                         [](const Engine::EnumEntry<AnimationState>& e, AnimationState s) { return e.value < s; });
    // The search stops at the first value not below the state, so a gap needs this check: 25 lands
    // on WALK (100) and gives "NONE".
    if (it != entries.end() && it->value == state) return it->name;
    return "NONE";
}

}  // namespace Stridekit
