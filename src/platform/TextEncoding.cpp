#include "platform/TextEncoding.h"

#include <cerrno>
#include <iconv.h>
#include <utility>

namespace platform {

bool isValidUtf8(std::string_view bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* end = p + bytes.size();
    while (p < end) {
        const unsigned char lead = *p;
        if (lead < 0x80) {
            ++p;
            continue;
        }
        int length = 0;
        unsigned char low = 0x80;  // bounds of the second byte, which rule out overlong forms,
        unsigned char high = 0xBF; // surrogates and code points above U+10FFFF
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0)
                low = 0xA0;
            if (lead == 0xED)
                high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0)
                low = 0x90;
            if (lead == 0xF4)
                high = 0x8F;
        } else {
            return false;
        }
        if (end - p < length || p[1] < low || p[1] > high)
            return false;
        for (int i = 2; i < length; ++i)
            if ((p[i] & 0xC0) != 0x80)
                return false;
        p += length;
    }
    return true;
}

std::optional<std::string> gbkToUtf8(std::string_view bytes) {
    iconv_t converter = iconv_open("UTF-8", "GB18030");
    if (converter == reinterpret_cast<iconv_t>(-1))
        converter = iconv_open("UTF-8", "GBK");
    if (converter == reinterpret_cast<iconv_t>(-1))
        return std::nullopt;

    // A GBK character of two bytes becomes at most three bytes of UTF-8, one of four at most four.
    std::string out(bytes.size() * 2 + 4, '\0');
    char* in = const_cast<char*>(bytes.data());
    std::size_t inLeft = bytes.size();
    char* outPtr = out.data();
    std::size_t outLeft = out.size();
    bool ok = true;
    while (inLeft > 0) {
        if (iconv(converter, &in, &inLeft, &outPtr, &outLeft) != static_cast<std::size_t>(-1))
            continue;
        if (errno != E2BIG) {
            ok = false;
            break;
        }
        const std::size_t used = out.size() - outLeft;
        out.resize(out.size() * 2);
        outPtr = out.data() + used;
        outLeft = out.size() - used;
    }
    iconv_close(converter);
    if (!ok)
        return std::nullopt;
    out.resize(out.size() - outLeft);
    return out;
}

namespace {

// Appends the line as GBK, character by character: a byte that starts no GBK character (a stray
// 0xFF, the lead byte of a character cut at the line's end) is kept as it is. Counts the bytes
// kept so.
std::size_t appendGbkKeepingStrayBytes(std::string_view line, std::string& out) {
    iconv_t converter = iconv_open("UTF-8", "GB18030");
    if (converter == reinterpret_cast<iconv_t>(-1)) {
        out += line;
        return line.size();
    }
    std::size_t stray = 0;
    char buffer[256];
    char* in = const_cast<char*>(line.data());
    std::size_t inLeft = line.size();
    while (inLeft > 0) {
        char* outPtr = buffer;
        std::size_t outLeft = sizeof buffer;
        const std::size_t result = iconv(converter, &in, &inLeft, &outPtr, &outLeft);
        out.append(buffer, static_cast<std::size_t>(outPtr - buffer));
        if (result == static_cast<std::size_t>(-1) && errno != E2BIG && inLeft > 0) {
            out += *in++;
            --inLeft;
            ++stray;
            iconv(converter, nullptr, nullptr, nullptr, nullptr);
        }
    }
    iconv_close(converter);
    return stray;
}

// Appends the line as UTF-8, keeping each byte that is no part of a valid sequence as it is.
// Counts the bytes kept so.
std::size_t appendUtf8KeepingStrayBytes(std::string_view line, std::string& out) {
    std::size_t stray = 0;
    while (!line.empty()) {
        std::size_t length = 1;
        const auto lead = static_cast<unsigned char>(line.front());
        if (lead >= 0x80) {
            length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
            if (length > line.size() || !isValidUtf8(line.substr(0, length))) {
                length = 1;
                ++stray;
            }
        }
        out += line.substr(0, length);
        line.remove_prefix(length);
    }
    return stray;
}

// A line that is neither valid UTF-8 nor valid GBK is taken as GBK only when that keeps fewer
// bytes undecoded, and when what it gives (converted text beside the bytes kept) is itself read
// back as it stands. GBK pairs nearly any two high bytes, so the UTF-8 of a converted line next
// to a kept byte can read as GBK again, and each later read and write would garble the names
// further. Otherwise the line's bytes are kept unchanged, which always reads back the same.
bool prefersGbk(std::string_view line, std::string& asGbk) {
    std::string asUtf8;
    return appendGbkKeepingStrayBytes(line, asGbk) < appendUtf8KeepingStrayBytes(line, asUtf8);
}

void appendLine(std::string_view line, std::string& out) {
    if (isValidUtf8(line)) {
        out += line;
        return;
    }
    if (auto converted = gbkToUtf8(line)) {
        out += *converted;
        return;
    }
    std::string asGbk;
    std::string again;
    if (prefersGbk(line, asGbk) && !gbkToUtf8(asGbk) && !prefersGbk(asGbk, again))
        out += asGbk;
    else
        out += line;
}

} // namespace

std::string decodeFileText(std::string bytes) {
    if (bytes.starts_with("\xEF\xBB\xBF"))
        bytes.erase(0, 3);
    if (isValidUtf8(bytes))
        return bytes;
    // Line by line, so that a file carried over from Windows and edited here since (or one bad
    // byte in it) keeps every line that decodes. Neither encoding uses the byte of a line break
    // inside a character.
    std::string text;
    text.reserve(bytes.size() * 3 / 2);
    std::string_view rest(bytes);
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        const std::size_t length = end == rest.npos ? rest.size() : end + 1;
        appendLine(rest.substr(0, length), text);
        rest.remove_prefix(length);
    }
    return text;
}

} // namespace platform
