#pragma once
#include <map>
#include <memory>

#include "engine/Component.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "run/endings/EndingPositionMarker.hpp"
#include "services/util/SharedTypes.hpp"

namespace Brem {

namespace Services {
class IProgressionService;
}

/// The level's record of where each ending happens: when it wakes it takes every
/// EndingPositionMarker among its children, active or not, under the marker's ending (a later
/// marker of the same ending replaces an earlier one).
class EndingPointsManager : public Engine::Component {
public:
    /// The manager of the loaded level; nullptr when none.
    static EndingPointsManager* instance() { return instance_; }
    /// The marker of an ending. An ending without one (or a level without a manager) is reported
    /// and answers nullptr, so that a pointer simply shows nothing.
    static EndingPositionMarker* GetMarker(EndingTypes ending);

    const std::map<EndingTypes, Engine::Handle<EndingPositionMarker>>& Markers() const { return markers_; }

    static void Describe(Engine::TypeBuilder<EndingPointsManager>&) {}

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static EndingPointsManager* instance_;
    std::shared_ptr<Services::IProgressionService> progression_;
    std::map<EndingTypes, Engine::Handle<EndingPositionMarker>> markers_;
};

}  // namespace Brem
