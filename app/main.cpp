#include <charconv>
#include <chrono>
#include <cstdint>
#include <csignal>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "app/GameSystems.hpp"
#include "app/ProviderList.hpp"
#include "app/TypeList.hpp"
#include "engine/Application.hpp"
#include "engine/Console.hpp"
#include "engine/FrameStepper.hpp"
#include "engine/Preferences.hpp"
#include "engine/Repeatable.hpp"
#include "engine/World.hpp"
#include "engine/platform/InputScript.hpp"
#include "engine/platform/ScriptedEvents.hpp"
#include "engine/platform/SdlEvents.hpp"
#include "engine/platform/Window.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/render/Screen.hpp"
#include "engine/serialization/JsonSceneSource.hpp"
#include "presentation/cinematics/CinematicManager.hpp"
#include "presentation/runstart/InitialCinematicReferences.hpp"
#include "run/hero/Hero.hpp"
#include "services/container/Core.hpp"
#include "services/container/GameInitializer.hpp"

namespace {

constexpr const char* kUsage =
    "Usage: pixelrun [options]\n"
    "\n"
    "Options:\n"
    "  --headless          run without a window (no display needed); 120 frames unless --frames\n"
    "  --frames N          run N frames, then exit (default: until the window is closed)\n"
    "  --screenshot FILE   write the last frame to FILE as a PNG image\n"
    "  --data-dir DIR      keep saves, preferences and logs in DIR instead of the usual folder\n"
    "  --test-level        start in the test level, where the hero's moves can be tried\n"
    "  --input FILE        play the keys of an input script (see the README); headless, the run\n"
    "                      ends with the script's last frame unless --frames\n"
    "  --record FILE       write the keys and buttons of this play to FILE as an input script\n"
    "  --log-runs          headless: print the frame on which each run's opening ends and the\n"
    "                      player gets the hero\n"
    "  --help              show this text\n";

// The level where the hero's moves can be tried, outside any run.
constexpr const char* kTestLevel = "Scenes/TestLevel";

constexpr int kDefaultHeadlessFrames = 120;

struct Options {
    bool headless = false;
    std::optional<long long> frames;
    std::string screenshot;
    std::string dataDir;
    bool testLevel = false;
    bool help = false;
    std::string input;
    std::string record;
    bool logRuns = false;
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
            // A value that is itself an option ("--screenshot --data-dir D") is a value left out.
            if (i + 1 >= args.size() || args[i + 1].starts_with("--")) return false;
            out = args[++i];
            return true;
        };
        // The message of a missing value, naming the option taken for it.
        auto missing = [&](const std::string& message) {
            if (!inlineValue && i + 1 < args.size() && args[i + 1].starts_with("--"))
                return fail(message + ", not the option '" + args[i + 1] + "'");
            return fail(message);
        };
        auto flag = [&]() { return !inlineValue; };
        if (arg == "--headless") {
            if (!flag()) return fail("--headless takes no value");
            o.headless = true;
        } else if (arg == "--log-runs") {
            if (!flag()) return fail("--log-runs takes no value");
            o.logRuns = true;
        } else if (arg == "--test-level") {
            if (!flag()) return fail("--test-level takes no value");
            o.testLevel = true;
        } else if (arg == "--help" || arg == "-h") {
            if (!flag()) return fail("--help takes no value");
            o.help = true;
        } else if (arg == "--frames") {
            std::string v;
            if (!value(v)) return missing("--frames needs a number of frames");
            long long n = 0;
            auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
            if (ec != std::errc{} || p != v.data() + v.size() || n < 1)
                return fail("--frames needs a whole number of at least 1, not '" + v + "'");
            o.frames = n;
        } else if (arg == "--screenshot") {
            if (!value(o.screenshot) || o.screenshot.empty()) return missing("--screenshot needs a file name");
        } else if (arg == "--data-dir") {
            if (!value(o.dataDir) || o.dataDir.empty()) return missing("--data-dir needs a folder");
        } else if (arg == "--input") {
            if (!value(o.input) || o.input.empty()) return missing("--input needs an input script");
        } else if (arg == "--record") {
            if (!value(o.record) || o.record.empty()) return missing("--record needs a file name");
        } else {
            return fail("unknown option '" + args[i] + "'");
        }
    }
    return o;
}

