#include <benchmark/benchmark.h>

#include "bench/full_store.h"
#include "content/business/business_templates.h"
#include "content/game_data/built_in.h"
#include "engine/scene/world.h"

namespace vestiq {
namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kHour = 3600;

// All eight stores open, with every till, item and upgrade, and full of customers.
class FullBusiness {
public:
    FullBusiness() {
        RegisterGameData();
        Business::BeforeFirstScene();
        business = BuildBusiness();
        for (const auto& store : business->Stores()) FitOut(*store);
        Play(60);
    }

    void Play(double seconds) {
        for (; seconds > 0; seconds -= kFrame) world.Step(kFrame);
    }

    World world;
    Ref<Business> business;
};

// The budgets are 16 ms for 8 hours and 100 ms for 30 days.
void TimeAway(benchmark::State& state) {
    FullBusiness game;
    for (auto _ : state) {
        game.business->Tick(static_cast<double>(state.range(0)) * kHour);
        state.PauseTiming();
        game.Play(30);
        state.ResumeTiming();
    }
}
BENCHMARK(TimeAway)->ArgName("hours")->Arg(8)->Arg(30 * 24)->Iterations(20)->Unit(benchmark::kMillisecond);

// The budget is 0.2 ms.
void LiveFrame(benchmark::State& state) {
    FullBusiness game;
    for (auto _ : state) game.world.Step(kFrame);
}
BENCHMARK(LiveFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vestiq
