#pragma once
#include "kit/pushables/Pushable.hpp"

namespace Stridekit {

/// A pushable object that the character's pull movement can also drag along.
class PushablePullable : public Pushable, public IPullable {
public:
    /// Moves the object by `amount` on the next physics step; its rotation stays free.
    void Pull(IMob& character, Engine::Vec2 amount) override;
    float Mass() const override { return Pushable::Mass(); }

    static void Describe(Engine::TypeBuilder<PushablePullable>&) {}
};

}  // namespace Stridekit
