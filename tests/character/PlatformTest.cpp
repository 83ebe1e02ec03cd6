/*
 * Checks when a platform raises its events, what it saves and what it answers by default.
 * MakePlatform puts a recording component and the platform on one object and subscribes to the
 * three events, so their order and characters end up in one list. The activation tests then step
 * the world to start the platform, activate it by hand or through its start setting, and compare
 * that list with the saved states.
 */
#include <gtest/gtest.h>

#include <vector>

#include "character/core/Platform.hpp"
#include "character/worldkit/KitServices.hpp"
#include "fakes/CharacterRig.hpp"
#include "support/EngineFixture.hpp"

using namespace Stridekit;
using namespace CharacterTests;

namespace {

// Collects what the platform saves. The values stay in call order, so a repeated or missing save
// shows up as well as a wrong one.
class RecordingPersistence : public Engine::Component, public IPersistableObject {
public:
    std::vector<bool> states;
    void SetState(bool state, const std::string& extra) override {
        EXPECT_EQ(extra, "");
        states.push_back(state);
    }
};

/// A mob that is not a character (as the world kit's enemies are).
class FakeEnemy : public Engine::Component, public IMob {
public:
    AnimationState GetAnimationState() const override { return AnimationState::IDLE; }
    int FacingDirection() const override { return 0; }
    int LastFacedDirection() const override { return 1; }
    Engine::Vec2 Velocity() const override { return {}; }
    Engine::Vec2 PreviousVelocity() const override { return {}; }
    float SlopeTargetRotation() const override { return 0; }
    float SlopeActualRotation() const override { return 0; }
    float PreviousRotation() const override { return 0; }
    float IgnoredSlope() const override { return 0; }
    void SetIgnoredSlope(float) override {}
    float MinSideAngle() const override { return 50; }
    int ZLayer() const override { return 0; }
    void SetZLayer(int) override {}
    bool Grounded() const override { return false; }
    int GroundLayer() const override { return -1; }
    float Gravity() const override { return -20; }
    float Friction() const override { return -1; }
    void SetFriction(float) override {}
    void SetVelocityX(float) override {}
    void SetVelocityY(float) override {}
    void Translate(float, float, bool) override {}
    bool IsColliderIgnored(const Engine::Collider2D*) const override { return false; }
    AnimationHandlers::Id AddChangeAnimationStateHandler(AnimationHandlers::Handler) override { return 0; }
    bool RemoveChangeAnimationStateHandler(AnimationHandlers::Id) override { return false; }
};

class PlatformTest : public TestSupport::EngineFixture {
protected:
    struct Raised {
        const char* event;
        // Null when the cause was not a Character, such as an enemy or the platform's own start.
        Character* character;
    };
    Platform* MakePlatform(PlatformActivationType activation = PlatformActivationType::NONE) {
        Engine::SceneObject* o = world->CreateObject("Platform");
        persistence = o->AddComponent<RecordingPersistence>();
        auto* p = o->AddComponent<Platform>();
        p->automaticActivation = activation;
        // The listeners have to be in place before the first Step, because an activation at start
        // is raised in that frame and would otherwise be missed.
        Listen(*p);
        return p;
    }
    void Listen(Platform& p) {
        p.PlatformActivated.Add([this, &p](Engine::Component& sender, const CharacterEventArgs& a) {
            EXPECT_EQ(&sender, &p);
            raised.push_back({"activated", a.GetCharacter()});
        });
        p.PlatformDeactivated.Add([this](Engine::Component&, const CharacterEventArgs& a) {
            raised.push_back({"deactivated", a.GetCharacter()});
        });
        p.Fired.Add([this](Engine::Component&, const CharacterEventArgs& a) {
            raised.push_back({"fired", a.GetCharacter()});
        });
    }

    std::vector<Raised> raised;
    RecordingPersistence* persistence = nullptr;
};

TEST_F(PlatformTest, ActivationEventsFireOnRealChangesAndAreRecorded) {
    Platform* p = MakePlatform();
    Step();
    CharacterRig rig = CharacterRig::Make(*world, {0, 0});
    p->Activate(rig.character);
    p->Activate(rig.character);
    // The second Activate changes nothing, so it raises no event and saves no state. The size is
    // asserted first because reading raised[0] from an empty vector would be undefined behaviour.
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_STREQ(raised[0].event, "activated");
    EXPECT_EQ(raised[0].character, rig.character);
    EXPECT_TRUE(p->Activated());
    p->Deactivate(rig.character);
    p->Deactivate(rig.character);
    ASSERT_EQ(raised.size(), 2u);
    EXPECT_STREQ(raised[1].event, "deactivated");
    EXPECT_FALSE(p->Activated());
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(persistence->states, (std::vector<bool>{true, false}));
    p->OnFired(rig.character);
    ASSERT_EQ(raised.size(), 3u);
    EXPECT_STREQ(raised[2].event, "fired");
    EXPECT_EQ(persistence->states.size(), 2u) << "firing is not recorded";
}

TEST_F(PlatformTest, EnemyActivationRaisesWithNoCharacter) {
    Platform* p = MakePlatform();
    Step();
    auto* enemy = world->CreateObject("Enemy")->AddComponent<FakeEnemy>();
    // FakeEnemy is an IMob but not a Character. The platform still becomes active, but the event
    // has no character to report.
    p->Activate(enemy);
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_EQ(raised[0].character, nullptr);
}

TEST_F(PlatformTest, ActivateOnStartAlwaysFiresAtStart) {
    Platform* p = MakePlatform(PlatformActivationType::ACTIVATE_ON_START);
    // Creating the platform does not activate it yet; the first frame does. From there it goes
    // like a call by hand, with one event and one saved state.
    EXPECT_FALSE(p->Activated());
    Step();
    EXPECT_TRUE(p->Activated());
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_EQ(raised[0].character, nullptr);
    EXPECT_EQ(persistence->states, (std::vector<bool>{true}));
}

TEST_F(PlatformTest, BaseAnswers) {
    Platform* p = MakePlatform();
    CharacterRig rig = CharacterRig::Make(*world, {0, 0});
    EXPECT_FALSE(p->SkipMovement(*rig.character, *rig.movement));
    EXPECT_FALSE(p->IsMultiplayerReady());
    // A negative value marks that the platform sets no friction of its own; 0 would mean
    // frictionless.
    EXPECT_EQ(p->Friction(), -1.0f);
    PlatformCollisionArgs args;
    args.Character = rig.character;
    args.RaycastCollider = rig.character->Colliders()[0];
    EXPECT_FALSE(p->Collide(args)) << "the base platform never carries";
}

}  // namespace
