#pragma once
#include "proto/world/TriggerArea.hpp"
#include "services/contracts/PrototypeServices.hpp"

namespace Proto {

/// An end trigger that acts on every entry. One that needs the hero at full weight (more than
/// four skills) asks for its ending 4 s after each such entry; the others at once, the princess
/// turning into the one without equipment for a hero with three skills or more.
class EndTrigger : public TriggerArea {
public:
    static constexpr int kFullWeight = 4;
    static constexpr float kFullWeightDelay = 4.0f;
    static constexpr int kEquippedSkills = 3;

    EndingTypes endingType = EndingTypes::None;
    bool requireFullWeight = false;

    static void Describe(Engine::TypeBuilder<EndTrigger>& t);

    /// What an entry with `skills` skills asks for (the configured ending stays as it is).
    EndingTypes EndingFor(int skills) const;

    void OnTriggerEnter2D(Engine::Collider2D& other) override;
    /// Reached through a delayed call by name.
    void DelayedEnding();
};

}  // namespace Proto
