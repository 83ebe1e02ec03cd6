#pragma once
#include <string>

#include "engine/Object.hpp"
#include "engine/SceneObject.hpp"
#include "engine/effects/ColorGrading.hpp"
#include "engine/serialization/Resource.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "services/util/SharedTypes.hpp"

namespace Brem::Services {

/// A colour-grading description: the lookup texture that maps colours (none: colours are left
/// as they are), the exposure, how much of it is blended in and how fast, and its priority
/// among gradings that overlap.
struct LutInfo {
    std::string LutTexture;  // content path of the lookup image
    float Exposure = 1;
    float BlendAmount = 0.5f;
    float EnterBlendTime = 1;  // seconds
    int Priority = 0;
    Engine::Handle<Engine::SceneObject> owner;  // the object the grading belongs to (not saved)
    bool ShowInSceneView = true;
    std::string name;
    Engine::Handle<Engine::ColorGrading> effect;  // the grading effect that shows it (not saved)

    static void Describe(Engine::TypeBuilder<LutInfo>& t) {
        t.Field("LutTexture", &LutInfo::LutTexture)
            .Field("Exposure", &LutInfo::Exposure)
            .Field("BlendAmount", &LutInfo::BlendAmount)
            .Field("EnterBlendTime", &LutInfo::EnterBlendTime)
            .Field("Priority", &LutInfo::Priority)
            .Field("ShowInSceneView", &LutInfo::ShowInSceneView)
            .Field("name", &LutInfo::name);
    }
};

/// A colour palette tied to a story milestone.
class PaletteObject : public Engine::DataAsset {
public:
    static void Describe(Engine::TypeBuilder<PaletteObject>& t) {
        t.Field("paletteType", &PaletteObject::paletteType)
            .Field("milestoneAssociated", &PaletteObject::milestoneAssociated)
            .Field("lutInfo", &PaletteObject::lutInfo);
    }

    PaletteTypes paletteType = PaletteTypes::Default;
    MilestoneTypes milestoneAssociated = MilestoneTypes::None;
    LutInfo lutInfo;
};

}  // namespace Brem::Services
