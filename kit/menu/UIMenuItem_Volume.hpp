#pragma once
#include <array>
#include <cstdint>

#include "engine/EnumNames.hpp"
#include "engine/Object.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "kit/menu/UIMenuItem.hpp"

namespace Stridekit::Extras {

/// Which of the audio manager's volumes an item changes.
PIXELRUN_ENUM(VolumeType, int32_t, MUSIC = 0, SFX = 1)

/// Changes the music or the sound-effect volume by `increment` with right and left (or to a
/// pip's volume when the player points at it); the audio manager clamps and stores it.
class UIMenuItem_Volume : public UIMenuItem {
public:
    VolumeType applyTo = VolumeType::MUSIC;
    float increment = 0.2f;

    /// The volume the item changes, 0..1.
    float Volume() const;
    /// Sets that volume when it differs, and refreshes the menu.
    void SetVolume(float volume);

    void DoAction() override {}
    void DoRightAction() override;
    void DoLeftAction() override;

    static void Describe(Engine::TypeBuilder<UIMenuItem_Volume>& t) {
        t.Field("applyTo", &UIMenuItem_Volume::applyTo).Field("increment", &UIMenuItem_Volume::increment);
    }

protected:
    void Start() override;

private:
    void Apply(float volume);
    void RefreshMenu();

    Engine::Handle<Engine::Component> menu_;
};

}  // namespace Stridekit::Extras
