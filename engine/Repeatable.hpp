#pragma once
#include <chrono>
#include <cstdint>

namespace Engine {

/// What would make two plays of the game differ although the player did the same: the seeds of
/// its random number generators and the date and time of day (saves are stamped with it).
/// Normally the system's entropy and clock; a play that must repeat exactly (scripted input)
/// makes both fixed: seeds from one fixed sequence, and a clock that starts at a fixed moment and
/// moves on with the world's unscaled time.
class Repeatable {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    /// A seed for a new generator.
    static std::uint32_t Seed();
    /// A seed for a generator whose numbers only change how things look, never the play (the
    /// saving indicator's display time). A repeatable play gives it `salt` and takes nothing from
    /// the sequence, so whether and when such a generator is made changes no other seed.
    static std::uint32_t IndependentSeed(std::uint32_t salt);
    /// The date and time of day as the game sees it.
    static TimePoint Now();

    /// From now on, seeds and the clock repeat from play to play.
    static void MakeRepeatable();
    static bool IsRepeatable();
    /// The moment a repeatable play's clock starts at: 2000-01-01 00:00:00 UTC.
    static TimePoint RepeatableStart();
};

}  // namespace Engine