// Tells on the standard output the frame on which each run's opening (the wake-up cinematic)
// ends and the player gets the hero, so that a tool composing input scripts of several runs knows
// where each run's own keys begin. It only looks.
class GetUpLog {
public:
    void After(const Engine::World& world, long long frame) {
        const Brem::Hero* hero = Brem::Hero::Instance();
        if (hero != hero_) {
            // A new run's scene: its opening is the cinematic of the run-start component.
            hero_ = hero;
            playing_ = false;
            const auto* opening = hero ? world.FindObjectOfType<Brem::InitialCinematicReferences>(true) : nullptr;
            cinematic_ = Engine::Handle<Brem::CinematicManager>(
                opening ? opening->Owner().GetComponent<Brem::CinematicManager>() : nullptr);
        }
        const Brem::CinematicManager* cinematic = cinematic_.Get();
        const bool playing = cinematic && cinematic->Playing();
        if (playing_ && !playing) std::printf("frame %lld: the hero gets up\n", frame);
        playing_ = playing;
    }

private:
    const Brem::Hero* hero_ = nullptr;
    Engine::Handle<Brem::CinematicManager> cinematic_;
    bool playing_ = false;
};

// Whether a file (the screenshot, the recorded play) can be written where it is asked for, told
// before the first frame rather than after the last.
bool CheckFilePlace(const std::string& file, const char* what) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path shot = fs::absolute(file, ec);
    const fs::path folder = shot.parent_path();
    std::string problem;
    if (!fs::is_directory(folder, ec))
        problem = fs::exists(folder, ec) ? "'" + folder.string() + "' is not a folder"
                                         : "the folder '" + folder.string() + "' does not exist";
    else if (fs::is_directory(shot, ec)) problem = "it is a folder";
    if (problem.empty()) return true;
    std::fprintf(stderr, "pixelrun: cannot write %s to %s: %s\n", what, file.c_str(), problem.c_str());
    return false;
}

