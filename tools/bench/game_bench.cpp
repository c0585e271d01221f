#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "bench/full_store.h"
#include "drive/driver.h"
#include "drive/sight.h"
#include "framework/game_data/game_data.h"
#include "presentation/camera/camera_controller.h"
#include "services/files/files.h"
#include "services/settings/settings.h"
#include "simulation/business.h"
#include "simulation/save/persistence.h"
#include "tutorial_shop/shop/shop_ui.h"
#include "tutorial_shop/tutorial/onboarding.h"

namespace vestiq {
namespace {

constexpr int kLocations = 4;
constexpr int kFrames = 300;
const DateTime kStart = *ParseIsoText("2030-01-01T09:00:00Z");

struct ScratchData {
    ~ScratchData() { std::filesystem::remove_all(options.data); }

    Options options{.data = std::filesystem::temp_directory_path() / fmt::format("vestiq-bench-{}", getpid())};
};

// The whole game, with the tutorial behind it and every store fitted out.
class FullGame {
public:
    explicit FullGame(const ScratchData& data) : driver(data.options, 1, kStart) {
        driver.GetGame().Start();
        auto tutorial = Singleton::Get<Onboarding>();
        std::vector<OnboardingStep::Progress> learnt(tutorial->Steps().size(), {.complete = true});
        tutorial->Deserialize(JsonArchive::WriteValue(learnt));
        driver.Run(1.5);
        business = Singleton::Get<Business>();
        for (const auto& store : business->Stores()) FitOut(*store);
        driver.Run(60);
    }

    // From the choice on the map to the first picture of the store.
    void TravelTo(int64_t location) {
        business->OpenMap();
        business->SwitchStore(business->GetStore(business->Locations().at(location), 0));
        while (business->IsMapOpen()) driver.Frame();
        driver.Frame();
        Draw();
    }

    // Past the fader and the welcome.
    void Settle() {
        driver.Run(1);
        for (const auto& target : See().targets) {
            if (target.text.starts_with("Collect")) driver.Tap(target.at);
        }
        driver.Run(1);
    }

    void Draw() {
        driver.GetGame().Draw();
        driver.GetGame().GetWindow().Finish();
    }

