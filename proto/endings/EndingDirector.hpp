#pragma once
#include "engine/Component.hpp"

namespace Proto {

/// The prototype's ending scene: of its children, one per ending in the order of the endings'
/// values, it shows the one of the ending reached last.
class EndingDirector : public Engine::Component {
protected:
    void Awake() override;
};

}  // namespace Proto
