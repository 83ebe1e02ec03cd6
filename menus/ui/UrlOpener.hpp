#pragma once
#include <string>

#include "world/interactables/Pilotable.hpp"

namespace Brem {

/// A link placed in the level: it carries an address but is never offered for interaction, and
/// nothing opens its address.
class UrlOpener : public Pilotable {
public:
    std::string URL;

    static void Describe(Engine::TypeBuilder<UrlOpener>& t);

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
