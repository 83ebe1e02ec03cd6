// The windowed frame of the game beside a bare program on the same window: SDL's dummy video
// driver, so that the CPU does all the work a display would not, and a 320 x 180 picture shown
// in a 960 x 540 window. The game runs the run's level with the hero walking to and fro and
// the narration box open over it (its translucent background over the bottom of the picture);
// the bare program only fills its picture and presents it. Each figure is the least of many
// short rounds, the two taking turns, so that other work on the machine is left out; the ratio
// of the two is the game's own cost of a shown frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

#include "GameStart.hpp"
#include "engine/Input.hpp"
#include "engine/World.hpp"
#include "engine/platform/Window.hpp"
#include "engine/render/Framebuffer.hpp"
#include "engine/render/RenderSystem.hpp"
#include "services/container/Core.hpp"
#include "services/events/EventRecords.hpp"
#include "services/events/Events.hpp"

namespace {

using Clock = std::chrono::steady_clock;
using BenchApp::FrameSeconds;

/// The hero's keys: BenchApp::ShortWalkKeys, a cycle of 240 frames near the start.
constexpr int ScriptFrames = 240;

std::unique_ptr<Engine::Window> OpenWindow() {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    Engine::Window::Settings settings;
    settings.scale = 3;
    std::string error;
    std::unique_ptr<Engine::Window> window = Engine::Window::Open(settings, error);
    if (!window) throw std::runtime_error("no window on the dummy video driver: " + error);
    return window;
}

/// The game in a window, with the run's level loaded, the hero out of bed and the narration box
/// showing a text that stays.
struct WindowedGame : BenchApp::StartedGame {
    Engine::Window& window;
    int frame = 0;

    explicit WindowedGame(Engine::Window& w) : StartedGame("pixelrun-bench-data", &w), window(w) {
        Enter("Scenes/Gameplay");
        Frames(30);
        auto request = std::make_shared<Brem::Services::E_Narrate>();
        request->text = "The road goes on past the pool, over the cliff and into the yard.";
        request->overrideStayTime = 1e6f;  // stays for the whole measurement
        Brem::Services::Events::Trigger<Brem::Services::E_Narrate>(request);
        // Two cycles: the box slides in and types its text; every path of the script once.
        Frames(2 * ScriptFrames);
    }

    void Frames(int n) {
        Engine::ScriptedInput& keys = systems.input->State().Script();
        for (int i = 0; i < n; ++i, ++frame) {
            BenchApp::ShortWalkKeys(keys, frame);
            world->Step(FrameSeconds);
        }
    }
};

/// A round: 10 frames of one or the other, timed; the least per frame of 300 rounds of each.
void BM_WindowedFrameBesideBarePresent(benchmark::State& state) {
    std::unique_ptr<Engine::Window> window = OpenWindow();
    WindowedGame game(*window);
    Engine::Framebuffer bare(Engine::kScreenWidth, Engine::kScreenHeight);
    uint8_t shade = 0;
    double gameBest = 1e9, bareBest = 1e9;
    auto perFrame = [](Clock::time_point start) {
        return std::chrono::duration<double>(Clock::now() - start).count() / 10.0;
    };
    for (auto _ : state) {
        for (int round = 0; round < 300; ++round) {
            auto start = Clock::now();
            game.Frames(10);
            gameBest = std::min(gameBest, perFrame(start));
            start = Clock::now();
            for (int i = 0; i < 10; ++i) {
                bare.Clear(Engine::Color32(shade, 90, 160, 255));
                ++shade;
                window->Present(bare);
            }
            bareBest = std::min(bareBest, perFrame(start));
        }
    }
    state.counters["game_frame_us"] = gameBest * 1e6;
    state.counters["bare_present_us"] = bareBest * 1e6;
    state.counters["ratio"] = gameBest / bareBest;
}
BENCHMARK(BM_WindowedFrameBesideBarePresent)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
