/*
 * Serves seeds and the time of day from one shared state whose switch selects the source, system
 * entropy and clock or a fixed sequence and world time, so MakeRepeatable must run before the
 * first seed is drawn.
 */
#include "engine/Repeatable.hpp"

#include <random>

#include "engine/Time.hpp"

namespace Engine {

namespace {
struct RepeatableState {
    bool on = false;
    std::mt19937 seeds;
};
RepeatableState& State() {
    static RepeatableState state;
    return state;
}
}  // namespace

// In a repeatable play each call advances the shared sequence, so callers must ask in the same
// order every time.
std::uint32_t Repeatable::Seed() {
    RepeatableState& s = State();
    if (s.on) return static_cast<std::uint32_t>(s.seeds());
    return std::random_device{}();
}

std::uint32_t Repeatable::IndependentSeed(std::uint32_t salt) {
    if (State().on) return salt;
    return std::random_device{}();
}

Repeatable::TimePoint Repeatable::Now() {
    if (!State().on) return std::chrono::system_clock::now();
    const auto since = std::chrono::duration<double>(Time::UnscaledTimeSinceStart());
    return RepeatableStart() + std::chrono::duration_cast<std::chrono::system_clock::duration>(since);
}

void Repeatable::MakeRepeatable() {
    RepeatableState& s = State();
    s.on = true;
    // Reseeding means a second call starts the sequence over.
    s.seeds.seed(0x9e3779b9u);
}

bool Repeatable::IsRepeatable() { return State().on; }

Repeatable::TimePoint Repeatable::RepeatableStart() {
    return std::chrono::sys_days{std::chrono::year{2000} / 1 / 1};
}

}  // namespace Engine
