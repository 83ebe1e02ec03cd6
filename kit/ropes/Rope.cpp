/*
 * Sorts the sections by world height when Init runs and answers neighbour queries from that stored
 * order, so later swinging does not change which section counts as above another.
 */
#include "kit/ropes/Rope.hpp"

#include <algorithm>

#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "kit/ropes/RopeSection.hpp"

namespace Stridekit {

void Rope::Init() {
    std::vector<RopeSection*> found;
    Owner().GetComponentsInChildren<RopeSection>(found, true);
    // Stable, so sections at equal height stay in the order they were found.
    std::stable_sort(found.begin(), found.end(), [](const RopeSection* a, const RopeSection* b) {
        return a->GetTransform().Position().y > b->GetTransform().Position().y;
    });
    sections.assign(found.begin(), found.end());
    if (sections.empty()) Engine::Console::Warning("Rope has no rope sections");
}

int Rope::IndexOf(const RopeSection& section) const {
    for (size_t i = 0; i < sections.size(); ++i)
        if (sections[i].Get() == &section) return static_cast<int>(i);
    return -1;
}

RopeSection* Rope::GetSectionAbove(const RopeSection& section) const {
    const int i = IndexOf(section);
    // The test rejects both the first section (0) and one not in the list (-1).
    return i > 0 ? sections[static_cast<size_t>(i - 1)].Get() : nullptr;
}

RopeSection* Rope::GetSectionBelow(const RopeSection& section) const {
    const int i = IndexOf(section);
    // Without i >= 0, an unlisted section (-1) would be given section 0 as its neighbour.
    return i >= 0 && i + 1 < static_cast<int>(sections.size()) ? sections[static_cast<size_t>(i + 1)].Get() : nullptr;
}

}  // namespace Stridekit
