/*
 * Plays the story's set pieces as cinematic steps: the fusion of stone and gems, the bomb's
 * flight, the boss's birth and death, the tornado, a treasure and the developers' stage. A RunStep
 * checks its scene parts, starts a tween sequence, routine, promise or event, and returns; a later
 * callback sets the flag that ends the step. Those callbacks hold the step weakly and scene
 * objects by handle, since either may go while the animation runs. The stage step keeps no flag
 * and asks its controller instead. The last class is no step: its two methods answer animation
 * events, once each.
 */
#include "presentation/cinematics/StoryCinematicSteps.hpp"

#include <algorithm>
#include <functional>

#include "character/core/AnimationState.hpp"
#include "character/core/Character.hpp"
#include "engine/Console.hpp"
#include "engine/Routine.hpp"
#include "engine/SceneObject.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/LayerMask.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/tween/TweenPath.hpp"
#include "engine/tween/Tweens.hpp"
#include "presentation/balloons/ChatData.hpp"
#include "presentation/balloons/ChatManager.hpp"
#include "presentation/cinematics/CinematicManager.hpp"
#include "presentation/cinematics/SetPieceHooks.hpp"
#include "run/hero/Hero.hpp"
#include "services/container/Core.hpp"
#include "services/contracts/WorldServices.hpp"
#include "services/events/EventRecords.hpp"
#include "services/events/Events.hpp"
#include "services/log/ILogService.hpp"

