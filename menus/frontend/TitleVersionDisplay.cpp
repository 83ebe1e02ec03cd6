/*
 * Shows the application's version, prefixed with "v", in the text label beside it when the
 * component starts.
 */
#include "menus/frontend/TitleVersionDisplay.hpp"

#include "engine/Application.hpp"
#include "engine/SceneObject.hpp"
#include "engine/text/TextLabel.hpp"

namespace Brem {

void TitleVersionDisplay::Start() {
    if (auto* label = GetComponent<Engine::TextLabel>()) label->SetText("v" + Engine::Application::Version());
}

}  // namespace Brem
