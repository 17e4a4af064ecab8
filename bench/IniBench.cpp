// The INI service on a song library of 10,000 songs: what a handler pays for one key read, one
// key written, and the 30,000 reads of a rebuild of the lists.
#include "platform/IniService.h"

#include "support/TempDir.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <utility>
#include <thread>

namespace {

constexpr int kSongs = 10'000;

std::string libraryText() {
    std::string text =
        "[music]\nnum=" + std::to_string(kSongs) + "\n顺序=" + std::to_string(kSongs) + "\n";
    for (int n = 1; n <= kSongs; ++n) {
        const std::string number = std::to_string(n);
        text += "music" + number + "=/home/user/Music/song" + number + ".mp3\n";
        text += "musicxz" + number + "=真\n";
        text += "musicsx" + number + "=" + number + "\n";
    }
    return text;
}

struct Library {
    testing_support::TempDir dir;
    std::string path = dir.file("data.ini");
    platform::IniService ini;

    Library() {
        dir.write("data.ini", libraryText());
        // Let the file's timestamp age past the file system's clock tick, as a file written
        // before the program started has.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        ini.readIniText(path, "music", "num");
    }
};

void OneKeyRead(benchmark::State& state) {
    Library library;
    int n = 0;
    for (auto _ : state) {
        n = n % kSongs + 1;
        benchmark::DoNotOptimize(
            library.ini.readIniText(library.path, "music", "music" + std::to_string(n)));
    }
}
BENCHMARK(OneKeyRead);

void OneKeyWritten(benchmark::State& state) {
    Library library;
    int n = 0;
    for (auto _ : state) {
        ++n;
        library.ini.writeIniText(library.path, "music", "musicsx" + std::to_string(n % kSongs + 1),
                                 std::to_string(n));
    }
}
BENCHMARK(OneKeyWritten)->Unit(benchmark::kMillisecond);

// The reads of one rebuild of the lists: three keys of each of the 10,000 songs.
void ReadEverySongsKeys(Library& library) {
    for (int n = 1; n <= kSongs; ++n) {
        const std::string number = std::to_string(n);
        benchmark::DoNotOptimize(
            library.ini.readIniText(library.path, "music", "musicsx" + number));
        benchmark::DoNotOptimize(
            library.ini.readIniText(library.path, "music", "musicxz" + number, "假"));
        benchmark::DoNotOptimize(library.ini.readIniText(library.path, "music", "music" + number));
    }
}

void ThirtyThousandReads(benchmark::State& state) {
    Library library;
    for (auto _ : state)
        ReadEverySongsKeys(library);
}
BENCHMARK(ThirtyThousandReads)->Unit(benchmark::kMillisecond);

// The same reads inside a batch, which spares the check of the file on each read.
void ThirtyThousandReadsInBatch(benchmark::State& state) {
    Library library;
    for (auto _ : state) {
        platform::IniService::Batch batch(library.ini, library.path);
        ReadEverySongsKeys(library);
    }
}
BENCHMARK(ThirtyThousandReadsInBatch)->Unit(benchmark::kMillisecond);

// Adding 1,000 songs to the library in one batch: the file is written once.
void ThousandSongsAddedInBatch(benchmark::State& state) {
    Library library;
    const std::string original = libraryText();
    for (auto _ : state) {
        {
            platform::IniService::Batch batch(library.ini, library.path);
            for (int n = kSongs + 1; n <= kSongs + 1000; ++n) {
                const std::string number = std::to_string(n);
                library.ini.writeIniText(library.path, "music", "num", number);
                library.ini.writeIniText(library.path, "music", "music" + number,
                                         "/home/user/Music/song" + number + ".mp3");
            }
        }
        state.PauseTiming();
        library.dir.write("data.ini", original);
        state.ResumeTiming();
    }
}
BENCHMARK(ThousandSongsAddedInBatch)->Unit(benchmark::kMillisecond);

// Parsing the file cold, as the first read of a run does.
void FirstReadOfTheFile(benchmark::State& state) {
    Library library;
    for (auto _ : state) {
        platform::IniService fresh;
        benchmark::DoNotOptimize(fresh.readIniText(library.path, "music", "num"));
    }
}
BENCHMARK(FirstReadOfTheFile)->Unit(benchmark::kMillisecond);

// The same file as Windows wrote it, in GBK, with one stray byte: no longer valid as a whole in
// either encoding, it is decoded line by line.
void FirstReadOfAGbkFileWithAStrayByte(benchmark::State& state) {
    Library library;
    std::string text = libraryText();
    for (const auto& [utf8, gbk] : {std::pair<std::string, std::string>{"真", "\xD5\xE6"},
                                    {"顺序", "\xCB\xB3\xD0\xF2"}})
        for (std::size_t at = text.find(utf8); at != text.npos; at = text.find(utf8, at))
            text.replace(at, utf8.size(), gbk);
    text.insert(text.find("song5000.mp3"), "\xFF");
    library.dir.write("data.ini", text);
    for (auto _ : state) {
        platform::IniService fresh;
        benchmark::DoNotOptimize(fresh.readIniText(library.path, "music", "musicxz9999"));
    }
}
BENCHMARK(FirstReadOfAGbkFileWithAStrayByte)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
