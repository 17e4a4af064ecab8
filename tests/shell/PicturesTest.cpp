/*
 * Reads the headers of the embedded pictures by hand and checks format, pixel size and end marker
 * against a table. Each row pairs a function that returns the bytes with the expected values, and
 * the test picks the PNG or JPEG checks by the row's format. pngSize() and jpegSize() return no
 * value when the bytes do not fit their format, so a wrong format fails the size comparison
 * without a check of its own. The compressed pixel data is not decoded.
 */
#include "shell/Pictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <ostream>
#include <span>

namespace {

using Bytes = std::span<const std::uint8_t>;

enum class Format { Png, Jpeg };

struct Size {
    int width = 0;
    int height = 0;
    bool operator==(const Size&) const = default;
};

// GoogleTest finds this through argument-dependent lookup, so it has to stay in the namespace of
// Size. A failure then prints 888 x 520 instead of raw bytes.
void PrintTo(const Size& size, std::ostream* out) {
    *out << size.width << " x " << size.height;
}

// Both formats store the high byte first: 3, 120 gives 3 * 256 + 120 = 888. Nothing is
// range-checked here, so callers must first make sure that at + count lies within the file.
int bigEndian(Bytes file, std::size_t at, std::size_t count) {
    int value = 0;
    for (std::size_t i = 0; i < count; ++i)
        value = value * 256 + file[at + i];
    return value;
}

bool startsWith(Bytes file, Bytes head) {
    return file.size() >= head.size() && std::equal(head.begin(), head.end(), file.begin());
}

// The length is tested first because stepping back from the end of a shorter file would leave the
// span.
bool endsWith(Bytes file, Bytes tail) {
    return file.size() >= tail.size() &&
           std::equal(tail.begin(), tail.end(), file.end() - tail.size());
}

// A PNG must open with its IHDR chunk; the colour type 6 of RGBA follows the size.
constexpr std::array<std::uint8_t, 16> kPngHead{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n',
                                                0,    0,   0,   13,  'I',  'H',  'D',  'R'};
// The closing IEND chunk: a zero length, the type and a checksum that is the same in every PNG, as
// the chunk carries no data.
constexpr std::array<std::uint8_t, 12> kPngEnd{0,   0,   0,    0,    'I',  'E',
                                               'N', 'D', 0xae, 0x42, 0x60, 0x82};
// Signature 8, chunk length and type 8, width 4, height 4 and bit depth 1 make the 25 bytes before
// it.
constexpr std::size_t kPngColourType = 25;
constexpr std::uint8_t kRgba = 6;

// The third byte already belongs to the next marker, which is why the walk in jpegSize() starts at
// 2 and not at 3.
constexpr std::array<std::uint8_t, 3> kJpegHead{0xff, 0xd8, 0xff};
constexpr std::array<std::uint8_t, 2> kJpegEnd{0xff, 0xd9};

std::optional<Size> pngSize(Bytes file) {
    // 33 is the 8-byte signature plus the whole IHDR chunk: length 4, type 4, data 13, checksum 4.
    if (file.size() < 33 || !startsWith(file, kPngHead))
        return std::nullopt;
    return Size{bigEndian(file, 16, 4), bigEndian(file, 20, 4)};
}

// Walks the segments before the first start-of-frame, which holds the picture's size.
std::optional<Size> jpegSize(Bytes file) {
    if (!startsWith(file, kJpegHead))
        return std::nullopt;
    std::size_t at = 2;
    // A frame header needs nine bytes up to the end of its width: marker 2, length 2, precision 1,
    // height 2, width 2. Any byte but 0xff where a marker is due ends the walk without a size.
    while (at + 9 <= file.size() && file[at] == 0xff) {
        const std::uint8_t marker = file[at + 1];
        // Three codes in this range are not frames: 0xc4 defines Huffman tables, 0xc8 is reserved
        // and 0xcc sets up arithmetic coding.
        const bool startOfFrame =
            marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        // The file stores height before width, hence the larger offset first.
        if (startOfFrame)
            return Size{bigEndian(file, at + 7, 2), bigEndian(file, at + 5, 2)};
        // The stored length counts its own two bytes but not the marker, so a segment of length 16
        // at 2 puts the next marker at 20.
        at += 2 + static_cast<std::size_t>(bigEndian(file, at + 2, 2));
    }
    return std::nullopt;
}

struct Picture {
    const char* name;
    Bytes (*bytes)();
    Format format;
    Size size;
};

const Picture kPictures[] = {
    {"FormBackgroundPicture", pictures::FormBackgroundPicture, Format::Jpeg, {888, 520}},
    {"DefaultBackgroundPicture", pictures::DefaultBackgroundPicture, Format::Jpeg, {1920, 1080}},
    {"TrayIconPicture", pictures::TrayIconPicture, Format::Png, {32, 32}},
    {"PausedButtonPicture", pictures::PausedButtonPicture, Format::Png, {32, 32}},
    {"PausedButtonHotPicture", pictures::PausedButtonHotPicture, Format::Png, {32, 32}},
    {"PlayingButtonPicture", pictures::PlayingButtonPicture, Format::Png, {32, 32}},
    {"PlayingButtonHotPicture", pictures::PlayingButtonHotPicture, Format::Png, {32, 32}},
    {"SmileButtonPicture", pictures::SmileButtonPicture, Format::Png, {24, 24}},
    {"HelpButtonPicture", pictures::HelpButtonPicture, Format::Png, {24, 24}},
    {"HelpButtonHotPicture", pictures::HelpButtonHotPicture, Format::Png, {24, 24}},
    {"SkinButtonPicture", pictures::SkinButtonPicture, Format::Png, {32, 32}},
    {"SkinButtonHotPicture", pictures::SkinButtonHotPicture, Format::Png, {32, 32}},
    {"MinimiseButtonPicture", pictures::MinimiseButtonPicture, Format::Png, {24, 24}},
    {"MinimiseButtonHotPicture", pictures::MinimiseButtonHotPicture, Format::Png, {24, 24}},
    {"MaximiseButtonPicture", pictures::MaximiseButtonPicture, Format::Png, {16, 16}},
    {"MaximiseButtonHotPicture", pictures::MaximiseButtonHotPicture, Format::Png, {16, 16}},
    {"CloseButtonPicture", pictures::CloseButtonPicture, Format::Png, {16, 16}},
    {"CloseButtonHotPicture", pictures::CloseButtonHotPicture, Format::Png, {16, 16}},
    {"AddButtonPicture", pictures::AddButtonPicture, Format::Png, {24, 24}},
    {"AddButtonHotPicture", pictures::AddButtonHotPicture, Format::Png, {24, 24}},
    {"BinButtonPicture", pictures::BinButtonPicture, Format::Png, {24, 24}},
    {"BinButtonHotPicture", pictures::BinButtonHotPicture, Format::Png, {24, 24}},
};

// The end markers show that the whole file was embedded, not a cut-off part of it; the button
// pictures need their alpha channel for the transparent ground around the glyph.
TEST(PicturesTest, EachPictureIsAWholeFileOfItsFormatAndSize) {
    for (const Picture& picture : kPictures) {
        SCOPED_TRACE(picture.name);
        const Bytes file = picture.bytes();
        if (picture.format == Format::Png) {
            EXPECT_EQ(pngSize(file), picture.size);
            EXPECT_TRUE(endsWith(file, kPngEnd));
            // The checks above record a failure and go on, so this one has to stop the test before
            // the index below could read past a short file.
            ASSERT_GT(file.size(), kPngColourType);
            EXPECT_EQ(file[kPngColourType], kRgba);
        } else {
            EXPECT_EQ(jpegSize(file), picture.size);
            EXPECT_TRUE(endsWith(file, kJpegEnd));
        }
    }
}

} // namespace
