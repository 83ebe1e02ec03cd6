// Cost of the two lookups every frame leans on: a service lookup and an event trigger. Both
// must make no heap allocation once warm; the counters report allocations per iteration.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/Console.hpp"
#include "engine/World.hpp"
#include "services/container/Core.hpp"
#include "services/events/EventProvider.hpp"
#include "services/events/Events.hpp"
#include "services/events/SimpleEventController.hpp"
#include "services/log/EngineEditorLog.hpp"
#include "support/AllocationCounter.hpp"

using BenchSupport::ReportAllocations;

namespace {

using namespace Brem;
using namespace Brem::Services;

struct BenchService {
    int value = 1;
};
struct E_BenchEvent {
    int value = 0;
};

// Times a lookup of a service that already exists. The untimed Get before the loop makes the
// container run the factory, so building the object is neither timed nor counted.
void BM_CoreGet(benchmark::State& state) {
    Core::Reset();
    Core::Provide<BenchService>([] { return std::make_shared<BenchService>(); });
    Core::Get<BenchService>();  // built once
    long before = BenchSupport::Allocations();
    // Reading a member through the returned pointer keeps the compiler from dropping the lookup.
    for (auto _ : state) benchmark::DoNotOptimize(Core::Get<BenchService>()->value);
    ReportAllocations(state, before);
    Core::Reset();
}
BENCHMARK(BM_CoreGet);

// Times one trigger against a number of listeners taken from the benchmark argument, through the
// real event provider and a controller living in a world.
void BM_EventTrigger(benchmark::State& state) {
    Engine::Console::SetEcho(false);
    Core::Reset();
    auto log = std::make_shared<EngineEditorLog>(LogLevel::Warning);
    Core::Provide<ILogService>([log] { return log; });
    Core::Provide<IEventService>([] { return std::make_shared<EventProvider>(); });
    {
        Engine::World world;
        world.CreateObject("Events")->AddComponent<SimpleEventController>();
        int sum = 0;
        // Every subscription gets an object of its own, so an argument of 8 means eight objects
        // with one handler each, and one trigger adds 8 to the sum.
        for (int i = 0; i < state.range(0); ++i)
            Events::Subscribe<E_BenchEvent>(world.CreateObject("Listener"),
                                            [&sum](const E_BenchEvent& e) { sum += e.value; });
        Events::Trigger<E_BenchEvent>({1});  // warm
        // Taken after the warm trigger, so subscribing and the first dispatch are left out of the
        // count.
        long before = BenchSupport::Allocations();
        for (auto _ : state) Events::Trigger<E_BenchEvent>({1});
        ReportAllocations(state, before);
        // Makes the handlers' additions observable, so they can't be optimized away.
        benchmark::DoNotOptimize(sum);
    }
    Core::Reset();
}
BENCHMARK(BM_EventTrigger)->Arg(1)->Arg(8)->Arg(64);

}  // namespace

BENCHMARK_MAIN();
