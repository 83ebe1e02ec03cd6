/*
 * Changes only the way out of endings: a count of 9 still takes the base flow, 10 the title.
 */
#include "services/scenes/ArcadeModeSceneProvider.hpp"

namespace Brem::Services {

void ArcadeModeSceneProvider::ExitEnding() {
    if (Progression().UnlockedEndingsCount() > 9) {
        GoToTitle();
        return;
    }
    SceneProvider::ExitEnding();
}

}  // namespace Brem::Services
