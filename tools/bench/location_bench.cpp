/*
 * Times a change of store and a single drawn frame, and compares memory before and after a hundred
 * round trips. Each benchmark builds its own game on an offscreen driver, marks the tutorial
 * complete, fits out the stores and then travels through the map as a player would. The driver's
 * clock moves by whole frames, so the play is counted in game time while the benchmarks measure
 * what the machine needs for it.
 */
#include <filesystem>

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include "bench/full_store.h"
#include "drive/driver.h"
#include "drive/sight.h"
#include "presentation/camera/camera_controller.h"
#include "simulation/business.h"
#include "tutorial_shop/tutorial/onboarding.h"

namespace vestiq {
namespace {

constexpr int kLocations = 4;

// The whole game, with the tutorial behind it and every store fitted out.
class FullGame {
public:
    FullGame() {
        driver.GetGame().Start();
        auto tutorial = Singleton::Get<Onboarding>();
        // One entry for each step the tutorial has now, so the list keeps its length when steps
        // are added.
        std::vector<OnboardingStep::Progress> learnt(tutorial->Steps().size(), {.complete = true});
        tutorial->Deserialize(JsonArchive::WriteValue(learnt));
        driver.Run(1.5);
        business = Singleton::Get<Business>();
        for (const auto& store : business->Stores()) FitOut(*store);
        driver.Run(60);
    }
    ~FullGame() { std::filesystem::remove_all(options.data); }

    // From the choice on the map to the first picture of the store.
    void TravelTo(int64_t location) {
        business->OpenMap();
        business->SwitchStore(business->GetStore(business->Locations().at(location), 0));
        while (business->IsMapOpen()) driver.Frame();
        DrawFrame();
    }

    // Past the fader and the welcome.
    void Settle() {
        driver.Run(1);
        // A tap runs frames and may change the screen, but the loop keeps to the targets seen
        // before the first tap.
        for (const auto& target : See().targets) {
            if (target.text.starts_with("Collect")) driver.Tap(target.at);
        }
        driver.Run(1);
    }

    void DrawFrame() {
        driver.Frame();
        driver.GetGame().Draw();
        driver.GetGame().GetWindow().Finish();
    }

    Options options{.data = std::filesystem::temp_directory_path() / fmt::format("vestiq-bench-{}", getpid())};
    Driver driver{options, 1, *ParseIsoText("2030-01-01T09:00:00Z")};
    Ref<Business> business;
};

double HeapMegabytes() {
    auto heap = mallinfo2();
    // Small blocks are counted in uordblks and blocks mapped on their own in hblkhd, so large
    // buffers need the second term.
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

void EveryLocation(benchmark::internal::Benchmark* bench) {
    bench->ArgName("location")->DenseRange(0, kLocations - 1)->Unit(benchmark::kMillisecond)->UseRealTime();
}

// The budget is 500 ms.
void LoadLocation(benchmark::State& state) {
    FullGame game;
    for (auto _ : state) {
        state.PauseTiming();
        game.Settle();
        // The untimed trip goes to the next location, so that the timed one is a real change: for
        // 3 it is (3 + 1) % 4 = 0.
        game.TravelTo((state.range(0) + 1) % kLocations);
        game.Settle();
        state.ResumeTiming();
        game.TravelTo(state.range(0));
    }
}
BENCHMARK(LoadLocation)->Apply(EveryLocation)->Iterations(3);

// The budget is 16.7 ms. A moving camera costs more, because the scenery is drawn afresh.
void LocationFrame(benchmark::State& state, float panPerFrame) {
    FullGame game;
    game.TravelTo(state.range(0));
    game.Settle();
    game.driver.Run(20);
    auto camera = FindInScene<CameraController>();
    // The position lives as long as the loop and adds up: ten frames at 0.1 move the camera by one
    // unit.
    for (Vec3 position = camera->Position(); auto _ : state) {
        if (panPerFrame > 0) camera->SetPosition(position -= kForward * panPerFrame);
        game.DrawFrame();
    }
}
BENCHMARK_CAPTURE(LocationFrame, resting, 0)->Apply(EveryLocation)->Iterations(120);
BENCHMARK_CAPTURE(LocationFrame, panning, 0.1f)->Apply(EveryLocation)->Iterations(120);

// Memory should be no higher after a hundred round trips than after the first few.
void BackAndForth(benchmark::State& state) {
    FullGame game;
    auto roundTrip = [&](int trip) {
        // Trips 0, 1 and 2 visit locations 1, 2 and 3, trip 3 visits 1 again, and each ends at 0.
        for (int location : {1 + trip % (kLocations - 1), 0}) {
            game.TravelTo(location);
            game.Settle();
        }
    };
    // Six trips visit each of the other locations twice, so what is kept after a first visit is
    // already in the starting figures.
    for (int trip = 0; trip < 6; ++trip) roundTrip(trip);
    state.counters["heap_mb_before"] = HeapMegabytes();
    state.counters["rss_mb_before"] = ResidentMegabytes();
    for (int trip = 0; auto _ : state) roundTrip(trip++);
    state.counters["heap_mb_after"] = HeapMegabytes();
    state.counters["rss_mb_after"] = ResidentMegabytes();
    if (!game.driver.TakeErrors().empty()) state.SkipWithError("errors were logged");
}
BENCHMARK(BackAndForth)->Iterations(100)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vestiq
