#pragma once
#include <functional>
#include <vector>

#include "engine/Component.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Stridekit::Extras {

/// Base of the kit's effects, which level designers put on scene objects and start from
/// responders, animation events (the message "StartEffect") or on waking.
class FX_Base : public Engine::Component {
public:
    /// Run when the component wakes, or as soon as it is enabled when it wakes disabled.
    bool playOnAwake = false;
    /// Run every time the component is enabled.
    bool playWhenEnabled = false;

    virtual void StartEffect();
    /// Effects take no callbacks: logs an error and does nothing else.
    virtual void StartEffect(std::function<void()> callback);
    virtual void DoEffect() = 0;

    static void Describe(Engine::TypeBuilder<FX_Base>& t) {
        t.Field("playOnAwake", &FX_Base::playOnAwake).Field("playWhenEnabled", &FX_Base::playWhenEnabled);
    }

protected:
    void Awake() override;
    void OnEnable() override;

    /// Effects that play on waking even while disabled (they need no routine of their own).
    virtual bool PlaysOnAwakeWhileDisabled() const { return false; }
    /// Whether playing on waking may go ahead; an effect may refuse (and say why).
    virtual bool CanPlayOnAwake() { return true; }

private:
    bool playPending_ = false;
};

}  // namespace Stridekit::Extras
