#pragma once
#include "engine/Component.hpp"

namespace Brem {

/// The options' streamer tab: shown only when a streaming chat can be used. Without a streamer
/// service at all it stays hidden too.
class TwitchTabController : public Engine::Component {
protected:
    void Awake() override;
};

}  // namespace Brem
