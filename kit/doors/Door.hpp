#pragma once
#include <string>

#include "character/common/HandlerList.hpp"
#include "character/core/Platform.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "kit/doors/DoorTypes.hpp"
#include "kit/persistence/IDoor.hpp"

namespace Stridekit {

/// A door: open or closed, changed by triggers, responders and characters, optionally only
/// for a character carrying a key item (which is not used up). Its collider and looks change
/// through whatever listens to `Opened` and `Closed`.
class Door : public Platform, public IDoor {
public:
    /// Item type the opening character must carry at least one of; empty: no key.
    std::string keyType;
    bool startOpen = false;
    DoorState state = DoorState::CLOSED;

    HandlerList<DoorEventArgs> Opened;
    HandlerList<DoorEventArgs> Closed;

    /// A door is always activated; use Open and Close instead.
    bool Activated() const override { return true; }
    void SetActivated(bool activated) override;
    void Init() override;
    /// Never: extra conditions gate opening, not collisions.
    bool IgnoreCollision(Character& character, const BasicRaycast& ray) override;

    virtual void OnOpened(Character* character);
    virtual void OnClosed(Character* character);
    /// Opens when every condition holds for the character and it carries the key, if any.
    virtual void Open(Character* character);
    /// Opens without any test.
    void ForceOpen() override;
    /// Closes without any test.
    void ForceClosed() override;
    /// Closes when every condition holds for the character.
    virtual void Close(Character* character);

    static void Describe(Engine::TypeBuilder<Door>& t) {
        t.Field("keyType", &Door::keyType).Field("startOpen", &Door::startOpen);
    }

protected:
    virtual void DoOpen(Character* character);
    virtual void DoClose(Character* character);
    /// Set-up, then the state that the persistence layer gave before set-up.
    void Start() override;
    /// True while the state saved in the kit's persistence is put back at set-up: a door that
    /// moves goes there at once.
    bool restoring = false;

private:
    bool ConditionsHold(Character* character);
    bool initialised_ = false;
    /// -1 none, 0 closed, 1 open: a state given before set-up.
    int pending_ = -1;
    DoorEventArgs eventArgs_;
};

}  // namespace Stridekit
