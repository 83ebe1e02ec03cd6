#pragma once
#include "services/scenes/SceneProvider.hpp"

namespace Brem::Services {

/// The arcade cabinet's scene flow: once the slot holds ten endings, leaving an ending goes back
/// to the title screen; everything else is the standard flow.
class ArcadeModeSceneProvider : public SceneProvider {
public:
    using SceneProvider::SceneProvider;

    void ExitEnding() override;
};

}  // namespace Brem::Services
