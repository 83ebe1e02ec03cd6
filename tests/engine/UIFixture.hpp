#pragma once
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/Input.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasRaycaster.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UIImage.hpp"
#include "support/EngineFixture.hpp"

namespace UITest {

/// A headless world at 60 frames a second with raw input, rendering, a camera, an overlay canvas
/// that takes pointers and an event system; helpers make panels and buttons and feed pointers.
class UIFixture : public TestSupport::EngineFixture {
protected:
    UIFixture() {
        dt = 1.0f / 60.0f;
        input = world->AddSystem<Engine::InputSystem>();
        render = world->AddSystem<Engine::RenderSystem>();
        Engine::SceneObject* cam = world->CreateObject("Camera");
        cam->SetTag("MainCamera");
        camera = cam->AddComponent<Engine::Camera>();
        camera->backgroundColor = Engine::Color32(10, 20, 30, 255).ToColor();
        Engine::SceneObject* c = world->CreateObject("Canvas");
        Engine::RectTransform::Require(*c);
        canvas = c->AddComponent<Engine::Canvas>();
        c->AddComponent<Engine::CanvasRaycaster>();
        eventSystem = world->CreateObject("EventSystem")->AddComponent<Engine::EventSystem>();
    }

    Engine::ScriptedInput& Script() { return input->State().Script(); }

    /// An element with a rectangle of `size` centred `at` (canvas units from the parent's centre).
    Engine::SceneObject* Element(const std::string& name, Engine::SceneObject* parent, Engine::Vec2 at,
                                 Engine::Vec2 size) {
        Engine::SceneObject* o = world->CreateObject(name, parent ? &parent->GetTransform() : &canvas->GetTransform());
        Engine::RectTransform& r = Engine::RectTransform::Require(*o);
        r.SetSizeDelta(size);
        r.SetAnchoredPosition(at);
        return o;
    }

    Engine::UIImage* Panel(const std::string& name, Engine::SceneObject* parent, Engine::Vec2 at, Engine::Vec2 size,
                           Engine::Color color) {
        auto* image = Element(name, parent, at, size)->AddComponent<Engine::UIImage>();
        image->color = color;
        return image;
    }

    Engine::Button* MakeButton(const std::string& name, Engine::SceneObject* parent, Engine::Vec2 at, Engine::Vec2 size,
                               int* clicks = nullptr) {
        Engine::UIImage* image = Panel(name, parent, at, size, Engine::Color::White());
        auto* button = image->Owner().AddComponent<Engine::Button>();
        if (clicks) button->onClick.AddListener([clicks] { ++*clicks; });
        return button;
    }

    /// The screen point (pixels from the bottom left) of a canvas point given from its centre.
    static Engine::Vec2 Screen(Engine::Vec2 fromCentre) { return {160 + fromCentre.x, 90 + fromCentre.y}; }

    /// A left-button click of the mouse at a screen point: down in one frame, up in the next.
    void Click(Engine::Vec2 screen) {
        Script().MoveMouse(screen).PressMouseButton(0);
        Step();
        Script().ReleaseMouseButton(0);
        Step();
    }

    /// The pixel at a screen point (x right, y up from the bottom left) of the last frame.
    Engine::Color32 Pixel(int x, int y) const {
        const Engine::Framebuffer& f = render->GetFramebuffer();
        return f.GetPixel(x, f.Height() - 1 - y);
    }

    Engine::InputSystem* input = nullptr;
    Engine::RenderSystem* render = nullptr;
    Engine::Camera* camera = nullptr;
    Engine::Canvas* canvas = nullptr;
    Engine::EventSystem* eventSystem = nullptr;
};

}  // namespace UITest

namespace Engine {
// Readable failure messages.
inline void PrintTo(const Vec2& v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ")"; }
inline void PrintTo(const Color32& c, std::ostream* os) {
    *os << "(" << int(c.r) << "," << int(c.g) << "," << int(c.b) << "," << int(c.a) << ")";
}
inline void PrintTo(const Rect& r, std::ostream* os) {
    *os << "{" << r.x << "," << r.y << " " << r.width << "x" << r.height << "}";
}
}  // namespace Engine
