/*
 * Measures how long the hero stands still and raises or lowers a dial whose needle points at an
 * ending marker. The marker comes from the hint list at start and from E_NewEndingMark afterwards.
 * Each Update first works out the needle's angle, then the still time, and from that calls Show or
 * Hide, so Show finds an angle of the same frame. The flags `shown` and `animating` turn those
 * per-frame calls into single transitions.
 */
#include "run/items/CharacterItem_Compass.hpp"

#include <cmath>
#include <random>

#include "character/core/AnimationState.hpp"
#include "character/core/Character.hpp"
#include "engine/Repeatable.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Time.hpp"
#include "engine/tween/Tweens.hpp"
#include "run/endings/EndingPositionMarker.hpp"
#include "run/hero/Hero.hpp"
#include "services/contracts/HintList.hpp"
#include "services/events/EventRecords.hpp"
#include "services/events/Events.hpp"

namespace Brem {

namespace {

constexpr float kRadToDeg = 57.29578f;

// The generator is static, so it is seeded once, from the engine's repeatable seed, and shared by
// all compasses.
float RandomAngle() {
    static std::mt19937 engine{Engine::Repeatable::Seed()};
    return std::uniform_real_distribution<float>(0.0f, 360.0f)(engine);
}

}  // namespace

void CharacterItem_Compass::Describe(Engine::TypeBuilder<CharacterItem_Compass>& t) {
    t.Field("compassBg", &CharacterItem_Compass::compassBg)
        .Field("arrow", &CharacterItem_Compass::arrow)
        .Field("timeToShow", &CharacterItem_Compass::timeToShow)
        .Field("animationTime", &CharacterItem_Compass::animationTime)
        .Field("reverseAnimationTime", &CharacterItem_Compass::reverseAnimationTime)
        .Field("idleRotationSpeed", &CharacterItem_Compass::idleRotationSpeed);
}

EndingPositionMarker* CharacterItem_Compass::CurrentTarget() const { return currentTarget_.Get(); }

void CharacterItem_Compass::SetCurrentTarget(Engine::Component* marker) {
    // A null marker or a component of another type ends up as an empty target, which sets the
    // needle idling.
    currentTarget_ = Engine::Handle<EndingPositionMarker>(dynamic_cast<EndingPositionMarker*>(marker));
}

void CharacterItem_Compass::OnAwake() {
    Engine::Handle<CharacterItem_Compass> self(this);
    Services::Events::Subscribe<Services::E_NewEndingMark>(
        &Owner(), std::function<void(const Services::E_NewEndingMark&)>([self](const Services::E_NewEndingMark& e) {
            if (CharacterItem_Compass* c = self.Get()) c->SetCurrentTarget(e.marker.Get());
        }));
}

void CharacterItem_Compass::OnStart() {
    if (Engine::SceneObject* dial = compassBg.Get()) dial->GetTransform().SetLocalScale({0, 0, 0});
    Services::Events::Trigger<Services::E_CompassPicked>(Services::E_CompassPicked{true});
    // A mark announced before the subscription in OnAwake would be missed, so the current one is
    // fetched here.
    if (Services::IHintList* hints = Services::IHintList::Instance()) SetCurrentTarget(hints->CurrentMarker());
}

bool CharacterItem_Compass::TargetPlaced() const {
    const EndingPositionMarker* target = currentTarget_.Get();
    return target && !target->undefindedPosition;
}

void CharacterItem_Compass::Update() {
    Hero* hero = OwnerHero();
    if (!hero) return;
    if (!TargetPlaced()) {
        // The angle comes straight from the running time: at speed 1, it is 90 degrees after 90
        // seconds.
        if (Engine::SceneObject* needle = arrow.Get())
            needle->GetTransform().SetLocalRotation(static_cast<float>(Engine::Time::TimeSinceStart()) *
                                                    idleRotationSpeed);
    } else {
        // Held in the hand the hero faces with.
        Engine::Vec3 scale = GetTransform().LocalScale();
        scale.x = hero->FacingScaleX() < 0 ? -1.0f : 1.0f;
        GetTransform().SetLocalScale(scale);
        const Engine::SceneObject* dial = compassBg.Get();
        const Engine::Vec2 from = (dial ? dial->GetTransform() : GetTransform()).Position2D() + Engine::Vec2{0, 1};
        const Engine::Vec2 d = currentTarget_.Get()->GetTransform().Position2D() - from;
        // A marker 3 right of and 3 above the measuring point gives 45 degrees, one straight to
        // the left gives 180. TargetPlaced has already ruled out an empty target.
        targetRotation = {0, 0, std::atan2(d.y, d.x) * kRadToDeg};
    }
    Stridekit::Character* c = hero->GetCharacter();
    const bool still = c && c->Velocity().x == 0 && c->Velocity().y == 0 && !hero->Interactable() &&
                       hero->InputState() == HeroInputState::Enabled;
    // One frame of movement, an interactable in reach or disabled input starts the count again
    // from 0, so the wait has to be unbroken.
    stillTimer = still ? stillTimer + Engine::Time::DeltaTime() : 0;
    if (stillTimer >= timeToShow) Show();
    else Hide();
}

void CharacterItem_Compass::Show() {
    // Called every frame while the hero stays still; the flags let the first call through and hold
    // back the rest. A dial that is still closing finishes before it can open again.
    if (shown || animating) return;
    Engine::SceneObject* dial = compassBg.Get();
    if (!dial) return;
    shown = true;
    animating = true;
    if (Hero* hero = OwnerHero())
        if (Stridekit::Character* c = hero->GetCharacter())
            c->ForceAnimation(Stridekit::AnimationState::CUSTOM_1, 0.25f);
    Engine::Handle<CharacterItem_Compass> self(this);
    Engine::Transform& t = dial->GetTransform();
    Engine::Sequence s = Engine::Tweens::NewSequence();
    s.SetTarget(this);
    s.Append(Engine::Tweens::LocalMoveY(t, 1, animationTime).SetEase(Engine::Ease::OutBack));
    s.Join(Engine::Tweens::Scale(t, 1, animationTime).SetEase(Engine::Ease::OutBack));
    s.OnComplete([self] {
        if (CharacterItem_Compass* c = self.Get()) c->animating = false;
    });
    if (Engine::SceneObject* needle = arrow.Get(); needle && TargetPlaced()) {
        // The needle starts from a random angle so that it visibly swings into place. The end
        // angle is handed over once, so a target that changes while the dial is up is not followed
        // by this tween.
        needle->GetTransform().SetLocalRotation(RandomAngle());
        Engine::Tweens::LocalRotate(needle->GetTransform(), targetRotation.z, 1.5).SetEase(Engine::Ease::OutElastic);
    }
}

void CharacterItem_Compass::Hide() {
    // If the hero moves while the dial is still opening, this returns, and a later frame closes
    // the dial once the opening has finished and cleared `animating`.
    if (!shown || animating) return;
    Engine::SceneObject* dial = compassBg.Get();
    if (!dial) return;
    shown = false;
    animating = true;
    if (Hero* hero = OwnerHero())
        if (Stridekit::Character* c = hero->GetCharacter()) c->ForceAnimation(Stridekit::AnimationState::IDLE, 0);
    Engine::Handle<CharacterItem_Compass> self(this);
    Engine::Transform& t = dial->GetTransform();
    Engine::Sequence s = Engine::Tweens::NewSequence();
    s.SetTarget(this);
    s.Append(Engine::Tweens::LocalMoveY(t, 0, reverseAnimationTime).SetEase(Engine::Ease::InBack));
    s.Join(Engine::Tweens::Scale(t, 0, reverseAnimationTime).SetEase(Engine::Ease::InBack));
    s.OnComplete([self] {
        if (CharacterItem_Compass* c = self.Get()) c->animating = false;
    });
}

void CharacterItem_Compass::PrepareToSacrifice() {
    GetTransform().SetLocalPosition({});
    // A compass that is put away has its dial scaled to zero, so it would be invisible without
    // this.
    if (Engine::SceneObject* dial = compassBg.Get()) dial->GetTransform().SetLocalScale({1, 1, 1});
    Services::Events::Trigger<Services::E_CompassPicked>(Services::E_CompassPicked{false});
}

void CharacterItem_Compass::RemoveItem() {
    if (Hero* hero = OwnerHero()) hero->RemoveTreasure(ItemTypes::Compass);
}

}  // namespace Brem
