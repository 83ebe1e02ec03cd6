#pragma once
#include <vector>

#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "services/events/EventRecords.hpp"

namespace Engine {
class AudioSource;
}

namespace Brem {

class WhistlePedestal;

/// The scene's pedestals (its children, in order) and which of them is lit.
class PedestalManager : public Engine::Component {
public:
    /// The id of the lit pedestal, -1 for none.
    int currentPedestal = -1;

    static PedestalManager* Instance();
    /// Breaks each listed pedestal of the scene's manager.
    static void SetBrokenPedestals(const std::vector<int>& ids);

    void OnWhistleAltarActivated(const Services::E_WhistlePedestalActivated& e);
    void DeactivateCurrentPedestal();
    void SetPedestalUsed(int pedestal, bool used);
    void SetPedestalDeactivated(int pedestal) { SetPedestalUsed(pedestal, false); }
    void SetPedestalBroken(int index);
    /// The pedestal of child `index`, or nullptr.
    WhistlePedestal* GetPedestal(int index) const;
    void SetAllPedestalsBroken();
    /// The by-name message "Activate_": every pedestal breaks.
    void Activate_() { SetAllPedestalsBroken(); }

protected:
    void Awake() override;

private:
    Engine::Handle<Engine::AudioSource> pedestalSound_;
};

}  // namespace Brem
