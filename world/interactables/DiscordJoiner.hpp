#pragma once
#include "engine/serialization/TypeRegistry.hpp"
#include "world/interactables/Pilotable.hpp"

namespace Brem {

/// A pilotable that offers nothing: using it only holds the hero still until action, run or jump.
class DiscordJoiner : public Pilotable {
public:
    static void Describe(Engine::TypeBuilder<DiscordJoiner>&) {}

    bool IsInteractionAvailable() override { return false; }

protected:
    Engine::Promise<void> BeforeReturnControl() override { return GetDummyPromise(); }
    void AfterReturnControl() override {}
    Engine::Promise<void> BeforeGetControl() override { return GetDummyPromise(); }
    void AfterGetControl() override {}
    void OnLeftPressed() override {}
    void OnRightPressed() override {}
};

}  // namespace Brem
