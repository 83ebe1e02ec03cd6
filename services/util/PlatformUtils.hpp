#pragma once
#include "engine/platform/PlatformId.hpp"

namespace Brem {

/// Which platform the game runs on.
class PlatformUtils {
public:
    static Engine::PlatformId Platform() { return Engine::CurrentPlatform(); }
    /// True when `platform` is the one the game runs on.
    static bool CheckPlatform(Engine::PlatformId platform) { return platform == Platform(); }
};

}  // namespace Brem
