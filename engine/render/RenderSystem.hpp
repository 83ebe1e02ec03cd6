#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/World.hpp"
#include "engine/render/Framebuffer.hpp"
#include "engine/render/Screen.hpp"

namespace Engine {

class Camera;
class CameraEffect;
class Renderer;
struct RenderView;

/// Shows a finished frame (the window); nothing presents in a headless run.
class FramePresenter {
public:
    virtual ~FramePresenter() = default;
    virtual void Present(const Framebuffer& frame) = 0;
};

/// Draws the world into the framebuffer at the end of every frame: each enabled camera in
/// increasing depth clears its viewport, draws the renderers of the layers it shows, in
/// increasing sorting order and then creation order, and runs the effects on its object
/// (CameraEffect: grading, bloom, letterbox, screen transition) inside its viewport; then the
/// passes run (overlays such as the interface canvases, over every camera) and the frame is
/// presented when there is a presenter.
class RenderSystem : public WorldSystem {
public:
    using Pass = std::function<void(World&, Framebuffer&)>;

    explicit RenderSystem(int width = kScreenWidth, int height = kScreenHeight);

    int Priority() const override { return 1000; }
    void OnRender(World& world) override;
    /// Draws the frame without presenting it.
    void Render(World& world);

    Framebuffer& GetFramebuffer() { return frame_; }
    const Framebuffer& GetFramebuffer() const { return frame_; }
    void SetPresenter(FramePresenter* presenter) { presenter_ = presenter; }
    /// Colour of the screen where no camera draws.
    Color32 emptyColor{0, 0, 0, 255};
    /// Whether frames are drawn at the end of every frame while nothing presents them. A
    /// headless game turns this off and draws only the frame it saves, with Render().
    bool drawWithoutPresenter = true;
    /// Draws every sprite through the general per-pixel transform (see RenderView): the
    /// reference that the quicker row copies are checked against.
    bool alwaysTransform = false;

    /// Adds a pass run after the cameras, in increasing `order` (then in the order added).
    /// Returns an id for RemovePass.
    int AddPass(int order, Pass pass);
    void RemovePass(int id);

private:
    void ApplyEffects(World& world, Camera& camera, RenderView& view);

    struct PassEntry {
        int id;
        int order;
        std::shared_ptr<Pass> pass;  // shared, so that the frame's copy of the list costs no allocation
    };
    /// Brings the renderers of the world into drawing order.
    void SortRenderers(World& world);

    Framebuffer frame_;
    FramePresenter* presenter_ = nullptr;
    std::vector<PassEntry> passes_;
    std::vector<PassEntry> passesRunning_;
    int nextPassId_ = 1;
    // Kept between frames: the cameras of this frame, and the renderers in drawing order as of
    // the given version of the world's renderer registry.
    std::vector<Camera*> cameras_;
    std::vector<Renderer*> renderers_;
    uint64_t renderersVersion_ = ~uint64_t{0};
    std::vector<CameraEffect*> effects_;  // kept between frames so that a frame allocates nothing
};

}  // namespace Engine
