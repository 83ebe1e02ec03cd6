#pragma once
#include <vector>

#include "engine/Object.hpp"
#include "engine/World.hpp"

namespace Engine {

class Canvas;
class Framebuffer;
class RenderSystem;

/// The UI's part of the frame: draws the overlay canvases over the game picture in a render
/// pass (after the cameras; whole-picture effects that should not touch the UI run at lower pass
/// orders), and keeps the global canvas. Made by the first canvas of a world.
class UISystem : public WorldSystem {
public:
    /// The render pass order of the overlay canvases.
    static constexpr int RenderPassOrder = 1000;
    /// The sorting order of the global canvas: over the scenes' own canvases.
    static constexpr int GlobalCanvasSortingOrder = 1000;

    explicit UISystem(World& world);

    static UISystem& Require(World& world);
    static UISystem* Of(World& world);

    int Priority() const override { return 990; }  // before the render system draws
    void OnRender(World& world) override;

    /// Draws every overlay canvas of the world (prepared first) into a picture, in order.
    void DrawOverlays(Framebuffer& target);

    /// One overlay canvas kept across scene loads, with a raycaster, made on first use, for
    /// interface objects that outlive scenes (menus, notices). Any other canvas made to outlive
    /// scene loads works the same way.
    Canvas& GlobalCanvas();

private:
    World& world_;
    RenderSystem* render_ = nullptr;
    int passId_ = 0;
    std::vector<Canvas*> order_;
    Handle<Canvas> global_;
};

}  // namespace Engine
