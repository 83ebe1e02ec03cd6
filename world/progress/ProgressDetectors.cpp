/*
 * Turns kills, hits and hugs on scene objects into progress: a milestone, a report, an ending, a
 * cut rope or one step of a group's countdown. The components work independently, driven by calls
 * to their handlers, and keep their own counts or flags to decide when a call takes effect.
 * Services they hold are fetched in Start or Awake, before the handlers use them.
 */
#include "world/progress/ProgressDetectors.hpp"

#include "engine/Console.hpp"
#include "engine/Messages.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Time.hpp"
#include "engine/World.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "run/gameplay/GameplayDirector.hpp"
#include "run/items/Damage.hpp"
#include "services/container/Core.hpp"
#include "services/contracts/RunServices.hpp"
#include "services/events/EventRecords.hpp"
#include "services/events/IEventService.hpp"
#include "services/localization/ILocalizationService.hpp"
#include "world/progress/Milestones.hpp"

namespace Brem {

void CatKillDetector::Start() {
    progression = Core::Get<Services::IProgressionService>();
    events = Core::Get<Services::IEventService>();
    catKillCount = 0;
}

void CatKillDetector::OnKill() {
    ++catKillCount;
    // The first three kills only count; the fourth goes on to unlock the milestone and narrate.
    if (catKillCount < 4) return;
    auto narrate = std::make_shared<Services::E_Narrate>();
    narrate->text = Core::Get<Services::ILocalizationService>()->GetLocalizedString("narrations/killallcats");
    if (progression) progression->UnlockMilestone(MilestoneTypes::KillAllCats);
    if (events) events->Trigger<Services::E_Narrate>(narrate);
}

void DeveloperHurtReceiver::Describe(Engine::TypeBuilder<DeveloperHurtReceiver>& t) {
    t.Field("dev", &DeveloperHurtReceiver::dev);
}

void DeveloperHurtReceiver::Awake() { service = Core::Get<Services::IKilledDevsService>(); }

void DeveloperHurtReceiver::OnDamage(const Damage&) {
    // The enabled state doubles as the once-only mark: the first hit reports and disables the
    // component, so later hits stop here.
    if (!Enabled()) return;
    if (service) service->Report(dev);
    SetEnabled(false);
}

void SadismDetector::Describe(Engine::TypeBuilder<SadismDetector>& t) {
    t.Field("health", &SadismDetector::health)
        .Field("endingAtZeroHealth", &SadismDetector::endingAtZeroHealth)
        .Field("delayBetweenDamages", &SadismDetector::delayBetweenDamages);
}

void SadismDetector::Start() {
    // Read once at the start, so an ending unlocked later in the scene does not change this flag.
    endingLocked = !Core::Get<Services::IProgressionService>()->IsEndingUnlocked(endingAtZeroHealth);
}

void SadismDetector::OnDamage(const Damage& damage) {
    const float now = static_cast<float>(Engine::Time::TimeSinceStart());
    // Strictly more than the delay since the last counted hit; a hit within it is ignored entirely.
    if (now - lastHitTime <= delayBetweenDamages) return;
    // Moved only by counted hits, so ignored ones do not prolong the wait. With a delay of 0.5 and
    // a hit counted at 10.0, one at 10.5 is ignored and one at 10.75 counts.
    lastHitTime = now;
    --health;
    // Any item lowers the health, but only a sword hit loads the ending. If something else takes
    // the last point, the next counted sword hit still qualifies, since health stays at or below
    // zero.
    if (health <= 0 && damage.item == ItemTypes::Sword && endingAtZeroHealth != EndingTypes::None && endingLocked)
        GameplayDirector::LoadEnding(endingAtZeroHealth, 0.5f);
}

void RopeCutDetector::Describe(Engine::TypeBuilder<RopeCutDetector>& t) {
    t.Field("ropeFX", &RopeCutDetector::ropeFX).Field("target", &RopeCutDetector::target);
}

void RopeCutDetector::OnDamageMessage(const std::any& arg) {
    // The pointer form of any_cast gives null instead of throwing when the payload is empty or of
    // another type. Such a message is then treated as a sword hit and cuts the rope.
    if (const Damage* damage = std::any_cast<Damage>(&arg)) {
        OnDamage(*damage);
        return;
    }
    Damage sword;
    sword.item = ItemTypes::Sword;
    OnDamage(sword);
}

void RopeCutDetector::OnDamage(const Damage& damage) {
    if (cut || damage.item != ItemTypes::Sword) return;
    // The object goes at the end of the frame: a second blow in the same frame must not cut again.
    cut = true;
    if (Engine::SceneObject* fx = ropeFX.Get()) {
        if (auto* sound = fx->GetComponent<Engine::AudioSource>()) sound->Play();
        if (auto* particles = fx->GetComponent<Engine::ParticleSystem>()) particles->Play();
    }
    Engine::SceneObject* told = target.Get();
    bool received = false;
    // Looks for a receiver first, so that a missing target or one without OnCut is logged under
    // this object's name. The rope is destroyed either way.
    if (told)
        for (const auto& component : told->Components())
            received = received || Engine::Messages::HasReceiver(*component, "OnCut");
    if (received) told->SendMessage("OnCut");
    else Engine::Console::Error(Owner().Name() + ": the cut rope's target does not receive OnCut");
    GetWorld().Destroy(&Owner());
}

void OnHugNotifyOptionalProgression::Describe(Engine::TypeBuilder<OnHugNotifyOptionalProgression>& t) {
    t.Field("hugged", &OnHugNotifyOptionalProgression::hugged);
}

void OnHugNotifyOptionalProgression::OnHugEnd() {
    // Each object may lower its group's count only once; repeated hugs of one object would
    // otherwise reach the goal before the others had their turn.
    if (hugged) return;
    if (auto* manager = GetComponentInParent<MilestoneProgressionManager>()) manager->Progress();
    hugged = true;
}

}  // namespace Brem
