// The logic of one frame: 1,000 instances that each step, count their type and test the
// pointer against their hit area, on the headless platform.
#include <benchmark/benchmark.h>

#include <memory>

#include "runtime/game.h"
#include "runtime/headless/headless_platform.h"

namespace {

constexpr int instance_count = 1000;

class Walker final : public rt::Instance {
public:
    void on_step() override {
        // Moves one unit a frame and wraps: 1899 goes to 1900 and the frame after that to 20, so x
        // stays between 20 and 1900.
        x = x >= 1900 ? 20 : x + 1;
        neighbours_ = game().count("obj_walker");
        touched_ = rt::point_in_instance(*this, game().pointer().x, game().pointer().y);
        // Nothing else reads the two results, so without these calls the optimiser could drop the
        // work being measured.
        benchmark::DoNotOptimize(neighbours_);
        benchmark::DoNotOptimize(touched_);
    }

private:
    int neighbours_ = 0;
    bool touched_ = false;
};

rt::Catalogue walkers() {
    rt::RoomDef room{.name = "rm_walkers"};
    for (int i = 0; i < instance_count; ++i) {
        // Forty to a row, 47 apart, the rows 42 apart by whole-number division: instance 999 falls
        // in column 39 of row 24, at x 1853 and y 1028.
        room.placements.push_back(
            {.type = "obj_walker", .x = 20.0 + i % 40 * 47, .y = 20.0 + i / 40 * 42});
    }
    return {.rooms = {room},
            .objects = {{.name = "obj_walker",
                         .make = [] { return std::make_unique<Walker>(); },
                         .picture = "spr_dot"}},
            .pictures = {{"spr_dot", 64, 64, 32, 32, 1, ""}}};
}

void BM_FrameOfSteppingInstances(benchmark::State& state) {
    rt::HeadlessPlatform platform;
    rt::Game game(walkers(), platform, 1);
    game.start();
    const rt::PointerEvent press{rt::PointerEvent::Kind::press, 960, 540};
    // Stepped outside the timed loop, so the press and the first frame's own work aren't counted.
    game.step_frame({&press, 1});
    for (auto _ : state) {
        game.step_frame();
    }
    // Inverting the rate turns instances per second into seconds per instance: 1,000 frames in 0.1
    // s make a million steps, or 100 ns each.
    state.counters["per_instance"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * instance_count,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameOfSteppingInstances)->Unit(benchmark::kMicrosecond);

}  // namespace
