#pragma once
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "KitFixture.hpp"
#include "character/health/CharacterHurtBox.hpp"
#include "engine/Application.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/PhysicsRegistration.hpp"
#include "engine/serialization/ObjectTemplate.hpp"
#include "engine/serialization/Resources.hpp"
#include "kit/enemies/Enemy.hpp"
#include "kit/enemies/EnemyAI.hpp"
#include "kit/enemies/EnemyHurtBox.hpp"
#include "kit/enemies/movement/EnemyMovement.hpp"
#include "kit/util/KitRandom.hpp"

namespace KitTests {

constexpr int kGroundLayer = 8;
constexpr int kGroundMask = 1 << kGroundLayer;
constexpr int kPlayerLayer = 12;
constexpr int kPlayerMask = 1 << kPlayerLayer;

/// A movement whose answers the test sets and whose calls it counts.
class ScriptedMovement : public Stridekit::EnemyMovement {
public:
    bool doMoveAnswer = false;
    bool losingControlAnswer = false;
    int facing = 0;
    bool snap = true;
    Stridekit::AnimationState animation = Stridekit::AnimationState::IDLE;
    int moves = 0, gains = 0, losses = 0, hits = 0, switches = 0;
    Engine::Vec2 lastDirection;

    Stridekit::AnimationState GetAnimationState() const override { return animation; }
    int FacingDirection() const override { return facing; }
    bool ShouldSnapToGround() const override { return snap; }
    bool DoMove() override {
        ++moves;
        return doMoveAnswer;
    }
    void GainingControl() override { ++gains; }
    bool LosingControl() override {
        ++losses;
        return losingControlAnswer;
    }
    void SetDirection(Engine::Vec2 direction) override { lastDirection = direction; }
    void HitCharacter(Stridekit::Character*, Stridekit::DamageInfo*) override { ++hits; }
    void SwitchDirection() override { ++switches; }
};

/// A death movement that records what it was told and moves nothing.
class ScriptedDeathMovement : public Stridekit::EnemyDeathMovement {
public:
    int damages = 0, deaths = 0, moves = 0;
    Stridekit::AnimationState GetAnimationState() const override { return Stridekit::AnimationState::HURT_NORMAL; }
    bool DoMove() override {
        ++moves;
        return true;
    }
    void DoDamage(Stridekit::DamageInfo*) override { ++damages; }
    void DoDeath(Stridekit::DamageInfo*) override { ++deaths; }
};

/// A decision component whose decision the test sets and whose decisions it counts.
class ScriptedAI : public Stridekit::EnemyAI {
public:
    Stridekit::EnemyState decision = Stridekit::EnemyState::DEFAULT;
    bool senses = false;
    int decisions = 0;
    int damagedCalls = 0;
    Stridekit::EnemyState Decide() override {
        ++decisions;
        return decision;
    }
    bool Sense() override { return senses; }
    void Damaged() override { ++damagedCalls; }
};

/// The kit's headless world with ground to stand on and enemies built in code.
class EnemyFixture : public KitFixture {
protected:
    EnemyFixture() {
        Engine::RegisterPhysicsTypes();
        Stridekit::KitRandom::Seed(1234);
    }
    ~EnemyFixture() override {
        Stridekit::KitRandom::SetSource({});
        if (contentSet_) {
            Engine::Application::SetContentPath({});
            Engine::Resources::ClearCache();
        }
    }

    /// An object template written as `json` into a temporary content folder and loaded from it.
    std::shared_ptr<Engine::ObjectTemplate> Template(const std::string& name, const std::string& json) {
        std::filesystem::create_directories(TempDir() / "Templates");
        std::ofstream(TempDir() / "Templates" / (name + ".json")) << json;
        Engine::Application::SetContentPath(TempDir());
        Engine::Resources::ClearCache();
        contentSet_ = true;
        return Engine::Resources::Load<Engine::ObjectTemplate>("Templates/" + name);
    }

    /// A solid box from `min` to `max` on the ground layer.
    Engine::BoxCollider2D* Ground(Engine::Vec2 min, Engine::Vec2 max, const std::string& name = "Ground") {
        Engine::SceneObject* o = Object(name, (min + max) * 0.5f);
        o->SetLayer(kGroundLayer);
        auto* box = o->AddComponent<Engine::BoxCollider2D>();
        box->SetSize(max - min);
        return box;
    }

    /// An enemy on a new object, set up (with its movements and boxes) before it wakes.
    template <class E = Stridekit::Enemy> E* MakeEnemy(Engine::Vec2 at,
                                                       const std::type_identity_t<std::function<void(E&)>>& setUp = {},
                                                       const std::string& name = "Enemy") {
        Engine::SceneObject* o = Object(name, at);
        world->BeginBatch();
        E* enemy = o->AddComponent<E>();
        if (setUp) setUp(*enemy);
        world->EndBatch();
        return enemy;
    }

    /// Makes the enemy walk on ground: feet 0.4 either side, gravity, a small grounded leeway.
    static void CanFall(Stridekit::Enemy& e) {
        e.characterCanFall = true;
        e.geometryLayerMask = kGroundMask;
        e.feetWidth = 0.4f;
        e.feetHeight = 0;
        e.groundedLookAhead = 0.1f;
        e.customGravity = -15;
    }

    /// A component of type T on a child of `parent`, set up before it wakes.
    template <class T> T* Child(Engine::Component& parent, const std::string& name, Engine::Vec2 local = {},
                                const std::function<void(T&)>& setUp = {}) {
        Engine::SceneObject* o = world->CreateObject(name, &parent.GetTransform());
        o->GetTransform().SetLocalPosition({local.x, local.y, 0});
        world->BeginBatch();
        T* t = o->AddComponent<T>();
        if (setUp) setUp(*t);
        world->EndBatch();
        return t;
    }

    /// A trigger box of `size` on a new child of `parent` (centred on it), with a component T.
    template <class T> T* TriggerChild(Engine::Component& parent, const std::string& name, Engine::Vec2 size,
                                       Engine::Vec2 local = {}, const std::function<void(T&)>& setUp = {}) {
        Engine::SceneObject* o = world->CreateObject(name, &parent.GetTransform());
        o->GetTransform().SetLocalPosition({local.x, local.y, 0});
        world->BeginBatch();
        auto* box = o->AddComponent<Engine::BoxCollider2D>();
        box->SetSize(size);
        box->SetIsTrigger(true);
        T* t = o->AddComponent<T>();
        if (setUp) setUp(*t);
        world->EndBatch();
        return t;
    }

    /// A hero (10 health, no invulnerability after hits) with a 1 by 2 trigger hurt box above
    /// its origin.
    Stridekit::CharacterHurtBox* HeroWithHurtBox(Hero& out, Engine::Vec2 at, const std::string& name = "Hero") {
        out = MakeHero(at, 3, false, name);
        out.health->invulnerableTime = 0;
        return TriggerChild<Stridekit::CharacterHurtBox>(*out.character, "HurtBox", {1, 2}, {0, 1});
    }

    /// Damages with a fresh record of `amount` of `type` coming from `direction`.
    static void Hit(Stridekit::Enemy& e, int amount, Stridekit::DamageType type = Stridekit::DamageType::PHYSICAL,
                    Engine::Vec2 direction = {1, 0}) {
        Stridekit::DamageInfo info(amount, type, direction);
        e.Damage(&info);
    }

    static float X(const Engine::Component& c) { return c.GetTransform().Position().x; }
    static float Y(const Engine::Component& c) { return c.GetTransform().Position().y; }

private:
    bool contentSet_ = false;
};

}  // namespace KitTests
