// The ticks that run while the program is shown, on the test doubles: the 10 ms progress tick
// while a track plays, the 20 ms title-bar tick and the 10 ms tick of a window drag. For each,
// its time, the heap allocations it makes, which should be none (the progress tick's texts are
// short enough to stay inline), and its looks at files (the INI service's stat and open), which
// should be none too.
#include "app/EventBindings.h"
#include "playback/ProgressTick.h"
#include "playback/Transport.h"
#include "shell/Drag.h"
#include "shell/Form.h"
#include "shell/TitleBar.h"
#include "state/App.h"
#include "support/FakePlayer.h"
#include "support/FakeToolkit.h"
#include "support/TempDir.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdarg>
#include <cstdlib>
#include <dlfcn.h>
#include <fcntl.h>
#include <new>
#include <sys/stat.h>

namespace {
std::atomic<long> allocations{0};
std::atomic<long> fileAccesses{0};

template <typename Function> Function nextDefinition(const char* name) {
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}
} // namespace

// Defined here, they stand in front of the C library's for the whole program.
extern "C" int stat(const char* path, struct stat* info) noexcept {
    fileAccesses.fetch_add(1, std::memory_order_relaxed);
    static const auto real = nextDefinition<int (*)(const char*, struct stat*)>("stat");
    return real(path, info);
}
extern "C" int open(const char* path, int flags, ...) {
    fileAccesses.fetch_add(1, std::memory_order_relaxed);
    mode_t mode = 0;
    if ((flags & O_CREAT) != 0) {
        std::va_list arguments;
        va_start(arguments, flags);
        mode = static_cast<mode_t>(va_arg(arguments, int));
        va_end(arguments);
    }
    static const auto real = nextDefinition<int (*)(const char*, int, ...)>("open");
    return real(path, flags, mode);
}

// Out of line: inlined next to a new-expression, GCC would take the free() for a mismatch.
[[gnu::noinline]] void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

using namespace form;

// Runs a tick over and over, counting what it allocates and which files it looks at.
template <typename Tick> void RunTicks(benchmark::State& state, Tick tick) {
    tick();
    const long allocationsBefore = allocations.load();
    const long fileAccessesBefore = fileAccesses.load();
    for (auto _ : state)
        tick();
    const auto perTick = [&](long count) {
        return static_cast<double>(count) / static_cast<double>(state.iterations());
    };
    state.counters["allocations/tick"] = perTick(allocations.load() - allocationsBefore);
    state.counters["file accesses/tick"] = perTick(fileAccesses.load() - fileAccessesBefore);
}

// One track of the playlist playing, mid-way; with the video switch on, an mp4.
void BM_ProgressTick(benchmark::State& state) {
    const bool video = state.range(0) != 0;
    testing_support::TempDir dir;
    dir.write("config/data.ini", std::string("[music]\nnum=1\n顺序=1\nmusic1=/m/track.") +
                                     (video ? "MP4" : "mp3") + "\nmusicxz1=真\nmusicsx1=1\n");
    testing_support::FakeToolkit ui;
    testing_support::FakePlayer player;
    App app(ui, player, dir.path(), "yueting");
    EventDispatcher events(app);
    ui.createWindow(MainWindowForm(), events);
    ui.setChecked(视频开关, video);
    ui.setChecked(播放顺序, true);
    ui.setSelectedRow(列表框1, 1);
    app.state.playlistIndex = 1;
    PlaySelectedSong(app);
    player.advance(90);
    RunTicks(state, [&] { ProgressTick(app); });
}
BENCHMARK(BM_ProgressTick)->Arg(0)->Arg(1)->ArgName("video");

// The program's window on the test doubles, the mouse resting at a point of it.
struct ShownWindow {
    ShownWindow(int x, int y) : app(ui, player, dir.path(), "yueting"), events(app) {
        ui.createWindow(MainWindowForm(), events);
        ui.mouseX = ui.getLeft(MainWindow) + x;
        ui.mouseY = ui.getTop(MainWindow) + y;
    }
    testing_support::TempDir dir;
    testing_support::FakeToolkit ui;
    testing_support::FakePlayer player;
    App app;
    EventDispatcher events;
};

// Zone 0: the mouse in the title-bar zone (a screen sample each tick); 1: over the side tabs and
// the transport controls at once; 2: away from the window.
void BM_AutoShowBars(benchmark::State& state) {
    const int zone = static_cast<int>(state.range(0));
    const int x = zone == 2 ? -500 : zone == 1 ? 5 : 300;
    const int y = zone == 2 ? -500 : zone == 1 ? 400 : 10;
    ShownWindow shown(x, y);
    RunTicks(state, [&] { AutoShowBars(shown.app); });
}
BENCHMARK(BM_AutoShowBars)->Arg(0)->Arg(1)->Arg(2)->ArgName("zone");

// A drag under way, the mouse moving a pixel each tick.
void BM_DragWindowTick(benchmark::State& state) {
    ShownWindow shown(40, 10);
    BeginWindowDrag(shown.app, 40, 10);
    int step = 0;
    RunTicks(state, [&] {
        shown.ui.mouseX += (++step & 1) != 0 ? 1 : -1;
        DragWindowTick(shown.app);
    });
}
BENCHMARK(BM_DragWindowTick);

} // namespace

BENCHMARK_MAIN();
