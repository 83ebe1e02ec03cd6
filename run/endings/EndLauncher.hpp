#pragma once
#include "engine/Component.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "services/util/SharedTypes.hpp"

namespace Brem {

/// Turns the moment an ending happens into a request to the run director. Level objects, the
/// hero's death and the ending triggers look it up on the object concerned and launch it.
class EndLauncher : public Engine::Component {
public:
    EndingTypes ending = EndingTypes::None;
    /// Seconds before the director settles the ending; negative means the usual 0.5.
    float overrideDelay = -1;
    /// Block the hero's input when the ending is requested.
    bool blockInput = false;

    static void Describe(Engine::TypeBuilder<EndLauncher>& t) {
        t.Field("ending", &EndLauncher::ending)
            .Field("overrideDelay", &EndLauncher::overrideDelay)
            .Field("blockInput", &EndLauncher::blockInput);
    }

    /// The ending is unlocked in the current slot.
    bool IsUnlocked() const;
    /// Requests the ending (the cinematic played first arrives with the cinematic player).
    void LaunchEnding();
    void RunEnding();

protected:
    void Awake() override;
};

}  // namespace Brem
