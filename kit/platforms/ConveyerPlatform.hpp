#pragma once
#include "character/core/Platform.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "kit/platforms/PlatformTypes.hpp"

namespace Stridekit {

/// A belt that moves whoever stands on it along x: by carrying it, by setting its horizontal
/// speed, or by adding to that speed.
class ConveyerPlatform : public Platform {
public:
    /// Signed, units per second along x.
    float speed = 0;
    ConveyorType mode = ConveyorType::DIRECT_TRANSLATE;

    void Init() override { Platform::Init(); }
    bool CustomCollide(PlatformCollisionArgs& args) override;
    /// A carried character does not walk: its ground movements are skipped.
    bool SkipMovement(Character& character, Movement& movement) override;
    virtual void DoMove(IMob& mob);

    static void Describe(Engine::TypeBuilder<ConveyerPlatform>& t) {
        t.Field("speed", &ConveyerPlatform::speed).Field("mode", &ConveyerPlatform::mode);
    }
};

}  // namespace Stridekit