    Driver driver;
    Ref<Business> business;
};

double HeapMegabytes() {
    auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

// Draws a frame for each iteration, and reports the spread of their times. The budgets are 16.7 ms for the median, 33
// ms for the 99th percentile and 1.5 ms for the update. A save begins in one frame and is stored in the next; both
// must still come in under 16.7 ms.
void TimeFrames(benchmark::State& state, FullGame& game, const std::function<void()>& beforeEach = [] {}) {
    using Steady = std::chrono::steady_clock;
    auto since = [](Steady::time_point start) {
        return std::chrono::duration<double, std::milli>(Steady::now() - start).count();
    };
    std::vector<double> updates, frames, saving, savingUpdates;
    bool storing = false;
    for (auto _ : state) {
        double sinceSave = game.business->SecondsSinceSave();
        auto start = Steady::now();
        beforeEach();
        game.driver.Frame();
        updates.push_back(since(start));
        game.Draw();
        frames.push_back(since(start));
        bool began = game.business->SecondsSinceSave() < sinceSave;
        if (bool stored = std::exchange(storing, began); began || stored) {
            saving.push_back(frames.back());
            savingUpdates.push_back(updates.back());
        }
    }
    std::ranges::sort(updates);
    std::ranges::sort(frames);
    state.counters["median_ms"] = frames[frames.size() / 2];
    state.counters["p99_ms"] = frames[frames.size() * 99 / 100];
    state.counters["max_ms"] = frames.back();
    state.counters["update_ms"] = updates[updates.size() / 2];
    state.counters["saving_frames"] = static_cast<double>(saving.size());
    if (saving.empty()) return;
    state.counters["saving_max_ms"] = std::ranges::max(saving);
    state.counters["saving_update_max_ms"] = std::ranges::max(savingUpdates);
}

void EveryLocation(benchmark::internal::Benchmark* bench) {
    bench->ArgName("location")->DenseRange(0, kLocations - 1)->Unit(benchmark::kMillisecond)->UseRealTime();
}

// The budget is 500 ms.
void LoadLocation(benchmark::State& state) {
    ScratchData data;
    FullGame game(data);
    for (auto _ : state) {
        state.PauseTiming();
        game.Settle();
        game.TravelTo((state.range(0) + 1) % kLocations);
        game.Settle();
        state.ResumeTiming();
        game.TravelTo(state.range(0));
    }
}
BENCHMARK(LoadLocation)->Apply(EveryLocation)->Iterations(3);

// A moving camera costs more, because the scenery is drawn afresh.
void LocationFrame(benchmark::State& state, float panPerFrame) {
    ScratchData data;
    FullGame game(data);
    game.TravelTo(state.range(0));
    game.Settle();
    game.driver.Run(20);
    auto camera = FindInScene<CameraController>();
    Vec3 position = camera->Position();
    TimeFrames(state, game, [&] { camera->SetPosition(position -= kForward * panPerFrame); });
}
BENCHMARK_CAPTURE(LocationFrame, resting, 0)->Apply(EveryLocation)->Iterations(kFrames);
BENCHMARK_CAPTURE(LocationFrame, panning, 0.1f)->Apply(EveryLocation)->Iterations(kFrames);

// Over 100 seconds of frames, in which the game saves four times.
void SavingFrame(benchmark::State& state) {
    ScratchData data;
    FullGame game(data);
    game.TravelTo(0);
    game.Settle();
    TimeFrames(state, game);
}
BENCHMARK(SavingFrame)->Iterations(6000)->Unit(benchmark::kMillisecond)->UseRealTime();

// A late save alone, and the two steps that make its text: the records, then the JSON. The rest is the write, which
// must reach the disk.
void Save(benchmark::State& state) {
    ScratchData data;
    FullGame game(data);
    using Steady = std::chrono::steady_clock;
    auto since = [](Steady::time_point start) {
        return std::chrono::duration<double, std::milli>(Steady::now() - start).count();
    };
    std::vector<double> records, texts, saves;
    for (auto _ : state) {
        game.driver.Frame();
        auto start = Steady::now();
        Business::Persistence save = game.business->Serialize();
        records.push_back(since(start));
        start = Steady::now();
        std::string text = ToSaveText(std::move(save));
        texts.push_back(since(start));
        start = Steady::now();
        game.business->Save();
        saves.push_back(since(start));
        state.counters["save_kb"] = static_cast<double>(text.size()) / 1024;
    }
    for (auto* times : {&records, &texts, &saves}) std::ranges::sort(*times);
    state.counters["records_ms"] = records[records.size() / 2];
    state.counters["text_ms"] = texts[texts.size() / 2];
    state.counters["save_ms"] = saves[saves.size() / 2];
    state.counters["save_max_ms"] = saves.back();
}
BENCHMARK(Save)->Iterations(50)->Unit(benchmark::kMillisecond)->UseRealTime();

void ScreenFrame(benchmark::State& state, void (*open)()) {
    ScratchData data;
    FullGame game(data);
    open();
    game.driver.Run(1);
    game.Draw();
    TimeFrames(state, game);
}
void OpenMap() { Singleton::Get<Business>()->OpenMap(); }
void OpenShop() { Singleton::Get<ShopUI>()->Open("", nullptr); }
BENCHMARK_CAPTURE(ScreenFrame, map, OpenMap)->Iterations(kFrames)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(ScreenFrame, shop, OpenShop)->Iterations(kFrames)->Unit(benchmark::kMillisecond)->UseRealTime();

// With a late save and 30 days away, to the first drawn frame that offers a tap. The budget is 1 s.
void Launch(benchmark::State& state) {
    ScratchData data;
    FullGame(data).driver.Quit();
    for (auto _ : state) {
        Driver driver(data.options, 1, AddSeconds(kStart, 30 * 86400));
        driver.GetGame().Start();
        do {
            driver.Frame();
            driver.GetGame().Draw();
            driver.GetGame().GetWindow().Finish();
        } while (See().targets.empty());
    }
}
BENCHMARK(Launch)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

// The save and the game-data cache that a start finds, given the save of a late game.
using Stored = void (*)(const std::string& save);

void PlainSave(const std::string& save) { Settings().SetString("save", save); }

void FaultyCustomers(const std::string& save) {
    auto damaged = nlohmann::json::parse(save);
    auto& waiting = damaged["stores"][0]["customers"]["customers"];
    for (int i = 0; i < 20'000; ++i) waiting.push_back({{"initialState", 3}});
    Settings().SetString("save", damaged.dump());
}

void LongGameDataList(const std::string& save) {
    std::string ids;
    for (int i = 0; i < 60'000; ++i) ids += fmt::format("{}\"boost-{}\"", i ? "," : "", i);
    Files().Write(GameData::kCache, R"({"boosts": {"boosts": [)" + ids + "]}}");
    Settings().SetString("save", save);
}

// As Launch, with damage that once took time that grew with its size. Each start finds the same stored state.
void LaunchFrom(benchmark::State& state, Stored stored) {
    ScratchData data;
    FullGame(data).driver.Quit();
    std::string save;
    {
        Driver reader(data.options, 1, kStart);
        save = Settings().GetString("save");
    }
    std::optional<Driver> driver;
    for (auto _ : state) {
        state.PauseTiming();
        driver.reset();
        driver.emplace(data.options, 1, AddSeconds(kStart, 30 * 86400));
        stored(save);
        state.ResumeTiming();
        driver->GetGame().Start();
        do {
            driver->Frame();
            driver->GetGame().Draw();
            driver->GetGame().GetWindow().Finish();
        } while (See().targets.empty());
    }
    state.counters["errors"] = static_cast<double>(driver->TakeErrors().size());
}
BENCHMARK_CAPTURE(LaunchFrom, plain_save, PlainSave)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(LaunchFrom, faulty_customers_20000, FaultyCustomers)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(LaunchFrom, game_data_list_60000, LongGameDataList)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Two hours in the busiest store, in frames of a tenth of a second, of which one in fifty is drawn.
void TwoHours(benchmark::State& state) {
    ScratchData data;
    FullGame game(data);
    auto play = [&](int minutes) {
        for (int frame = 0; frame < minutes * 600; ++frame) {
            game.driver.Frame(0.1);
            if (frame % 50 == 0) game.Draw();
        }
    };
    play(5);
    state.counters["rss_mb_before"] = ResidentMegabytes();
    for (auto _ : state) play(120);
    state.counters["rss_mb_after"] = ResidentMegabytes();
}
BENCHMARK(TwoHours)->Iterations(1)->Unit(benchmark::kSecond);

// Memory should be no higher after a hundred round trips than after the first hundred, which fill the caches. Each
// location leaves its own amount behind, so both readings follow a trip to the same one.
void BackAndForth(benchmark::State& state) {
    constexpr int kWarmUpTrips = 34 * (kLocations - 1);
    ScratchData data;
    FullGame game(data);
    auto roundTrip = [&](int trip) {
        for (int location : {1 + trip % (kLocations - 1), 0}) {
            game.TravelTo(location);
            game.Settle();
        }
    };
    int trip = 0;
    while (trip < kWarmUpTrips) roundTrip(trip++);
    state.counters["heap_mb_before"] = HeapMegabytes();
    state.counters["rss_mb_before"] = ResidentMegabytes();
    for (auto _ : state) roundTrip(trip++);
    state.counters["heap_mb_after"] = HeapMegabytes();
    state.counters["rss_mb_after"] = ResidentMegabytes();
    if (!game.driver.TakeErrors().empty()) state.SkipWithError("errors were logged");
}
BENCHMARK(BackAndForth)->Iterations(33 * (kLocations - 1))->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vestiq
