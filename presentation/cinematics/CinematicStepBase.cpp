#include "presentation/cinematics/CinematicStepBase.hpp"

#include "engine/Time.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Brem {

float CinematicStepBase::ElapsedTime() const {
    return static_cast<float>(Engine::Time::UnscaledTimeSinceStart() - startTime);
}

void CinematicStepBase::MarkStart() { startTime = Engine::Time::UnscaledTimeSinceStart(); }

bool CinematicStepBase::CheckIsDone() { return triggerOnly || IsDone(); }

std::string CinematicStepBase::ToString() const {
    const Engine::TypeInfo* info = Engine::TypeRegistry::TypeOf(*this);
    return info ? info->Name() : std::string("CinematicStep");
}

void CinematicStepBase::Describe(Engine::TypeBuilder<CinematicStepBase>& t) {
    t.Field("triggerOnly", &CinematicStepBase::triggerOnly);
}

}  // namespace Brem
