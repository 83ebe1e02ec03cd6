#pragma once
#include <array>
#include <string>

#include "engine/Component.hpp"
#include "engine/EnumNames.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "services/contracts/WorldServices.hpp"

namespace Brem {

/// Counts down from the number of its children (its group of enemies); when the count runs out
/// it shows its message (again on every later call).
class KillProgressionManager : public Engine::Component, public Services::IKillProgressionManager {
public:
    PIXELRUN_NESTED_ENUM(MessageType, int, None = 0, TreasureText = 1, Narration = 2)

    MessageType messageOnUnlock = MessageType::TreasureText;
    /// The banner's hold time; -1 for its own.
    float overrideTextTime = -1;
    /// Localization term of the message.
    std::string text;
    int total = 0;

    static void Describe(Engine::TypeBuilder<KillProgressionManager>& t);

    void Progress() override;
    void ShowMessage();

protected:
    void Start() override;
};

}  // namespace Brem
