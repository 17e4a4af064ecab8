#pragma once

#include <string>

namespace testing_support {

// The first bytes of a PNG file of the given size: all that the size reading looks at. The
// window double takes the bytes as they are.
inline std::string PngHeader(int width, int height) {
    std::string png("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    for (const int value : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8)
            png += static_cast<char>((value >> shift) & 0xFF);
    return png + std::string("\x08\x02\0\0\0", 5);
}

} // namespace testing_support
