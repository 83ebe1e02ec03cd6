#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "engine/Component.hpp"
#include "engine/Object.hpp"

namespace Engine {
class Button;
template <class T> class TypeBuilder;
}  // namespace Engine

namespace Brem {

/// Opens web addresses in the desktop's browser. Only http and https addresses are handed on:
/// a configured address could otherwise name a file or a program to run.
class WebLink {
public:
    /// Opens the address; whether it was handed to the opener.
    static bool Open(std::string_view url);
    /// Replaces what opens an accepted address (the desktop's opener when empty).
    static void SetOpener(std::function<bool(std::string_view)> opener);
};

/// A button that opens its web address when clicked.
class UrlButton : public Engine::Component {
public:
    std::string url;
    Engine::Handle<Engine::Button> button;

    static void Describe(Engine::TypeBuilder<UrlButton>& t);

protected:
    void Awake() override;
};

/// Opens its web address when a control of the scene calls OpenUrl.
class UrlOpenerBehaviour : public Engine::Component {
public:
    std::string url;

    static void Describe(Engine::TypeBuilder<UrlOpenerBehaviour>& t);

    void OpenUrl() { WebLink::Open(url); }
};

}  // namespace Brem
