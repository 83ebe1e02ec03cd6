/*
 * Chooses at random which hint papers stay active in the level. Start asks the progression service
 * for the available hint ids, draws distinct ones up to a limit and deactivates the other
 * children. A paper's id is its index among the children, so their order must not change before
 * this runs.
 */
#include "presentation/hints/HintPapersManager.hpp"

#include <algorithm>
#include <random>
#include <vector>

#include "engine/Repeatable.hpp"
#include "engine/SceneObject.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "services/container/Core.hpp"
#include "services/contracts/RunServices.hpp"

namespace Brem {

namespace {

/// A pick gives up after this many draws that found only chosen ids.
constexpr int kDrawsPerPick = 10;

}  // namespace

void HintPapersManager::Describe(Engine::TypeBuilder<HintPapersManager>& t) {
    t.Field("maxVisiblePapers", &HintPapersManager::maxVisiblePapers);
}

// A function-local static holds the one source that all managers share, made on first use.
std::function<int(int)>& HintPapersManager::Source() {
    static std::function<int(int)> source;
    return source;
}

void HintPapersManager::SetRandomSource(std::function<int(int)> source) { Source() = std::move(source); }

// Requires a count of at least 1, since the upper bound is count - 1. An outside source's result
// is clamped into range; the built-in generator is seeded once, on its first use.
int HintPapersManager::RandomIndex(int count) {
    if (const auto& source = Source()) return std::clamp(source(count), 0, count - 1);
    static std::mt19937 engine{Engine::Repeatable::Seed()};
    return std::uniform_int_distribution<int>(0, count - 1)(engine);
}

Engine::SceneObject* HintPapersManager::GetPaper(int id) const {
    const auto& children = GetTransform().Children();
    if (id < 0 || id >= static_cast<int>(children.size())) return nullptr;
    return &children[static_cast<size_t>(id)]->Owner();
}

void HintPapersManager::Start() {
    auto progression = Core::Get<Services::IProgressionService>();
    const int papers = static_cast<int>(GetTransform().Children().size());
    std::vector<int> chosen;
    const int endingsLeft = progression->EndingsEnabled() - progression->UnlockedEndingsCount();
    if (endingsLeft > 0) {
        const std::vector<int> available = progression->GetAvailableHints(papers);
        // The smallest limit wins: with 3 visible papers allowed, 5 hints available and 2 endings
        // left, 2 picks are made.
        const int count = std::min({maxVisiblePapers, static_cast<int>(available.size()), endingsLeft});
        for (int pick = 0; pick < count; ++pick) {
            // A draw that hits a chosen id is repeated. When all 10 draws do, the pick is dropped,
            // so fewer papers than count may stay.
            for (int draw = 0; draw < kDrawsPerPick; ++draw) {
                const int id = available[static_cast<size_t>(RandomIndex(static_cast<int>(available.size())))];
                if (std::find(chosen.begin(), chosen.end(), id) != chosen.end()) continue;
                chosen.push_back(id);
                break;
            }
        }
    }
    // Deactivating does not change the children's order, so the indices stay the papers' ids.
    const std::vector<Engine::Transform*> children = GetTransform().Children();
    // With no endings left, chosen is empty and every paper is switched off.
    for (int i = 0; i < static_cast<int>(children.size()); ++i)
        if (std::find(chosen.begin(), chosen.end(), i) == chosen.end())
            children[static_cast<size_t>(i)]->Owner().SetActive(false);
}

}  // namespace Brem
