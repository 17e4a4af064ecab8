/*
 * Converts numbers, bytes and texts, and takes paths apart. Odd numbers and counts are answered
 * with 0 or a clamped value instead of an error. The path parts are views into the caller's path,
 * which must outlive them. Only the random generator keeps state between calls.
 */
#include "platform/Text.h"

#include "platform/Files.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <utility>

namespace platform {

std::string toText(long long number) {
    return std::to_string(number);
}

double toNumber(std::string_view text) {
    const std::size_t start = text.find_first_not_of(" \t");
    if (start == std::string_view::npos)
        return 0;
    text.remove_prefix(start);
    // from_chars refuses a leading plus, so it is dropped here.
    if (text.starts_with('+'))
        text.remove_prefix(1);
    // Only a digit or a dot and a digit start a number: from_chars would also take "inf" and
    // "nan", which no caller can truncate safely.
    const std::size_t digitAt = text.starts_with('-') ? 1 : 0;
    const std::string_view rest = text.substr(digitAt);
    auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    if (rest.empty() ||
        !(isDigit(rest[0]) || (rest[0] == '.' && rest.size() > 1 && isDigit(rest[1]))))
        return 0;
    double value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // Text after the number is ignored ("12abc" gives 12); a number beyond the range of double
    // gives 0.
    return result.ec == std::errc() ? value : 0;
}

int truncateToInt(double value) {
    // NaN fails both comparisons below, and casting it or an out-of-range double to int is
    // undefined, so these cases leave before the cast.
    if (std::isnan(value))
        return 0;
    if (value >= static_cast<double>(INT_MAX))
        return INT_MAX;
    if (value <= static_cast<double>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(value);
}

int textLength(std::string_view text) {
    return static_cast<int>(text.size());
}

std::string textLeft(std::string_view text, int count) {
    // Without the clamp a negative count would turn into a huge size and take the whole text.
    return std::string(text.substr(0, static_cast<std::size_t>(std::max(count, 0))));
}

std::string textRight(std::string_view text, int count) {
    const std::size_t taken = std::min(text.size(), static_cast<std::size_t>(std::max(count, 0)));
    return std::string(text.substr(text.size() - taken));
}

int findTextReverse(std::string_view text, std::string_view part) {
    if (part.empty())
        return 0;
    const std::size_t at = text.rfind(part);
    return at == std::string_view::npos ? 0 : static_cast<int>(at) + 1;
}

Colour rgb(int r, int g, int b) {
    return static_cast<Colour>(r) + 256u * static_cast<Colour>(g) + 65536u * static_cast<Colour>(b);
}

int floorToInt(double value) {
    // Flooring first matters below zero: -2.5 gives -3, where truncation alone gives -2.
    return truncateToInt(std::floor(value));
}

int intDivide(int dividend, int divisor) {
    if (divisor == 0)
        return 0;
    // The one quotient that does not fit an int; INT_MAX is the nearest value.
    if (dividend == INT_MIN && divisor == -1)
        return INT_MAX;
    return dividend / divisor;
}

std::array<std::uint8_t, 4> intToBytes(std::uint32_t value) {
    return {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
            static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 24)};
}

std::uint32_t bytesToInt(const std::array<std::uint8_t, 4>& bytes) {
    // The top byte is widened first, because shifted as an int it could reach the sign bit.
    return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

void CharLowerA(std::string& text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
}

namespace {

// Windows takes both slashes as separators; elsewhere only the platform's own.
constexpr std::string_view kSeparators = kPathSeparator == '/' ? "/" : "\\/";

} // namespace

std::string_view PathFindFileNameA(std::string_view path) {
    const std::size_t separator = path.find_last_of(kSeparators);
    return separator == std::string_view::npos ? path : path.substr(separator + 1);
}

std::string_view PathFindExtensionA(std::string_view path) {
    // Searching the file name alone keeps a folder's dot out: "a.b/c" has no extension.
    const std::string_view name = PathFindFileNameA(path);
    const std::size_t dot = name.rfind('.');
    return dot == std::string_view::npos ? name.substr(name.size()) : name.substr(dot);
}

int Random::randomInt(int low, int high) {
    // The distribution requires low to be no greater than high.
    if (low > high)
        std::swap(low, high);
    return std::uniform_int_distribution<int>(low, high)(engine_);
}

} // namespace platform
