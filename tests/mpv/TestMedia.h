#pragma once

#include <string>

namespace mpv_test {

// Small media files made with ffmpeg's test sources. True when ffmpeg made the file.
bool makeTone(const std::string& path, double seconds);      // a 440 Hz sine, mp3 by the name
bool makeVideoClip(const std::string& path, double seconds); // a test picture with a tone
// One colour (an ffmpeg colour name) at the size given as "320x240", with a tone.
bool makeColourClip(const std::string& path, double seconds, const std::string& colour,
                    const std::string& size);

} // namespace mpv_test
