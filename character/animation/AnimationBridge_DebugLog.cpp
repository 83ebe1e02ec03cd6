/*
 * Subscribes to the mob's animation changes at Start and prints each one as the state name
 * followed by its priority in brackets, such as "IDLE (0)".
 */
#include "character/animation/AnimationBridge_DebugLog.hpp"

#include <string>

#include "engine/Console.hpp"

namespace Stridekit {

void AnimationBridge_DebugLog::Start() {
    if (!myCharacter.Find(*this)) {
        Engine::Console::Error("Animator Animation Bridge (2D) unable to find Character or Enemy reference");
        return;
    }
    myCharacter.Subscribe(
        [this](Engine::Component& sender, const AnimationEventArgs& args) { AnimationStateChanged(sender, args); });
}

void AnimationBridge_DebugLog::OnDestroy() { myCharacter.Unsubscribe(); }

void AnimationBridge_DebugLog::AnimationStateChanged(Engine::Component&, const AnimationEventArgs& args) {
    // The subscription stays while the component is disabled, so the check has to be made on each
    // event.
    if (!Enabled()) return;
    Engine::Console::Info(std::string(AsString(args.State())) + " (" + std::to_string(args.Priority()) + ")");
}

}  // namespace Stridekit
