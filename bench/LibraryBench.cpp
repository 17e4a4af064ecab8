// The song library handlers on large libraries: rebuilding both lists when every song is in the
// playlist, and adding a dialog's worth of new files. Both must grow with the library, not with
// its square: the rebuild of 100,000 songs should cost about ten times that of 10,000.
#include "app/EventBindings.h"
#include "library/LocalList.h"
#include "library/SongLists.h"
#include "shell/Form.h"
#include "state/App.h"
#include "support/FakePlayer.h"
#include "support/FakeToolkit.h"
#include "support/TempDir.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace {

std::string songPath(int n) {
    return "/home/user/Music/folder/song" + std::to_string(n) + ".mp3";
}

// Every song in the playlist, in reverse order of number, so that the order numbers do not
// simply follow the song numbers.
std::string libraryText(int songs) {
    std::string text =
        "[music]\nnum=" + std::to_string(songs) + "\n顺序=" + std::to_string(songs) + "\n";
    for (int n = 1; n <= songs; ++n) {
        const std::string number = std::to_string(n);
        text += "music" + number + "=" + songPath(n) + "\n";
        text += "musicxz" + number + "=真\n";
        text += "musicsx" + number + "=" + std::to_string(songs + 1 - n) + "\n";
    }
    return text;
}

// The program on the test doubles, started on a library of the given size.
struct Program {
    testing_support::TempDir dir;
    testing_support::FakeToolkit ui;
    testing_support::FakePlayer player;
    App app{ui, player, dir.path(), "yueting"};
    EventDispatcher events{app};

    explicit Program(int songs) {
        writeLibrary(songs);
        ui.createWindow(form::MainWindowForm(), events);
    }

    void writeLibrary(int songs) {
        dir.write("config/data.ini", libraryText(songs));
        // Let the file's timestamp age past the file system's clock tick, as a file written
        // before the program started has.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
};

void ReloadAllInPlaylist(benchmark::State& state) {
    const int songs = static_cast<int>(state.range(0));
    Program program(songs);
    for (auto _ : state)
        ReloadSongLists(program.app);
    if (program.app.state.playlistCount != songs || program.app.state.localCount != songs)
        state.SkipWithError("the lists do not show the library");
    state.SetComplexityN(songs);
}
BENCHMARK(ReloadAllInPlaylist)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

void AddTenThousandFilesToTenThousand(benchmark::State& state) {
    constexpr int kStored = 10'000;
    constexpr int kAdded = 10'000;
    std::vector<std::string> chosen;
    for (int n = kStored + 1; n <= kStored + kAdded; ++n)
        chosen.push_back(songPath(n));
    Program program(kStored);
    for (auto _ : state) {
        state.PauseTiming();
        program.writeLibrary(kStored);
        ReloadSongLists(program.app);
        program.ui.filesDialogAnswers.push_back(chosen);
        state.ResumeTiming();
        HandleAddSongsClick(program.app);
    }
    if (program.app.state.localCount != kStored + kAdded)
        state.SkipWithError("the files were not all added");
}
BENCHMARK(AddTenThousandFilesToTenThousand)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