namespace Brem {

using namespace Services;

namespace {

// The camera is reached only through the event, so no step needs a reference to it.
void Shake(const Engine::ShakePreset& preset) {
    E_CameraShake shake;
    shake.shakePreset = preset;
    Events::Trigger<E_CameraShake>(shake);
}

void Play(const Engine::Handle<Engine::AudioSource>& source) {
    if (Engine::AudioSource* s = source.Get()) s->Play();
}

void SetActive(const Engine::Handle<Engine::SceneObject>& object, bool active) {
    if (Engine::SceneObject* o = object.Get()) o->SetActive(active);
}

/// A step whose scene part is missing says so and ends, rather than holding the cinematic.
void ReportMissing(const CinematicManager& manager, const char* step, const char* what) {
    // The owner's name tells which cinematic in the scene to look at. The warning alone ends
    // nothing: a caller whose IsDone reads a flag must set that flag itself before it returns.
    Engine::Console::Warning(std::string(step) + " in " + manager.Owner().Name() + " has no " + what);
}

// Resolves the handles afresh on each call and keeps the list's order. Entries that are gone or do
// not implement the interface are left out, so the result can be shorter than the list or empty.
// The raw pointers are meant for immediate use, not for capture in a tween.
template <class I> std::vector<I*> Implementations(const std::vector<Engine::Handle<Engine::Component>>& list) {
    std::vector<I*> out;
    for (const auto& h : list)
        if (auto* i = dynamic_cast<I*>(h.Get())) out.push_back(i);
    return out;
}

}  // namespace

// --- the fusion ---

void MixDarkstoneWithTetragemCinematicStep::Describe(Engine::TypeBuilder<MixDarkstoneWithTetragemCinematicStep>& t) {
    // The strings are the names under which the fields are serialized, so their odd spellings must
    // stay as they are. The done flag and the saved sprite parameters are run state and are not
    // registered.
    t.Field("darkstoneShakeTime", &MixDarkstoneWithTetragemCinematicStep::darkstoneShakeTime)
        .Field("pullToCenterTarget", &MixDarkstoneWithTetragemCinematicStep::pullToCenterTarget)
        .Field("tetragemDummyPivot", &MixDarkstoneWithTetragemCinematicStep::tetragemDummyPivot)
        .Field("darkstone", &MixDarkstoneWithTetragemCinematicStep::darkstone)
        .Field("tetraGemDumies", &MixDarkstoneWithTetragemCinematicStep::tetraGemDumies)
        .Field("flash", &MixDarkstoneWithTetragemCinematicStep::flash)
        .Field("turnToBlackSprites", &MixDarkstoneWithTetragemCinematicStep::turnToBlackSprites)
        .Field("InFlashDuration", &MixDarkstoneWithTetragemCinematicStep::InFlashDuration)
        .Field("flashInterval", &MixDarkstoneWithTetragemCinematicStep::flashInterval)
        .Field("returnGemsToViri", &MixDarkstoneWithTetragemCinematicStep::returnGemsToViri)
        .Field("lastInterval", &MixDarkstoneWithTetragemCinematicStep::lastInterval)
        .Field("itemSound", &MixDarkstoneWithTetragemCinematicStep::itemSound);
}

// Saves each sprite's order and colour before RunStep changes them; the last stage of the fusion
// puts them back.
void MixDarkstoneWithTetragemCinematicStep::AwakeStep(CinematicManager&) {
    previousSpriteParameters.clear();
    for (const auto& h : turnToBlackSprites) {
        const Engine::SpriteRenderer* s = h.Get();
        // A missing sprite still gets a default entry, because the restore pairs the two lists by
        // index. Skipping it would give every later sprite its neighbour's look.
        previousSpriteParameters.push_back(s ? SpriteParameters{s->sortingOrder, s->color} : SpriteParameters{});
    }
}

void MixDarkstoneWithTetragemCinematicStep::RunStep(CinematicManager& manager) {
    Engine::SceneObject* stone = darkstone.Get();
    Engine::SceneObject* pivot = tetragemDummyPivot.Get();
    Engine::SpriteRenderer* flashSprite = flash.Get();
    if (!stone || !pivot || !flashSprite) {
        ReportMissing(manager, "MixDarkstoneWithTetragemCinematicStep", "darkstone, gem pivot or flash");
        done = true;
        return;
    }
    // The parent moves to the stone's spot first and the stone's local offset is cleared after it,
    // so the stone stays where it was but now sits exactly on its parent. In the reverse order the
    // stone's original position would be lost before it was read.
    if (Engine::Transform* parent = stone->GetTransform().Parent())
        parent->SetPosition(stone->GetTransform().Position());
    stone->GetTransform().SetLocalPosition({});
    // Read once and captured by value, as the base for every order in this step. With a flash
    // order of 100 the listed sprites go to 110 here, and the hero goes to 90 at the
    // transformation.
    const int flashOrder = flashSprite->sortingOrder;
    for (const auto& h : turnToBlackSprites)
        if (Engine::SpriteRenderer* s = h.Get()) s->sortingOrder = flashOrder + 10;

    // Stages 1 to 4 are appended one after another, while the later ones are inserted at absolute
    // times summed from the same values. With S=3, F=1, I=2, R=4 and lastInterval=1, the flash
    // starts at 3, the hold at 4, the return at 6 and ends at 10; the transformation comes at 11
    // and the restore at 12. A stage added or lengthened above must be added to both sums below.
    const float S = darkstoneShakeTime, F = InFlashDuration, I = flashInterval, R = returnGemsToViri;
    std::weak_ptr<MixDarkstoneWithTetragemCinematicStep> self = WeakSelf<MixDarkstoneWithTetragemCinematicStep>();
    std::vector<Engine::Handle<Engine::Component>> gems = tetraGemDumies;
    Engine::Handle<Engine::SceneObject> stoneHandle(stone), pivotHandle(pivot);

    Engine::Sequence s = Engine::Tweens::NewSequence();
    // 1. The stone shakes while the gems are pulled harder and harder to the centre.
    s.Append(Engine::Tweens::ShakePosition(stone->GetTransform(), S, {0.1f, 0.1f, 0}, 100, 90, false, true));
    // The first gem still present gives the starting pull, and each tick writes one common value
    // to all of them, so gems that began with different pulls are levelled to the first. With no
    // gem left the tween runs on without effect and still fills its time.
    s.Join(Engine::Tweens::To(
               [gems] {
                   const auto list = Implementations<ITetraGemAnimation>(gems);
                   return list.empty() ? 0.0f : list.front()->PullToCenter();
               },
               [gems](float v) {
                   for (ITetraGemAnimation* g : Implementations<ITetraGemAnimation>(gems)) g->SetPullToCenter(v);
               },
               pullToCenterTarget, S)
               .SetEase(Engine::Ease::Linear));
    // 2. The flash, with the scene's sprites turning black under it.
    s.Append(Engine::Tweens::Fade(*flashSprite, 1, F));
    for (const auto& h : turnToBlackSprites)
        if (Engine::SpriteRenderer* sprite = h.Get()) s.Join(Engine::Tweens::Color(*sprite, Engine::Color::Black(), F));
    // 3. The hold at full flash.
    s.AppendInterval(I);
    // 4. The gems carry the stone back to the hero.
    s.AppendCallback([stoneHandle, pivotHandle] {
        // The stone joins the pivot only when the return begins, so that moving the pivot carries
        // it along. Both are looked up again, as the earlier stages leave time for either to go.
        Engine::SceneObject* st = stoneHandle.Get();
        Engine::SceneObject* pv = pivotHandle.Get();
        if (st && pv) st->GetTransform().SetParent(&pv->GetTransform());
    });
    // Without a hero GoBack returns an empty tween. The interval of the same length then keeps the
    // sequence at S+F+I+R, which the inserted times below rely on.
    if (Engine::Tween back = ViravEdavaDummyGoBackToHeroCinematicStep::GoBack(pivot->GetTransform(), R)) s.Append(back);
    else s.AppendInterval(R);
    // 5. The black sprites fade out towards the end of the return.
    const double fadeAt = std::max(0.0, static_cast<double>(S + F + I + R - 2));
    for (const auto& h : turnToBlackSprites)
        if (Engine::SpriteRenderer* sprite = h.Get()) s.Insert(fadeAt, Engine::Tweens::Fade(*sprite, 0, R * 0.5));
    // 6.-7. After the last hold, the transformation.
    const double transformAt = static_cast<double>(S + F + I + R + lastInterval);
    // The hero changes while the flash is still at full strength, and his sprite is placed below
    // the flash's order. Switching the pivot off also takes the stone away, since it became the
    // pivot's child in stage 4.
    s.InsertCallback(transformAt, [pivotHandle, flashOrder] {
        if (Hero* hero = Hero::Instance()) {
            hero->TransformIntoDarkLord();
            if (Engine::SpriteRenderer* sprite = hero->Sprite()) {
                sprite->color = Engine::Color::White();
                sprite->sortingOrder = flashOrder - 10;
            }
        }
        if (Engine::SceneObject* pv = pivotHandle.Get()) pv->SetActive(false);
    });
    // 8. The flash fades away.
    s.Insert(transformAt, Engine::Tweens::Fade(*flashSprite, 0, F));
    // 9. The dark world, the banner, the sound, and the sprites as they were.
    s.InsertCallback(transformAt + F, [self] {
        auto step = self.lock();
        if (!step) return;
        if (IDarkBgController* bg = IDarkBgController::Instance()) bg->SetDarkBg();
        if (ITreasureTextManager* banner = ITreasureTextManager::Instance())
            banner->DisplayMessageByLocalizationKey("narrations/darklord", 5);
        Play(step->itemSound);
        // Both lengths bound the loop because the saved entries match the sprites by index.
        // Writing the whole colour back also undoes the fade, since the alpha was brought to 0
        // along with the black.
        for (size_t i = 0; i < step->turnToBlackSprites.size() && i < step->previousSpriteParameters.size(); ++i)
            if (Engine::SpriteRenderer* sprite = step->turnToBlackSprites[i].Get()) {
                sprite->sortingOrder = step->previousSpriteParameters[i].sortingOrder;
                sprite->color = step->previousSpriteParameters[i].color;
            }
    });
    // The step holds this sequence in sequence_, so the callbacks hold the step only weakly. A
    // shared pointer captured here could let the two keep each other alive.
    s.OnComplete([self] {
        if (auto step = self.lock()) step->done = true;
    });
    sequence_ = s;
}

// --- the gems and the emblem ---

void PutTetraGemInEmblemCinematicStep::Describe(Engine::TypeBuilder<PutTetraGemInEmblemCinematicStep>& t) {
    t.Field("tetraGemsAnimationTime", &PutTetraGemInEmblemCinematicStep::tetraGemsAnimationTime)
        .Field("overridePickupTime", &PutTetraGemInEmblemCinematicStep::overridePickupTime)
        .Field("gemsDelayBeforeGoingUp", &PutTetraGemInEmblemCinematicStep::gemsDelayBeforeGoingUp)
        .Field("gemsRiseTime", &PutTetraGemInEmblemCinematicStep::gemsRiseTime)
        .Field("viravEdavaDummy", &PutTetraGemInEmblemCinematicStep::viravEdavaDummy)
        .Field("viravEdavaWallEmblem", &PutTetraGemInEmblemCinematicStep::viravEdavaWallEmblem)
        .Field("tetragemDummies", &PutTetraGemInEmblemCinematicStep::tetragemDummies)
        .Field("gemsInPlaceShakePreset", &PutTetraGemInEmblemCinematicStep::gemsInPlaceShakePreset);
}

namespace {

// Takes the weak pointer by value, so the coroutine owns its copy after RunStep has returned. The
// hero's pick-up pose and the gems' rise start together; then only the wait decides when the step
// ends.
Engine::Routine PutGemsInEmblem(std::weak_ptr<PutTetraGemInEmblemCinematicStep> self) {
    float wait = 0;
    if (auto step = self.lock()) {
        if (Hero* hero = Hero::Instance())
            if (Stridekit::Character* c = hero->GetCharacter())
                c->ForceAnimation(Stridekit::AnimationState::PICKUP, step->PickupTime());
        if (Engine::SceneObject* dummy = step->viravEdavaDummy.Get()) {
            dummy->SetActive(true);
            const Engine::SceneObject* emblem = step->viravEdavaWallEmblem.Get();
            // Without an emblem the target is the dummy's own height. The move then goes nowhere,
            // but it keeps its time, and the gems are still told to settle after it.
            const float toY = emblem ? emblem->GetTransform().Position().y : dummy->GetTransform().Position().y;
            std::vector<Engine::Handle<Engine::Component>> gems = step->tetragemDummies;
            Engine::Sequence rise = Engine::Tweens::NewSequence();
            // The rise runs beside the routine and is not awaited. With a delay of 1 and a rise of
            // 2 the gems settle at 3 seconds, so tetraGemsAnimationTime has to be at least 3 for
            // the step to outlast them.
            rise.AppendInterval(step->gemsDelayBeforeGoingUp)
                .Append(Engine::Tweens::MoveY(dummy->GetTransform(), toY, step->gemsRiseTime))
                .AppendCallback([gems] {
                    for (ITetraGemAnimation* g : Implementations<ITetraGemAnimation>(gems)) g->MoveToCollectPosition();
                });
        }
        wait = step->tetraGemsAnimationTime;
    }
    // The locked pointer above is out of scope here, so the wait does not keep the step alive. It
    // is locked again afterwards, and if the step is gone there is neither a shake nor a flag to
    // set.
    co_await Engine::WaitSeconds{wait};
    if (auto step = self.lock()) {
        if (!step->gemsInPlaceShakePreset.name.empty()) Shake(step->gemsInPlaceShakePreset);
        step->done = true;
    }
}

}  // namespace

void PutTetraGemInEmblemCinematicStep::RunStep(CinematicManager& manager) {
    manager.StartRoutine(PutGemsInEmblem(WeakSelf<PutTetraGemInEmblemCinematicStep>()));
}

// --- the gem dummy's return ---

void ViravEdavaDummyGoBackToHeroCinematicStep::Describe(
    Engine::TypeBuilder<ViravEdavaDummyGoBackToHeroCinematicStep>& t) {
    t.Field("viravEdavaDummy", &ViravEdavaDummyGoBackToHeroCinematicStep::viravEdavaDummy)
        .Field("animationTime", &ViravEdavaDummyGoBackToHeroCinematicStep::animationTime);
}

// Shared by this step and the fusion. The hero's height is read when the tween is built, so a hero
// who moves later is not followed; in the fusion that is at the step's start, well before the
// return plays. Only y changes, and the InBack ease draws slightly away before it heads for him.
// Callers must handle the empty tween returned without a hero.
Engine::Tween ViravEdavaDummyGoBackToHeroCinematicStep::GoBack(Engine::Transform& t, float time) {
    Hero* hero = Hero::Instance();
    if (!hero) return {};
    return Engine::Tweens::MoveY(t, hero->GetTransform().Position().y, time).SetEase(Engine::Ease::InBack);
}

void ViravEdavaDummyGoBackToHeroCinematicStep::RunStep(CinematicManager& manager) {
    Engine::SceneObject* dummy = viravEdavaDummy.Get();
    if (!dummy) {
        ReportMissing(manager, "ViravEdavaDummyGoBackToHeroCinematicStep", "gem dummy");
        done = true;
        return;
    }
    std::weak_ptr<ViravEdavaDummyGoBackToHeroCinematicStep> self = WeakSelf<ViravEdavaDummyGoBackToHeroCinematicStep>();
    Engine::Handle<Engine::SceneObject> handle(dummy);
    Engine::Sequence s = Engine::Tweens::NewSequence();
    // With no hero to return to, the step still lasts animationTime, and the dummy is hidden at
    // its end either way.
    if (Engine::Tween back = GoBack(dummy->GetTransform(), animationTime)) s.Append(back);
    else s.AppendInterval(animationTime);
    s.OnComplete([self, handle] {
        // The dummy is hidden through its own handle, so this happens even when the step itself
        // has gone.
        if (Engine::SceneObject* d = handle.Get()) d->SetActive(false);
        if (auto step = self.lock()) step->done = true;
    });
}

// --- the homing bomb ---

const std::vector<Engine::Vec3>& HommingBombCinematicStep::Course() {
    // The points are built on the first call and live until the program ends, so the returned
    // reference stays valid. RunStep takes the duration and the moving transform from the
    // TweenPath component, but the points from here.
    static const std::vector<Engine::Vec3> course{
        {187.7208f, 14.1306f, 0},  {183.7196f, 15.80853f, 0}, {180.2413f, 13.03581f, 0}, {182.1542f, 8.798386f, 0},
        {187.4528f, 8.983482f, 0}, {189.9058f, 14.67046f, 0}, {184.6806f, 18.36485f, 0}, {171.5629f, 13.64399f, 0},
    };
    return course;
}

void HommingBombCinematicStep::Describe(Engine::TypeBuilder<HommingBombCinematicStep>& t) {
    t.Field("rotationVelocity", &HommingBombCinematicStep::rotationVelocity)
        .Field("verticalMoveTo", &HommingBombCinematicStep::verticalMoveTo)
        .Field("timeToMove", &HommingBombCinematicStep::timeToMove)
        .Field("trail", &HommingBombCinematicStep::trail)
        .Field("path", &HommingBombCinematicStep::path)
        .Field("shootAudio", &HommingBombCinematicStep::shootAudio)
        .Field("explosionAudio", &HommingBombCinematicStep::explosionAudio)
        .Field("explosion", &HommingBombCinematicStep::explosion)
        .Field("exclamationMark", &HommingBombCinematicStep::exclamationMark)
        .Field("guard", &HommingBombCinematicStep::guard)
        .Field("explosionShake", &HommingBombCinematicStep::explosionShake)
        .Field("exclamationMarkAppearsAt", &HommingBombCinematicStep::exclamationMarkAppearsAt);
}

// The bomb is the manager's own object. It first rises spinning, then becomes a child of the path
// object, which flies the course and carries it to the explosion.
void HommingBombCinematicStep::RunStep(CinematicManager& manager) {
    Engine::TweenPath* flight = path.Get();
    if (!flight) {
        ReportMissing(manager, "HommingBombCinematicStep", "path");
        done = true;
        return;
    }
    Engine::Transform& bomb = manager.GetTransform();
    Engine::Handle<Engine::TweenPath> pathHandle(flight);
    Engine::Handle<CinematicManager> managerHandle(&manager);
    std::weak_ptr<HommingBombCinematicStep> self = WeakSelf<HommingBombCinematicStep>();
    const double flightTime = flight->duration;

    // Each one-second loop adds rotationVelocity to the angle already reached: with 360 the bomb
    // turns once a second without a jump between loops. The loop is endless, so it stays outside
    // the sequence, which could otherwise never complete, and has to be killed by hand.
    Engine::Tween spin = Engine::Tweens::LocalRotate(bomb, rotationVelocity, 1, Engine::RotateMode::Literal)
                             .SetRelative()
                             .SetEase(Engine::Ease::Linear)
                             .SetLoops(-1, Engine::LoopType::Incremental);
    Engine::Sequence s = Engine::Tweens::NewSequence();
    s.Append(Engine::Tweens::MoveY(bomb, verticalMoveTo, timeToMove).SetRelative());
    s.AppendCallback([managerHandle, pathHandle, spin, self] {
        // Killed before the checks below, so the spin stops even when the step has gone, and
        // before the rotations are set, which it would otherwise overwrite on its next tick.
        spin.Kill();
        CinematicManager* m = managerHandle.Get();
        Engine::TweenPath* p = pathHandle.Get();
        auto step = self.lock();
        if (!m || !step) return;
        Engine::Transform& t = m->GetTransform();
        if (auto* sprite = m->GetComponent<Engine::SpriteRenderer>()) sprite->flipY = false;
        t.SetLocalRotation(0);
        if (p) t.SetParent(&p->GetTransform());
        // Set after the change of parent, because the angle is meant relative to the path object.
        t.SetLocalRotation(-90);
        SetActive(step->trail, true);
        Play(step->shootAudio);
    });
    // The path object is what moves here, not the bomb. The look-ahead turns it towards a point
    // slightly further along the curve, and the bomb follows with its fixed quarter turn.
    s.Append(Engine::Tweens::Path(flight->GetTransform(), Course(), flightTime, Engine::PathType::CatmullRom,
                                  Engine::PathMode::SideScroller2D, 10)
                 .SetLookAhead(0.01f)
                 .SetEase(Engine::Ease::Linear));
    s.AppendCallback([managerHandle, self] {
        auto step = self.lock();
        if (CinematicManager* m = managerHandle.Get(); m && step) step->Explode(*m);
    });
    // exclamationMarkAppearsAt is a fraction of rise and flight together, not a time in seconds:
    // with a rise of 1, a flight of 4 and 0.8 the mark appears at 4 seconds. Explode hides it
    // again.
    s.InsertCallback((timeToMove + flightTime) * exclamationMarkAppearsAt, [self] {
        if (auto step = self.lock()) SetActive(step->exclamationMark, true);
    });
    s.OnComplete([self] {
        if (auto step = self.lock()) step->done = true;
    });
    sequence_ = s;
}

void HommingBombCinematicStep::Explode(CinematicManager& manager) {
    if (Engine::ParticleSystem* p = explosion.Get()) p->Play();
    Play(explosionAudio);
    Shake(explosionShake);
    SetActive(guard, false);
    SetActive(exclamationMark, false);
    // Only the sprite is switched off. The object also carries the manager that is running this
    // cinematic, so it has to stay active for the step to finish.
    if (auto* sprite = manager.GetComponent<Engine::SpriteRenderer>()) sprite->SetEnabled(false);
    std::vector<Engine::Collider2D*> reached;
    Engine::Physics2D::OverlapCircleAll(manager.GetTransform().Position2D(), ExplosionRadius, Engine::AllLayers,
                                        reached);
    // The owners are turned into handles before the first message goes out, because a raw collider
    // pointer could dangle once a receiver has destroyed something. Owners are not merged, so an
    // object is listed once for every collider of its own that was reached.
    std::vector<Engine::Handle<Engine::SceneObject>> targets;
    for (Engine::Collider2D* c : reached)
        if (c) targets.emplace_back(&c->Owner());
    // A receiver may take others with it: each is told only while it is there.
    for (const auto& target : targets)
        if (Engine::SceneObject* o = target.Get()) o->SendMessage("Break");
}

// --- the boss ---

void DarkestMinionExplosionCinematicStep::Describe(Engine::TypeBuilder<DarkestMinionExplosionCinematicStep>& t) {
    t.Field("shake", &DarkestMinionExplosionCinematicStep::shake)
        .Field("animations", &DarkestMinionExplosionCinematicStep::animations)
        .Field("delayBeforePutInCenter", &DarkestMinionExplosionCinematicStep::delayBeforePutInCenter)
        .Field("putInCenterTime", &DarkestMinionExplosionCinematicStep::putInCenterTime);
}

void DarkestMinionExplosionCinematicStep::RunStep(CinematicManager& manager) {
    auto* anim = dynamic_cast<IDarkestMinionAnimations*>(animations.Get());
    if (!anim) {
        ReportMissing(manager, "DarkestMinionExplosionCinematicStep", "boss animations");
        done = true;
        return;
    }
    std::weak_ptr<DarkestMinionExplosionCinematicStep> self = WeakSelf<DarkestMinionExplosionCinematicStep>();
    Engine::Handle<Engine::Component> boss = animations;
    Engine::Sequence s = Engine::Tweens::NewSequence();
    // The parts below are added in the order they play: three seconds of shaking, the explosion's
    // clean-up, the stone rising, the pause, and the move to the middle.
    s.Append(anim->ShakeCorpseAndExplode(3));
    s.AppendCallback([self, boss] {
        auto step = self.lock();
        Engine::Component* c = boss.Get();
        if (!step || !c) return;
        c->GetTransform().SetLocalScale({1, 1, 1});
        // The interface is taken again from the live component instead of capturing the pointer
        // from RunStep, which may be stale by now. The cast needs no check of its own, since the
        // same component passed it there.
        if (Engine::SpriteRenderer* sprite = dynamic_cast<IDarkestMinionAnimations*>(c)->BossSprite())
            sprite->SetEnabled(false);
        Shake(step->shake);
    });
    // The call adds its tweens to the sequence it is given, so its place between the callback and
    // the interval is also its place in time.
    anim->ShowDarkstone(s, true);
    s.AppendInterval(delayBeforePutInCenter);
    anim->PlaceDarkStoneOnMiddlePoint(s, putInCenterTime);
    s.OnComplete([self] {
        if (auto step = self.lock()) step->done = true;
    });
}

void TransformIntoDarkestMinionCinematicStep::Describe(Engine::TypeBuilder<TransformIntoDarkestMinionCinematicStep>&) {}

void TransformIntoDarkestMinionCinematicStep::RunStep(CinematicManager& manager) {
    IDarkestMinion* boss = IDarkestMinion::Instance();
    if (!boss) {
        ReportMissing(manager, "TransformIntoDarkestMinionCinematicStep", "boss");
        done = true;
        return;
    }
    std::weak_ptr<TransformIntoDarkestMinionCinematicStep> self = WeakSelf<TransformIntoDarkestMinionCinematicStep>();
    // The boss is looked up again after its birth, as it may have gone during the animation. It is
    // sent into attack mode before the step reports its end, and also when the step no longer
    // exists.
    boss->InitialBossAnimation().Then([self] {
        if (IDarkestMinion* b = IDarkestMinion::Instance()) b->SetToAttackMode();
        if (auto step = self.lock()) step->done = true;
    });
}

// --- the time tornado ---

void TornadoOfTimeCinematicStep::Describe(Engine::TypeBuilder<TornadoOfTimeCinematicStep>&) {}

void TornadoOfTimeCinematicStep::RunStep(CinematicManager& manager) {
    Hero* hero = Hero::Instance();
    if (!hero) {
        ReportMissing(manager, "TornadoOfTimeCinematicStep", "hero");
        completed = true;
        return;
    }
    // The hero stays hidden until the action below runs. Whatever handles the event has to call
    // that action, as it alone shows him again and completes the step.
    hero->SetVisible(false);
    std::weak_ptr<TornadoOfTimeCinematicStep> self = WeakSelf<TornadoOfTimeCinematicStep>();
    E_ActivateTornado tornado;
    tornado.point = hero->GetTransform().Position();
    tornado.tornadoOnPointAction = [self] {
        if (Hero* h = Hero::Instance()) h->SetVisible(true);
        Events::Trigger<E_DeactivateCurrentPedestal>();
        if (auto step = self.lock()) step->completed = true;
    };
    Events::Trigger<E_ActivateTornado>(tornado);
}

// --- a treasure ---

void PickTreasureCinematicStep::Describe(Engine::TypeBuilder<PickTreasureCinematicStep>&) {}

void PickTreasureCinematicStep::RunStep(CinematicManager& manager) {
    ITreasureItem* item = nullptr;
    // The first component that implements the interface wins. When none does, the last failed cast
    // leaves the pointer null for the check below.
    for (const auto& c : manager.Owner().Components())
        if ((item = dynamic_cast<ITreasureItem*>(c.get()))) break;
    Hero* hero = Hero::Instance();
    if (!item) {
        Core::Log()->Error("TreasureItem Component not found in cinematic object");
        pickEnded = true;
        return;
    }
    if (!hero) {
        ReportMissing(manager, "PickTreasureCinematicStep", "hero");
        pickEnded = true;
        return;
    }
    std::weak_ptr<PickTreasureCinematicStep> self = WeakSelf<PickTreasureCinematicStep>();
    Engine::Sequence pick = item->PickTreasure(*hero);
    // An already picked treasure returns an empty sequence, and a finished one has its completion
    // behind it. Neither would call OnComplete any more, so the step ends here instead of waiting
    // for good.
    if (!pick.IsActive() || pick.IsComplete()) {
        pickEnded = true;
        return;
    }
    pick.OnComplete([self] {
        if (auto step = self.lock()) step->pickEnded = true;
    });
}

// --- the developers' stage ---

void ShotgunDevsStageCinematicStep::Describe(Engine::TypeBuilder<ShotgunDevsStageCinematicStep>& t) {
    t.Field("Show", &ShotgunDevsStageCinematicStep::Show)
        .Field("controller", &ShotgunDevsStageCinematicStep::controller);
}

void ShotgunDevsStageCinematicStep::RunStep(CinematicManager& manager) {
    auto* stage = dynamic_cast<IShotgunDevsCinematicStageController*>(controller.Get());
    if (!stage) {
        ReportMissing(manager, "ShotgunDevsStageCinematicStep", "stage controller");
        return;
    }
    if (Show) stage->Show();
    else stage->Hide();
}

// Asks the stage afresh on each call, so the step lasts exactly as long as the show or hide
// animation. A missing controller counts as done, which is why RunStep can return without setting
// anything.
bool ShotgunDevsStageCinematicStep::IsDone() {
    auto* stage = dynamic_cast<IShotgunDevsCinematicStageController*>(controller.Get());
    return !stage || !stage->Animating();
}

// --- the animation events of the rivals' cinematic ---

void KillOtherViriCinematicAnimationEvents::Describe(Engine::TypeBuilder<KillOtherViriCinematicAnimationEvents>& t) {
    t.Field("enterDialog", &KillOtherViriCinematicAnimationEvents::enterDialog)
        .Field("showingDialogTime", &KillOtherViriCinematicAnimationEvents::showingDialogTime)
        .Field("princess", &KillOtherViriCinematicAnimationEvents::princess)
        .Field("chat", &KillOtherViriCinematicAnimationEvents::chat)
        .Field("attack", &KillOtherViriCinematicAnimationEvents::attack);
}

void KillOtherViriCinematicAnimationEvents::TriggerPrincessEnterDialog() {
    // An animation event may fire again when its clip repeats; the flag keeps the balloon and the
    // sound to a single showing.
    if (princessEnterTriggered) return;
    princessEnterTriggered = true;
    // A term message: the balloon reads it in the current language.
    balloon_ = std::make_shared<WithoutTimeReadingChatData>(princess.Get(),
                                                            std::string(ChatData::KeyPrefix) + enterDialog, false);
    ChatManager::DisplayMessage(balloon_);
    // balloon_ owns the message and the timer only watches it. If the message has been released
    // before showingDialogTime is over, there is nothing left to hide.
    std::weak_ptr<ChatData> shown = balloon_;
    Engine::Sequence hide = Engine::Tweens::NewSequence();
    hide.AppendInterval(showingDialogTime).AppendCallback([shown] {
        if (auto message = shown.lock()) ChatManager::HideMessage(message);
    });
    Play(chat);
}

void KillOtherViriCinematicAnimationEvents::AttackStarted() {
    if (attackStarted) return;
    attackStarted = true;
    Play(attack);
}

}  // namespace Brem
