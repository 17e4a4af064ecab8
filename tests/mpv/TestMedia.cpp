/*
 * Makes short media files for the tests by running the ffmpeg program on its generated sources, so
 * no sample files are needed. Each maker builds the input and encoding arguments and passes them
 * to one helper, which adds the common options and the output path and waits for ffmpeg to end.
 */
#include "TestMedia.h"

#include <cstdlib>

namespace mpv_test {

namespace {
// False also when ffmpeg cannot be started. The quotes keep a path with spaces in one piece, and
// -y replaces an existing file without asking.
bool runFfmpeg(const std::string& arguments, const std::string& path) {
    const std::string command =
        "ffmpeg -nostdin -loglevel error -y " + arguments + " '" + path + "'";
    return std::system(command.c_str()) == 0;
}
} // namespace

bool makeTone(const std::string& path, double seconds) {
    // The duration ends the argument, so the number can simply be appended: 2.5 becomes 2.500000.
    return runFfmpeg("-f lavfi -i sine=frequency=440:duration=" + std::to_string(seconds), path);
}

bool makeVideoClip(const std::string& path, double seconds) {
    const std::string length = std::to_string(seconds);
    return runFfmpeg("-f lavfi -i testsrc=duration=" + length +
                         ":size=320x240:rate=25 -f lavfi -i sine=frequency=440:duration=" + length +
                         " -pix_fmt yuv420p -shortest",
                     path);
}

bool makeColourClip(const std::string& path, double seconds, const std::string& colour,
                    const std::string& size) {
    const std::string length = std::to_string(seconds);
    return runFfmpeg(
        "-f lavfi -i color=c=" + colour + ":size=" + size + ":rate=25:duration=" + length +
            " -f lavfi -i sine=frequency=440:duration=" + length + " -pix_fmt yuv420p -shortest",
        path);
}

} // namespace mpv_test
