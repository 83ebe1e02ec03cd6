#pragma once
#include <string>

#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/text/TextLabel.hpp"
#include "kit/level/TimeManagerWithTimer.hpp"

namespace Stridekit::Extras {

/// The level timer's time left, every frame, through `formatString` (rounded up to a whole
/// number with convertTimeToInt). It needs the kit's time manager with a timer.
class UITimer : public Engine::Component {
public:
    std::string formatString = "{0:00}";
    bool convertTimeToInt = true;
    Engine::Handle<Engine::TextLabel> counterText;
    Engine::Handle<TimeManagerWithTimer> timer;

    virtual void UpdateText();

    static void Describe(Engine::TypeBuilder<UITimer>& t) {
        t.Field("formatString", &UITimer::formatString)
            .Field("convertTimeToInt", &UITimer::convertTimeToInt)
            .Field("counterText", &UITimer::counterText);
    }

protected:
    void Start() override { Init(); }
    void Update() override { UpdateText(); }
    virtual void Init();
};

}  // namespace Stridekit::Extras
