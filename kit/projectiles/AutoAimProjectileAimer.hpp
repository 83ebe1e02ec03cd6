#pragma once
#include "engine/Object.hpp"
#include "character/persistence/CharacterLoader.hpp"
#include "kit/projectiles/ProjectileAimer.hpp"

namespace Stridekit {

class CharacterLoader;

/// Aims every shot straight at a target: the one set, else the character the scene's loader
/// brings in, else the first character in the scene. The muzzle sits `offsetDistance` along
/// the aim.
class AutoAimProjectileAimer : public ProjectileAimer {
public:
    float offsetDistance = 0;
    /// A mob's component (a character or an enemy); none to find one.
    Engine::Handle<Engine::Component> target;
    Engine::Handle<CharacterLoader> characterLoader;

    Engine::Vec2 GetAimDirection(IMob& character) override;
    Engine::Vec2 GetAimOffset(IMob& mob) override;
    virtual void Init();

    IMob* Target() const;

    static void Describe(Engine::TypeBuilder<AutoAimProjectileAimer>& t) {
        t.Field("offsetDistance", &AutoAimProjectileAimer::offsetDistance)
            .Field("target", &AutoAimProjectileAimer::target)
            .Field("characterLoader", &AutoAimProjectileAimer::characterLoader);
    }

protected:
    void Start() override { Init(); }
    void OnDestroy() override;

private:
    Engine::Vec2 Aim() const;

    int loadedId_ = 0;
};

}  // namespace Stridekit
