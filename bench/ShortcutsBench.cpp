// What a key press and a step of the held volume label cost, on the test doubles with real INI
// files: PgDn over playlists of growing size (the row's song is looked up in the library, so the
// cost may grow with it, but no faster), and one tick of 控制时钟 while "+" is held, which
// stores the volume in config/set.ini on each step.
#include "app/EventBindings.h"
#include "playback/Shortcuts.h"
#include "playback/Volume.h"
#include "shell/Form.h"
#include "state/App.h"
#include "support/FakePlayer.h"
#include "support/FakeToolkit.h"
#include "support/TempDir.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace form;

struct Program {
    explicit Program(int songs) {
        std::string music = "[music]\nnum=" + std::to_string(songs) + "\n";
        for (int n = 1; n <= songs; ++n) {
            const std::string i = std::to_string(n);
            music += "music" + i + "=/m/song" + i + ".mp3\nmusicxz" + i + "=真\nmusicsx" + i + "=" +
                     i + "\n";
        }
        music += "顺序=" + std::to_string(songs) + "\n";
        dir.write("config/data.ini", music);
        ui.createWindow(MainWindowForm(), events);
    }
    testing_support::TempDir dir;
    testing_support::FakeToolkit ui;
    testing_support::FakePlayer player;
    App app{ui, player, dir.path(), "yueting"};
    EventDispatcher events{app};
};

// PgDn round the whole playlist: on average the song lies half-way into the library.
void BM_PageDown(benchmark::State& state) {
    Program program(static_cast<int>(state.range(0)));
    for (auto _ : state)
        HandleShortcutKey(program.app, KeyPageDown, 0);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_PageDown)->RangeMultiplier(10)->Range(10, 10000)->Complexity();

// One step up and one step down, each stored in set.ini.
void BM_VolumeHoldStep(benchmark::State& state) {
    Program program(1);
    program.ui.setBarPosition(音量进度条, 50);
    for (auto _ : state) {
        program.ui.setTimerPeriod(控制时钟, VolumeHoldUp);
        VolumeHoldTick(program.app);
        program.ui.setTimerPeriod(控制时钟, VolumeHoldDown);
        VolumeHoldTick(program.app);
    }
    state.SetItemsProcessed(2 * state.iterations());
}
BENCHMARK(BM_VolumeHoldStep);

} // namespace

BENCHMARK_MAIN();
