#include "platform/Files.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <unistd.h>

namespace platform {

namespace {

struct Size {
    int width = 0;
    int height = 0;
};

// Reads only the few bytes of the header that hold the size, never the whole picture, and only
// of a regular file.
class HeaderReader {
  public:
    explicit HeaderReader(const std::string& path) : fd_(openRegularFile(path)) {}
    ~HeaderReader() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    HeaderReader(const HeaderReader&) = delete;
    HeaderReader& operator=(const HeaderReader&) = delete;

    std::size_t readUpTo(std::uint8_t* out, std::size_t count) {
        std::size_t got = 0;
        while (fd_ >= 0 && got < count) {
            const ssize_t n = ::pread(fd_, out + got, count - got, position_);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            got += static_cast<std::size_t>(n);
            position_ += n;
        }
        return got;
    }
    bool seekTo(std::size_t position) {
        position_ = static_cast<off_t>(position);
        return fd_ >= 0;
    }
    bool read(std::uint8_t* out, std::size_t count) { return readUpTo(out, count) == count; }
    bool skip(std::size_t count) {
        position_ += static_cast<off_t>(count);
        return fd_ >= 0;
    }

  private:
    int fd_;
    off_t position_ = 0;
};

std::uint32_t bigEndian(const std::uint8_t* p, int bytes) {
    std::uint32_t value = 0;
    for (int i = 0; i < bytes; ++i)
        value = value << 8 | p[i];
    return value;
}

std::uint32_t littleEndian(const std::uint8_t* p, int bytes) {
    std::uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i)
        value = value << 8 | p[i];
    return value;
}

// A side longer than this is no real picture but a crafted or damaged header (JPEG cannot say
// more, and no window or decoder here goes near it): its size is unknown.
constexpr std::uint32_t kLongestSide = 65535;

int toPixels(std::uint32_t value) {
    return value > kLongestSide ? 0 : static_cast<int>(value);
}

// Walks the JPEG markers up to the first frame header (SOF0 to SOF15, less the three markers
// of that range that are no frame).
Size jpegSize(HeaderReader& in) {
    for (;;) {
        std::uint8_t marker[2];
        if (!in.read(marker, 2) || marker[0] != 0xFF)
            return {};
        while (marker[1] == 0xFF) // fill bytes
            if (!in.read(&marker[1], 1))
                return {};
        const std::uint8_t type = marker[1];
        if (type == 0x01 || (type >= 0xD0 && type <= 0xD7))
            continue; // markers without a length
        if (type == 0xD9 || type == 0xDA)
            return {}; // end of image or start of scan before any frame
        std::uint8_t length[2];
        if (!in.read(length, 2) || bigEndian(length, 2) < 2)
            return {};
        if (type >= 0xC0 && type <= 0xCF && type != 0xC4 && type != 0xC8 && type != 0xCC) {
            std::uint8_t frame[5]; // precision, height, width
            if (!in.read(frame, 5))
                return {};
            return {toPixels(bigEndian(frame + 3, 2)), toPixels(bigEndian(frame + 1, 2))};
        }
        if (!in.skip(bigEndian(length, 2) - 2))
            return {};
    }
}

Size pictureSize(const std::string& path) {
    HeaderReader in(path);
    std::array<std::uint8_t, 26> head{}; // enough for the PNG, GIF and BMP headers
    const std::size_t got = in.readUpTo(head.data(), head.size());
    if (got >= 2 && head[0] == 0xFF && head[1] == 0xD8)
        return in.seekTo(2) ? jpegSize(in) : Size{};
    const std::uint8_t* p = head.data();
    static constexpr std::uint8_t kPng[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (got >= 24 && std::equal(std::begin(kPng), std::end(kPng), p) &&
        std::equal(p + 12, p + 16, "IHDR"))
        return {toPixels(bigEndian(p + 16, 4)), toPixels(bigEndian(p + 20, 4))};
    if (got >= 10 && std::equal(p, p + 4, "GIF8"))
        return {toPixels(littleEndian(p + 6, 2)), toPixels(littleEndian(p + 8, 2))};
    if (got >= 26 && p[0] == 'B' && p[1] == 'M') {
        if (littleEndian(p + 14, 4) == 12) // the OS/2 header has 16-bit sizes
            return {toPixels(littleEndian(p + 18, 2)), toPixels(littleEndian(p + 20, 2))};
        // A negative height marks a picture stored top row first.
        const auto height = static_cast<std::int32_t>(littleEndian(p + 22, 4));
        return {toPixels(littleEndian(p + 18, 4)),
                height < 0 ? toPixels(0u - static_cast<std::uint32_t>(height))
                           : toPixels(static_cast<std::uint32_t>(height))};
    }
    return {};
}

// A picture with one side unknown has no size at all.
Size knownPictureSize(const std::string& path) {
    const Size size = pictureSize(path);
    return size.width > 0 && size.height > 0 ? size : Size{};
}

} // namespace

int pictureFileWidth(const std::string& path) {
    return knownPictureSize(path).width;
}

int pictureFileHeight(const std::string& path) {
    return knownPictureSize(path).height;
}

} // namespace platform
