#include "character/input/TouchInputTypes.hpp"

#include "character/input/BasicTouchInput.hpp"
#include "character/input/TouchButton.hpp"
#include "character/input/TwoButtonTouchAxis.hpp"
#include "engine/render/Camera.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Stridekit {

void RegisterTouchInputTypes() {
    using Engine::TypeRegistry;
    TypeRegistry::Component<TouchButton>("TouchButton")
        .Field("touchMustStartInButton", &TouchButton::touchMustStartInButton)
        .Field("inputCamera", &TouchButton::inputCamera);
    TypeRegistry::Component<TwoButtonTouchAxis>("TwoButtonTouchAxis")
        .Field("negativeButton", &TwoButtonTouchAxis::negativeButton)
        .Field("positiveButton", &TwoButtonTouchAxis::positiveButton);
    TypeRegistry::Component<BasicTouchInput>("BasicTouchInput")
        .Field("horizontalAxisGo", &BasicTouchInput::horizontalAxisGo)
        .Field("verticalAxisGo", &BasicTouchInput::verticalAxisGo)
        .Field("jumpButtonGo", &BasicTouchInput::jumpButtonGo)
        .Field("runButtonGo", &BasicTouchInput::runButtonGo)
        .Field("actionButtonGos", &BasicTouchInput::actionButtonGos)
        .Field("pauseButtonGo", &BasicTouchInput::pauseButtonGo);
}

}  // namespace Stridekit
