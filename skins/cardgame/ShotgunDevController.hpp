#pragma once
#include <memory>

#include "engine/Component.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "services/container/MulticastEvent.hpp"
#include "services/contracts/RunServices.hpp"
#include "services/util/SharedTypes.hpp"

namespace Brem {

/// One developer on the card-game stage: shown only while alive in the current slot (or always
/// with `showAnyway`), hidden the moment it is reported killed.
class ShotgunDevController : public Engine::Component {
public:
    Services::Developer developer = Services::Developer::Orvel;
    std::shared_ptr<Services::IKilledDevsService> killedDevs;
    bool showAnyway = false;

    static void Describe(Engine::TypeBuilder<ShotgunDevController>& t);

    /// The object's own active flag.
    bool Visible() const;
    /// Activates the object when `showAnyway` or `value`, else deactivates it.
    void SetVisible(bool value);
    bool Killed() const;
    /// What the developer's first frame does: visible exactly when alive.
    void RefreshVisible() { SetVisible(!Killed()); }

    void EnterAnimation(float duration);
    void ExitAnimation(float duration);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    EventToken killToken_ = 0;
};

}  // namespace Brem
