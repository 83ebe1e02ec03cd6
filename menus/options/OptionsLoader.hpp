#pragma once
#include "engine/Component.hpp"

namespace Brem {

/// Loads the options when it wakes, so that the first scene that reads them has them; a loader
/// in a later scene reads the record again from the database cache, where every change stands.
class OptionsLoader : public Engine::Component {
protected:
    void Awake() override;
};

}  // namespace Brem
