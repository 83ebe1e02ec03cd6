#pragma once
#include "engine/Object.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "run/triggers/TriggerArea.hpp"

namespace Brem {

class EndLauncher;

/// Counts the times the hero falls into it; from the `maxJumps`-th falling entry on, each one
/// launches the ending of the EndLauncher on its object (the run takes the first).
class JumpCounterArea : public TriggerArea {
public:
    int maxJumps = 0;
    /// Only grows while the scene lives.
    int jumpCounter = 0;

    static void Describe(Engine::TypeBuilder<JumpCounterArea>& t);

    EndLauncher* MaxJumpsEnd() const;

protected:
    void Awake() override;
    void OnTriggerEnterAction(Engine::Collider2D& collider) override;

private:
    Engine::Handle<EndLauncher> maxJumpsEnd_;
};

}  // namespace Brem
