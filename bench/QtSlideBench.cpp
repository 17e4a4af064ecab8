// One slide of the slideshow on the real window (run it on an X display, e.g. under Xvfb): the
// picture file read, decoded at the window's size, drawn, and the window laid out again with its
// colours sampled from the screen. Beside it, the same pictures decoded at their full size, as a
// decoder that does not scale while it decodes would. peak_rss_MB is the process's peak resident
// memory once the benchmark has run (the benchmarks run in order, the full-size ones last).
#include "app/EventBindings.h"
#include "backgrounds/Slideshow.h"
#include "platform/qt/BackgroundPicture.h"
#include "platform/qt/QtPlatform.h"
#include "shell/Form.h"
#include "state/App.h"
#include "support/FakePlayer.h"
#include "support/TempDir.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QImageReader>

#include <benchmark/benchmark.h>
#include <jpeglib.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <sys/resource.h>
#include <vector>

namespace {

testing_support::TempDir* folder = nullptr;
platform::Toolkit* toolkit = nullptr;

// A photograph's worth of detail: smooth colour waves under fine grain, written a row at a time
// so that even the largest picture needs only one row of memory.
void writeJpeg(const std::string& path, int width, int height) {
    std::FILE* out = std::fopen(path.c_str(), "wb");
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, out);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 85, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<JSAMPLE> row(static_cast<std::size_t>(width) * 3);
    std::uint32_t noise = 12345;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            noise = noise * 1664525u + 1013904223u;
            const int grain = static_cast<int>(noise >> 28) - 8;
            for (int c = 0; c < 3; ++c) {
                const double wave =
                    std::sin(x * (0.004 + 0.002 * c) + y * 0.003) * std::cos(y * 0.005 - c);
                row[static_cast<std::size_t>(x) * 3 + c] = static_cast<JSAMPLE>(
                    std::clamp(128 + static_cast<int>(wave * 100) + grain, 0, 255));
            }
        }
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::fclose(out);
}

std::string pictureOf(int width, int height) {
    const std::string name = std::to_string(width) + "x" + std::to_string(height) + ".jpg";
    const std::string path = folder->file("backpic/" + name);
    if (!QFile::exists(QString::fromStdString(path)))
        writeJpeg(path, width, height);
    return name;
}

void reportMemory(benchmark::State& state, const std::string& picture) {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    state.counters["file_MB"] =
        static_cast<double>(
            QFile(QString::fromStdString(folder->file("backpic/" + picture))).size()) /
        (1024.0 * 1024.0);
}

// Each timed slide follows an untimed slide of a small picture, so that every timed one decodes
// its picture anew, as a slideshow of different pictures does.
void BM_Slide(benchmark::State& state) {
    const std::string big =
        pictureOf(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    const std::string small = pictureOf(64, 48);
    testing_support::FakePlayer player;
    App app(*toolkit, player, folder->path(), "yueting");
    InitAppState(app.state);
    EventDispatcher events(app);
    toolkit->createWindow(form::MainWindowForm(), events);
    app.state.pictureList = {small, big};
    for (auto _ : state) {
        state.PauseTiming();
        app.state.slideIndex = 0;
        ShowNextSlide(app);
        state.ResumeTiming();
        ShowNextSlide(app);
    }
    state.counters["window_w"] = toolkit->getWidth(form::MainWindow);
    state.counters["window_h"] = toolkit->getHeight(form::MainWindow);
    reportMemory(state, big);
    toolkit->destroyWindow();
    ReleaseAppState(app.state);
}

QByteArray bytesOf(const std::string& picture) {
    QFile file(QString::fromStdString(folder->file("backpic/" + picture)));
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// The decoding alone, at the window's size.
void BM_DecodeAtWindowSize(benchmark::State& state) {
    const std::string picture =
        pictureOf(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    const QByteArray bytes = bytesOf(picture);
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::qt::DecodePictureAt(bytes, QSize(722, 405)));
    reportMemory(state, picture);
}

// The whole picture decoded, then scaled to the window: the cost the scaled decoding avoids.
void BM_DecodeFullSize(benchmark::State& state) {
    const std::string picture =
        pictureOf(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    const QByteArray bytes = bytesOf(picture);
    QImageReader::setAllocationLimit(0); // Qt would refuse the largest picture whole
    for (auto _ : state) {
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        const QImage image = reader.read();
        benchmark::DoNotOptimize(
            image.scaled(QSize(722, 405), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    reportMemory(state, picture);
}

BENCHMARK(BM_Slide)
    ->Args({4000, 3000})
    ->Args({20000, 20000})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_DecodeAtWindowSize)
    ->Args({4000, 3000})
    ->Args({20000, 20000})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeFullSize)
    ->Args({4000, 3000})
    ->Args({20000, 20000})
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    std::unique_ptr<platform::Toolkit> ui = platform::qt::createQtToolkit();
    testing_support::TempDir dir;
    dir.write("backpic/.keep", "");
    folder = &dir;
    toolkit = ui.get();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
