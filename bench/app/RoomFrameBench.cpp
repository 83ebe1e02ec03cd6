// Whole frames of the shipped gameplay level as the executable runs it headless, in the camera
// room that holds the most objects: the dark lord's throne room at the fortress's east end (his
// bed and comics, the dark lord before his throne, the ultimate door with a tile for every
// numbered ending and the plate that raises it). The hero is put in the room on the door's plate,
// so the door rises while he stands there; the camera has glided into the room, its label shows
// the room's name. Measured: one frame drawn (as a shown frame is) with the room awake, and its
// share of a 60 Hz frame; the benchmark fails when the camera is not in the room or the frame is
// over the budget.
#include <benchmark/benchmark.h>

#include <chrono>
#include <stdexcept>
#include <string>

#include "GameStart.hpp"
#include "engine/World.hpp"
#include "engine/camera/CameraRig.hpp"
#include "engine/camera/CameraRooms.hpp"
#include "engine/render/RenderSystem.hpp"
#include "run/hero/Hero.hpp"

namespace {

using Clock = std::chrono::steady_clock;
using BenchApp::FrameSeconds;
constexpr double FrameBudgetSeconds = 1.0 / 60.0;
// The throne room, and the ultimate door's plate in it (tools/gameplay_level/fortress.py).
const std::string Room = "throneroom";
constexpr float DoorPlateX = 1375;

struct Game : BenchApp::StartedGame {
    Game() : StartedGame("pixelrun-bench-room-data") {
        systems.render->drawWithoutPresenter = true;
        Enter("Scenes/Gameplay");
        Brem::Hero* hero = Brem::Hero::Instance();
        if (!hero) throw std::runtime_error("the level has no hero");
        hero->GetTransform().SetPosition({DoorPlateX, 0.1f, 0});
        // Two seconds: the camera's glide into the room, the label's slide, the door on its way up.
        for (int i = 0; i < 120; ++i) world->Step(FrameSeconds);
        Engine::CameraRig* rig = Engine::CameraRig::Instance();
        Engine::CameraRooms* rooms = rig ? rig->GetComponent<Engine::CameraRooms>() : nullptr;
        const Engine::CameraRoom* room = rooms ? rooms->CurrentRoom() : nullptr;
        if (!room || room->id != Room) throw std::runtime_error("the camera is not in the throne room");
    }
};

/// One drawn frame of the level in its fullest room. "of_16.7ms" is its share of a 60 Hz frame.
void BM_GameplayLevelFrameInTheFullestRoom(benchmark::State& state) {
    Game game;
    const auto start = Clock::now();
    for (auto _ : state) game.world->Step(FrameSeconds);
    const std::chrono::duration<double> took = Clock::now() - start;
    const double perFrame = took.count() / static_cast<double>(state.iterations());
    state.counters["frame_us"] = perFrame * 1e6;
    state.counters["of_16.7ms_pct"] = 100.0 * perFrame / FrameBudgetSeconds;
    if (perFrame > FrameBudgetSeconds) state.SkipWithError("a frame in the room is over the 60 Hz budget");
}
BENCHMARK(BM_GameplayLevelFrameInTheFullestRoom)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
