#include <chrono>
#include <charconv>
#include <cstdio>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "app/TestScene.hpp"
#include "engine/Application.hpp"
#include "engine/Console.hpp"
#include "engine/Input.hpp"
#include "engine/World.hpp"
#include "engine/platform/Window.hpp"
#include "engine/render/RenderSystem.hpp"

namespace {

constexpr const char* kUsage =
    "Usage: pixelrun [options]\n"
    "\n"
    "Options:\n"
    "  --headless          run without a window (no display needed); 120 frames unless --frames\n"
    "  --frames N          run N frames, then exit (default: until the window is closed)\n"
    "  --screenshot FILE   write the last frame to FILE as a PNG image\n"
    "  --data-dir DIR      keep saves, preferences and logs in DIR instead of the usual folder\n"
    "  --help              show this text\n";

constexpr int kDefaultHeadlessFrames = 120;
constexpr float kHeadlessDelta = 1.0f / 60.0f;
// A frame that took longer than this (a pause in the debugger, a dragged window) counts as this
// long, so that the game does not leap ahead.
constexpr float kMaxFrameDelta = 0.1f;

struct Options {
    bool headless = false;
    std::optional<long long> frames;
    std::string screenshot;
    std::string dataDir;
    bool help = false;
};

// Parses the command line; nullopt after printing a message when it is wrong.
std::optional<Options> Parse(const std::vector<std::string>& args) {
    Options o;
    auto fail = [](const std::string& message) -> std::optional<Options> {
        std::fprintf(stderr, "pixelrun: %s\nTry 'pixelrun --help' for the options.\n", message.c_str());
        return std::nullopt;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        std::string arg = args[i];
        std::optional<std::string> inlineValue;
        if (size_t eq = arg.find('='); arg.starts_with("--") && eq != std::string::npos) {
            inlineValue = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
        }
        auto value = [&](std::string& out) {
            if (inlineValue) {
                out = *inlineValue;
                return true;
            }
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        auto flag = [&]() { return !inlineValue; };
        if (arg == "--headless") {
            if (!flag()) return fail("--headless takes no value");
            o.headless = true;
        } else if (arg == "--help" || arg == "-h") {
            if (!flag()) return fail("--help takes no value");
            o.help = true;
        } else if (arg == "--frames") {
            std::string v;
            if (!value(v)) return fail("--frames needs a number of frames");
            long long n = 0;
            auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
            if (ec != std::errc{} || p != v.data() + v.size() || n < 1)
                return fail("--frames needs a whole number of at least 1, not '" + v + "'");
            o.frames = n;
        } else if (arg == "--screenshot") {
            if (!value(o.screenshot) || o.screenshot.empty()) return fail("--screenshot needs a file name");
        } else if (arg == "--data-dir") {
            if (!value(o.dataDir) || o.dataDir.empty()) return fail("--data-dir needs a folder");
        } else {
            return fail("unknown option '" + args[i] + "'");
        }
    }
    return o;
}

int Run(const Options& options) {
    if (!options.dataDir.empty()) Engine::Application::SetPersistentDataPath(options.dataDir);

    std::unique_ptr<Engine::Window> window;
    if (!options.headless) {
        std::string error;
        window = Engine::Window::Open({}, error);
        if (!window) {
            std::fprintf(stderr,
                         "pixelrun: %s\n"
                         "No window can be opened here (is there a display?). To run without one, try:\n"
                         "  pixelrun --headless --frames 120 --screenshot shot.png\n",
                         error.c_str());
            return 1;
        }
    }

    Engine::World world;
    world.AddSystem<Engine::InputSystem>(window.get());
    auto* render = world.AddSystem<Engine::RenderSystem>();
    render->SetPresenter(window.get());

    auto scenes = std::make_shared<Engine::CodeSceneSource>();
    scenes->Add(App::kTestSceneName, App::BuildTestScene);
    world.SetSceneSource(scenes);
    world.SetBuildList({App::kTestSceneName});
    world.LoadSceneImmediate(App::kTestSceneName);

    const long long frames = options.frames ? *options.frames : (options.headless ? kDefaultHeadlessFrames : -1);
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    for (long long frame = 0; frames < 0 || frame < frames; ++frame) {
        if (options.headless) {
            world.Step(kHeadlessDelta);
        } else {
            auto now = Clock::now();
            float dt = std::chrono::duration<float>(now - last).count();
            last = now;
            world.Step(std::min(dt, kMaxFrameDelta));
            if (!window->HasVSync()) {
                // Without a display-paced present, hold to about 60 frames a second.
                auto next = now + std::chrono::microseconds(16667);
                std::this_thread::sleep_until(next);
            }
        }
        if (world.QuitRequested()) break;
    }

    if (!options.screenshot.empty()) {
        try {
            render->GetFramebuffer().GetImage().SavePng(options.screenshot);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "pixelrun: %s\n", e.what());
            return 1;
        }
        std::printf("Screenshot written to %s\n", options.screenshot.c_str());
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::optional<Options> options = Parse(args);
    if (!options) return 2;
    if (options->help) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    try {
        return Run(*options);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "pixelrun: %s\n", e.what());
        return 1;
    }
}