int Run(const Options& options, const std::optional<Engine::InputScript>& script) {
    // Before anything reads or writes a file of the data folder.
    if (!options.dataDir.empty()) Engine::Application::SetPersistentDataPath(options.dataDir);
    try {
        (void)Engine::Application::PersistentDataPath();  // made now when it is missing
    } catch (const std::exception& e) {
        std::fprintf(stderr,
                     "pixelrun: the data folder cannot be used: %s\n"
                     "Give another one with --data-dir DIR.\n",
                     Engine::Console::Printable(e.what()).c_str());
        return 1;
    }
    if (!options.screenshot.empty() && !CheckFilePlace(options.screenshot, "the screenshot")) return 1;
    if (!options.record.empty() && !CheckFilePlace(options.record, "the recorded play")) return 1;
    const std::filesystem::path content = Engine::Application::ContentPath();
    std::error_code ec;
    if (!std::filesystem::is_regular_file(content / "BuildList.json", ec)) {
        std::fprintf(stderr,
                     "pixelrun: no game content in %s (no BuildList.json there).\n"
                     "Set PIXELRUN_CONTENT_DIR to the game's data folder.\n",
                     content.string().c_str());
        return 1;
    }
    App::RegisterAllTypes();
    App::ApplyPhysicsSettings();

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

    // Scripted and recorded input go through SDL's queue: the window's, or one of their own.
    std::unique_ptr<Engine::SdlEvents> ownEvents;
    std::unique_ptr<Engine::ScriptedEvents> scripted;
    if (script || !options.record.empty()) {
        std::string error;
        Engine::SdlEvents* queue = window ? &window->Events() : nullptr;
        Engine::InputEventSource* inner = window.get();
        if (!window) {
            ownEvents = std::make_unique<Engine::SdlEvents>();
            if (!ownEvents->Start(error)) {
                std::fprintf(stderr, "pixelrun: %s\n", error.c_str());
                return 1;
            }
            // Without a window a touch's fractions are of the game's own screen.
            const Engine::Vec2 size(static_cast<float>(Engine::kScreenWidth), static_cast<float>(Engine::kScreenHeight));
            ownEvents->SetWindowHooks(
                {[size](float x, float y) { return Engine::Vec2(x, size.y - y); }, [size] { return size; }, {}});
            queue = ownEvents.get();
            inner = ownEvents.get();
        }
        scripted = std::make_unique<Engine::ScriptedEvents>(*queue, *inner, script ? *script : Engine::InputScript{});
        if (!scripted->Start(error) || (!options.record.empty() && !scripted->Record(options.record, error))) {
            std::fprintf(stderr, "pixelrun: %s\n", error.c_str());
            return 1;
        }
    }

    Engine::World world;
    // The services go before the world and the tables they listen to, however the run ends.
    struct ServicesRelease {
        ~ServicesRelease() { Brem::Core::Reset(); }
    } servicesRelease;
    // A headless run makes no sound, so that it needs no output device and runs the same anywhere.
    const App::GameSystems systems = App::AddGameSystems(
        world, window.get(), options.headless ? Engine::AudioOutput::Silent : Engine::AudioOutput::Automatic);

    if (scripted) systems.input->SetEventSource(scripted.get());

    world.SetSceneSource(std::make_shared<Engine::JsonSceneSource>());
    world.SetBuildList(Engine::JsonSceneSource::LoadBuildList());
    // The services are registered before the first scene, whose components look them up.
    if (!Brem::GameInitializer::Load(Brem::ProviderList::AddTo)) {
        std::fprintf(stderr, "pixelrun: the start-up failed (see the messages above)\n");
        return 1;
    }
    if (world.BuildList().empty()) throw std::runtime_error("the build list names no scene");
    // The first scene starts the game on its first frame, unless the test level replaces it.
    world.LoadSceneImmediate(world.BuildList().front());
    if (options.testLevel) world.LoadSceneImmediate(kTestLevel);

    // A script ends the run with its last frame, unless told otherwise.
    const long long scriptFrames = script && script->LastFrame() >= 0 ? script->LastFrame() + 1 : 0;
    const long long frames = options.frames ? *options.frames
                             : scriptFrames > 0 ? scriptFrames
                                                : (options.headless ? kDefaultHeadlessFrames : -1);
    // Every world frame is one fixed step of game time, on any display; a headless run steps
    // once per frame without waiting, so it repeats exactly.
    Engine::FrameStepper stepper(world);
    if (options.headless) {
        std::optional<GetUpLog> getUps;
        if (options.logRuns) getUps.emplace();
        for (long long frame = 0; frame < frames && !world.QuitRequested(); ++frame) {
            stepper.StepOnce();
            if (getUps) getUps->After(world, frame);
        }
    } else {
        // The clock of SDL's events, so that each event is taken in the step its moment falls in.
        Engine::SdlEvents& events = window->Events();
        double last = Engine::SdlEvents::Seconds();
        while ((frames < 0 || stepper.StepsRun() < frames) && !world.QuitRequested()) {
            const double now = Engine::SdlEvents::Seconds();
            const double real = now - last;
            last = now;
            const long long limit = frames < 0 ? std::numeric_limits<long long>::max() : frames - stepper.StepsRun();
            const int ran = stepper.Advance(real, limit, [&](double before) { events.SetDueTime(now - before); });
            // A display-paced present has waited for the screen already; otherwise (no step due
            // yet on a fast display, or no vertical sync) wait for the next step.
            if (ran == 0 || !window->HasVSync())
                std::this_thread::sleep_for(std::chrono::duration<double>(stepper.SecondsUntilNextStep()));
        }
    }

    // A failed save is on the console; the run still ends as a failure so that it is noticed.
    const bool saved = Engine::Preferences::Save();
    // Content that broke after the first scene (a scene or template that cannot be read) ends
    // the run as a broken first scene does.
    if (!world.Failure().empty()) {
        std::fprintf(stderr, "pixelrun: %s\n", Engine::Console::Printable(world.Failure()).c_str());
        return 1;
    }
    if (!options.screenshot.empty()) {
        try {
            // A headless run draws nothing until here: the last frame is drawn as it ended.
            if (options.headless) systems.render->Render(world);
            systems.render->GetFramebuffer().GetImage().SavePng(options.screenshot);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "pixelrun: %s\n", Engine::Console::Printable(e.what()).c_str());
            return 1;
        }
        std::printf("Screenshot written to %s\n", options.screenshot.c_str());
    }
    return saved ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    // A write past the file-size limit then fails and is reported like a full disk, instead of
    // ending the game without a word.
    std::signal(SIGXFSZ, SIG_IGN);
    std::vector<std::string> args(argv + 1, argv + argc);
    std::optional<Options> options = Parse(args);
    if (!options) return 2;
    if (options->help) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    // A script that cannot be played is refused before anything runs or is written.
    std::optional<Engine::InputScript> script;
    if (!options->input.empty()) {
        try {
            script = Engine::InputScript::Load(options->input);
        } catch (const Engine::InputScriptError& e) {
            const std::string why = Engine::Console::Printable(e.what());
            if (e.Line() > 0)
                std::fprintf(stderr, "pixelrun: %s:%d: %s\n", options->input.c_str(), e.Line(), why.c_str());
            else std::fprintf(stderr, "pixelrun: cannot read the input script: %s\n", why.c_str());
            return 2;
        }
    }
    // A scripted play, and a play kept to be played again, meet the same chances and the same
    // clock every time.
    if (script || !options->record.empty()) Engine::Repeatable::MakeRepeatable();
    int code = 1;
    try {
        code = Run(*options, script);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "pixelrun: %s\n", Engine::Console::Printable(e.what()).c_str());
    }
    // The services go before the program's static objects do: some of them (the localization)
    // listen to those objects and let go of them when they end.
    Brem::Core::Reset();
    return code;
}
