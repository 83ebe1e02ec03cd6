#pragma once
#include <any>
#include <string>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "engine/tween/Tween.hpp"
#include "proto/hero/SkillTypes.hpp"

namespace Engine {
class Animator;
class SceneObject;
class SpriteRenderer;
template <class T> class TypeBuilder;
}  // namespace Engine

namespace Stridekit {
class AirMovement_Variable;
class Character;
class GroundMovement_Digital;
}  // namespace Stridekit

namespace Proto {

class CharacterItem;
class HookSurface;

/// The mini-game's one player character. It walks and jumps through the character engine,
/// collects skills from treasures (each also makes it slower and lowers its jumps), turns the
/// action button into one of its items by a fixed order, and goes back to its last checkpoint
/// when a kill zone touches it.
class Hero : public Engine::Component {
public:
    static constexpr float kSpeedPerTreasure = 0.2f;
    static constexpr float kJumpPerTreasure = 0.5f;
    /// The tap jump stays this far below the full one.
    static constexpr float kJumpSpan = 2.0f;
    static constexpr float kShieldTime = 0.2f;
    static constexpr float kHookReach = 7.0f;

    std::vector<SkillTypes> currentSkills;
    Engine::Handle<Engine::SceneObject> ItemsContainer;
    Engine::Vec3 lastCheckPoint;
    bool isSwimming = false;

    Engine::Handle<Stridekit::Character> character;
    Engine::Handle<Stridekit::GroundMovement_Digital> groundMovement;
    Engine::Handle<Stridekit::AirMovement_Variable> airMovement;
    Engine::Handle<Engine::Animator> animator;
    Engine::Handle<Engine::SpriteRenderer> spriteRenderer;
    Engine::Sequence shieldSequence;

    static void Describe(Engine::TypeBuilder<Hero>& t);

    /// The hero of the scene (the one that woke last), or none.
    static Hero* Current() { return current_.Get(); }

    /// A treasure hands itself over: it rises above the hero, its name shows, and the skill is the
    /// hero's when the 2.5 s pick-up ends and control comes back.
    void PickTreasure(Engine::SceneObject& treasure, SkillTypes skillType, const std::string& nameToDisplayKey);
    void ActivateSkill(SkillTypes skillType);
    void RemoveTreasure(SkillTypes skillType);
    void SaveCheckPoint();
    void Respawn();

    CharacterItem* UseItem(SkillTypes skillType, const std::any& data = {});
    void WithdrawItem(SkillTypes skillType);
    void Shield();
    void Unshield();
    void Attack();

    bool HasSkill(SkillTypes skill) const;
    bool IsDiggable() const;
    HookSurface* IsHookSurfaceAvailable() const;
    void SetVisible(bool visible);

    void AddWeight();
    void RemoveWeight();
    /// Treasures carried, as far as the weight goes.
    int Weight() const { return weight_; }

    /// An item gives control back. While a treasure is being picked up control stays off: the
    /// pick-up hands it back itself when it ends.
    void ItemReleasesControl();
    bool PickingUp() const { return pickUps_ > 0; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ApplyWeight();
    void ForEachItem(SkillTypes skill, bool activeOnly, const std::function<void(CharacterItem&)>& action) const;

    static inline Engine::Handle<Hero> current_;
    // What the scene started the movements with; weight is taken off these.
    float baseSpeed_ = 0;
    float baseMaxJump_ = 0;
    bool basesRead_ = false;
    int weight_ = 0;
    int pickUps_ = 0;
};

}  // namespace Proto
